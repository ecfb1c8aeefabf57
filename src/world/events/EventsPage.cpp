/*
 * Turns the HTML of the events page into cards, with limits on their number and on the length of
 * their texts.
 */
#include "world/events/EventsPage.h"

#include "engine/core/Strings.h"
#include "engine/web/HtmlNode.h"

namespace qs {
namespace {

constexpr std::size_t mostCards = 40;
constexpr int longestTitle = 200;
constexpr std::size_t longestAddress = 2000;

std::string AddressIn(const HtmlNode& node, const std::string& attribute) {
    std::string address = node.Attribute(attribute);
    // An address that is too long is dropped whole, since a shortened one would lead elsewhere.
    return address.size() <= longestAddress ? address : "";
}

std::optional<LMWebEvent> ReadCard(const HtmlNode& card) {
    const auto title = card.SelectFirst(".//*[contains(@class, 't-entry-title')]/a");
    const auto picture = card.SelectFirst(".//*[contains(@class, 't-background-cover')]");
    const auto link = card.SelectFirst(".//a[@href]");
    if (!title || !picture || !link) return {};
    return LMWebEvent{TextPrefix(Trim(title->InnerText()), longestTitle), AddressIn(*picture, "data-guid"),
                      AddressIn(*link, "href")};
}

}  // namespace

EventCards ReadEventsPage(const std::string& html) {
    EventCards cards;
    for (const HtmlNode& node : HtmlNode::Parse(html).Select("//div[contains(@class, 't-inside')]")) {
        if (cards.size() == mostCards) break;
        // An unreadable card keeps its empty place and counts towards the limit, so the caller can
        // tell when the first card is the unreadable one.
        cards.push_back(ReadCard(node));
    }
    return cards;
}

}  // namespace qs
