#pragma once

#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace qs {

class Canvas;

/// A panel of buttons that open pages of the college's website.
class UIWebsiteContent : public Component {
public:
    struct WebsiteData {
        std::string Name;
        std::string URL;
    };

    Template _buttonTemplate;  ///< Puts a Button with a label on its root.
    Ref<Canvas> _contentCanvas;
    Ref<SceneObject> _buttonParent;
    std::vector<WebsiteData> _websiteUrls;

    void ShowWebsiteContentPanel(bool state);
    void OpenWebURL(const std::string& url);

private:
    void OnEnable() override { ShowWebsiteContentPanel(false); }
    void OnStart() override { PopulateButtons(); }
    void PopulateButtons();
};

}  // namespace qs
