/*
 * Creates one link button per configured page at the start and shows or hides their panel.
 */
#include "world/media/UIWebsiteContent.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/util/Links.h"

namespace qs {

void UIWebsiteContent::ShowWebsiteContentPanel(bool state) { _contentCanvas->SetEnabled(state); }

void UIWebsiteContent::OpenWebURL(const std::string& url) { OpenLink(url); }

void UIWebsiteContent::PopulateButtons() {
    for (const WebsiteData& page : _websiteUrls) {
        auto& button = *Instantiate(_buttonTemplate, _buttonParent).FindInChildren<Button>();
        button.label->text = page.Name;
        // The URL is captured by value, as the handler runs long after `page` has gone.
        button.onClick.Join(*this, [this, url = page.URL] { OpenWebURL(url); });
    }
}

}  // namespace qs
