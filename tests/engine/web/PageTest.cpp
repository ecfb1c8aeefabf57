/*
 * Checks the parsing of untidy HTML and the handling of web addresses: which are accepted, how
 * relative ones are resolved, and how text is escaped and restored.
 */
#include "engine/web/HtmlNode.h"
#include "engine/web/Url.h"
#include "support/TestPeer.h"

namespace qs {
namespace {

TEST(Html, QueriesStayInsideTheirNodeOfASloppyPage) {
    // The declared entity names a local file and must stay as the literal text &x;, while ordinary
    // entities are decoded. Unquoted attributes and unclosed tags still have to give two cards.
    const auto cards = HtmlNode::Parse(R"(<!DOCTYPE html [<!ENTITY x SYSTEM "file:///etc/passwd">]>
        <div class="a card"><h3><a href="/one?a=1&amp;b=2">Café &amp; <b>cake</b></a></h3></div>
        <div class=card><p>&x; unclosed)")
                           .Select("//div[contains(@class, 'card')]");
    ASSERT_EQ(cards.size(), 2U);
    const HtmlNode link = cards[0].SelectFirst(".//a[@href]").value();
    EXPECT_EQ(link.InnerText(), "Café & cake");
    EXPECT_EQ(link.Attribute("href"), "/one?a=1&b=2");
    EXPECT_EQ(link.Attribute("missing"), "");
    // The leading dot keeps the query inside the second card, although the page has a link in the
    // first.
    EXPECT_FALSE(cards[1].SelectFirst(".//a"));
    EXPECT_EQ(cards[1].InnerText(), "&x; unclosed");
    EXPECT_TRUE(HtmlNode::Parse("").Select("//div").empty());
}

TEST(Url, OnlyWebAddressesPass) {
    for (const char* good : {"http://a", "HTTPS://a.example:8/b?c#d"}) EXPECT_TRUE(IsWebUrl(good)) << good;
    for (const char* bad : {"", "http", "http://", "http:///etc", "file://a/b", "-http://a", "http://a\nb"})
        EXPECT_FALSE(IsWebUrl(bad)) << bad;
    // The file name is dropped and the two dots then climb out of b.
    EXPECT_EQ(ResolveUrl("http://a/b/c.html", "../d.png"), "http://a/d.png");
    EXPECT_EQ(ResolveUrl("http://a/", "file:///etc/passwd"), "");
    EXPECT_EQ(UrlEscape("a b&é~"), "a%20b%26%C3%A9~");
    // Only a percent sign with two hex digits is decoded: %41 becomes A, while %zz and the short
    // %4 stay.
    EXPECT_EQ(UrlUnescape("%zz%41%4"), "%zzA%4");
}

}  // namespace
}  // namespace qs
