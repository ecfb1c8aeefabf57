#pragma once

#include "engine/core/Component.h"

namespace qs {

/// The base of a component whose enabled instances are listed, in the order they were enabled.
template <class Self>
class EnabledList : public Component {
public:
    static const std::vector<Self*>& AllEnabled() { return list_.Get(); }

protected:
    void OnEnable() override { list_->push_back(static_cast<Self*>(this)); }
    void OnDisable() override { std::erase(list_.Get(), static_cast<Self*>(this)); }

private:
    friend Self;
    EnabledList() = default;

    static inline PeerLocal<std::vector<Self*>> list_;
};

}  // namespace qs
