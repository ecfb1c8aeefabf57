#pragma once

#include <string>

#include "engine/core/Component.h"

namespace qs {

/// Takes an equipped coupon out of the hand when a link redeems it.
class CouponManager : public Component {
private:
    void OnEnable() override;
    void DeepLinkReceived(const std::string& action, const std::string& id);
};

}  // namespace qs
