/*
 * Wraps libxml2's HTML parser and XPath engine in light node values. Parse builds one document,
 * and each node that Select finds shares ownership of it while pointing at its own match, so a
 * result outlives the node it was searched from.
 */
#include "engine/web/HtmlNode.h"

#include <stdexcept>

#include <libxml/HTMLparser.h>
#include <libxml/xpath.h>

namespace qs {
namespace {

const xmlChar* ToXml(const std::string& text) { return reinterpret_cast<const xmlChar*>(text.c_str()); }

std::string TakeText(xmlChar* owned) {
    // Null is what libxml2 gives for a missing attribute; it becomes an empty string here.
    if (!owned) return {};
    std::string text = reinterpret_cast<const char*>(owned);
    xmlFree(owned);
    return text;
}

}  // namespace

HtmlNode HtmlNode::Parse(std::string_view html) {
    // The static runs libxml2's global set-up once, and makes a second thread that arrives
    // meanwhile wait for it.
    [[maybe_unused]] static const bool started = (xmlInitParser(), true);
    constexpr int options = HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET;
    xmlDoc* page =
        html.empty() ? nullptr : htmlReadMemory(html.data(), int(html.size()), nullptr, "UTF-8", options);
    // Without a parsed page an empty document stands in, so node_ is never null. It points at the
    // document itself, which works as an xmlNode because both structs begin with the same fields,
    // `doc` among them.
    return HtmlNode(std::shared_ptr<xmlDoc>(page ? page : xmlNewDoc(nullptr), xmlFreeDoc));
}

std::vector<HtmlNode> HtmlNode::Select(const std::string& query) const {
    auto* node = static_cast<xmlNode*>(node_.get());
    const std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> context(
        xmlXPathNewContext(node->doc), xmlXPathFreeContext);
    // A relative query such as ".//a" starts here, but "//a" still searches the whole page.
    context->node = node;
    const std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)> result(
        xmlXPathEval(ToXml(query), context.get()), xmlXPathFreeObject);
    if (!result) throw std::invalid_argument("Malformed XPath query: " + query);

    std::vector<HtmlNode> found;
    // A query that yields a number or a string has no node set; its length counts as 0, so nothing
    // is found.
    for (int i = 0; i < xmlXPathNodeSetGetLength(result->nodesetval); ++i) {
        xmlNode* match = result->nodesetval->nodeTab[i];
        // A namespace node is a copy that dies with the result.
        if (match->type != XML_NAMESPACE_DECL) found.push_back(HtmlNode(std::shared_ptr<void>(node_, match)));
    }
    return found;
}

std::optional<HtmlNode> HtmlNode::SelectFirst(const std::string& query) const {
    const std::vector<HtmlNode> found = Select(query);
    if (found.empty()) return {};
    return found.front();
}

std::string HtmlNode::InnerText() const {
    return TakeText(xmlNodeGetContent(static_cast<xmlNode*>(node_.get())));
}

std::string HtmlNode::Attribute(const std::string& name) const {
    return TakeText(xmlGetProp(static_cast<xmlNode*>(node_.get()), ToXml(name)));
}

}  // namespace qs
