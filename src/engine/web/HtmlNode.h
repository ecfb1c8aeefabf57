#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qs {

/// A place in a parsed HTML page, which it keeps alive. Safe to make on a worker.
class HtmlNode {
public:
    /// The whole page, read as UTF-8 and as forgivingly as a browser would. Nothing else is loaded.
    static HtmlNode Parse(std::string_view html);

    /// What an XPath query finds from here, in document order. Throws when the query is malformed.
    std::vector<HtmlNode> Select(const std::string& query) const;
    std::optional<HtmlNode> SelectFirst(const std::string& query) const;

    /// All the text inside it, with character references resolved.
    std::string InnerText() const;

    /// Empty when it lacks the attribute.
    std::string Attribute(const std::string& name) const;

private:
    explicit HtmlNode(std::shared_ptr<void> node) : node_(std::move(node)) {}

    std::shared_ptr<void> node_;  ///< Points at the node and owns the page.
};

}  // namespace qs
