#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/PeerLocal.h"
#include "engine/core/Record.h"

namespace qs {

class ScrollView;
class Text;

struct CreditInfo {
    std::string creditRole;
    std::vector<std::string> creditNames;
};
QS_RECORD(CreditInfo, creditRole, creditNames)

/// What content/credits.json holds.
struct Credits_SO {
    std::vector<CreditInfo> creditList;
};
QS_RECORD(Credits_SO, creditList)

/// Writes the credits: each role in bold, with its names below.
class CreditsController : public Component {
public:
    static inline PeerLocal<Ref<CreditsController>> Instance;

    Credits_SO creditsInfo;
    Ref<Text> creditsTextField;
    float fontSize = 20;
    Ref<ScrollView> scrollRect;

    void LoadCredits();

    /// Back to the top.
    void RefreshPos();

    /// Runs from the bottom to the top.
    void StartScroll();

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override { LoadCredits(); }
};

}  // namespace qs
