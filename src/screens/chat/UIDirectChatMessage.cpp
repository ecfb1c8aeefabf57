/*
 * Fills one chat bubble with escaped text, an optional link button and the look of its side. Both
 * setters write the full state for either outcome, so a bubble reused from the pool keeps nothing
 * of its last line.
 */
#include "screens/chat/UIDirectChatMessage.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Text.h"
#include "foundation/util/ExtensionMethods.h"
#include "foundation/util/Links.h"

namespace qs {
namespace {

constexpr int lineLength = 25;

}  // namespace

void UIDirectChatMessage::SetMessage(const std::string& text) {
    // The italics go into the escaped text, so that they are the only markup; the address comes from the raw.
    std::string marked;
    std::string link;
    if (ExtensionMethods::FindHyperlink(text, marked, link, false)) {
        std::string escapedLink;
        ExtensionMethods::FindHyperlink(EscapeMarkup(text), chatText->text, escapedLink, false);
    } else {
        // The text is spliced before it is escaped, so that escape sequences neither count towards
        // the line length nor get cut in two.
        chatText->text = EscapeMarkup(ExtensionMethods::SpliceText(text, lineLength));
    }
    // Without a link this hides the button that an earlier message may have left showing.
    SetHyperLink(link);
}

void UIDirectChatMessage::SetHyperLink(const std::string& link) {
    url = link;
    hyperlinkButton->SetActive(!link.empty());
}

void UIDirectChatMessage::SetSender(bool sender) {
    image->colour = sender ? senderSprite : receiverSprite;
    for (Image* part : boarder->FindAllInChildren<Image>()) part->colour = image->colour;
    // A negative x scale mirrors the tail, and the 10 and 17 of the padding swap along with it.
    boarder->SetLocalScale({sender ? -1.0F : 1.0F, 1, 1});
    horizontalLayoutGroup->padding = sender ? Insets{10, 17, 3, 3} : Insets{17, 10, 3, 3};
    chatText->alignment = sender ? Align::Right : Align::Left;
    object().Get<StackLayout>().childAlignment = chatText->alignment;
}

void UIDirectChatMessage::OpenURL() {
    Log::Info("Opening URL: {}", url);
    OpenLink(url);
}

}  // namespace qs
