/*
 * Turns marked-up text into a list of spans, each in one style. ParseMarkup walks the text from
 * the front and hands what stands between angle brackets to OpenTags, which remembers the open
 * tags and builds the style of the next span from them. What OpenTags refuses stays in the text.
 * EscapeMarkup does the reverse for text that must not be read as tags.
 */
#include "engine/ui/Markup.h"

#include "engine/core/Maths.h"
#include "engine/core/Strings.h"

namespace qs {
namespace {

// Counts both brackets. A '<' with no '>' this near is plain text, which also keeps the search
// short.
constexpr std::size_t longestTag = 32;

/// The tags that are open.
class OpenTags {
public:
    /// False for what is not a tag.
    bool Apply(std::string_view tag) {
        if (tag == "b" || tag == "/b") return Count(bold_, tag);
        if (tag == "i" || tag == "/i") return Count(italic_, tag);
        if (tag == "/color") return Close(colours_);
        if (tag == "/size") return Close(sizes_);
        if (tag.starts_with("color=")) return Open(colours_, Colour::Parse(Value(tag)));
        if (tag.starts_with("size=")) return Open(sizes_, ParseSize(Value(tag)));
        return false;
    }

    TextSpan NewSpan() const {
        TextSpan span{.bold = bold_ > 0, .italic = italic_ > 0};
        if (!colours_.empty()) span.colour = colours_.back();
        // Goes from the outermost size to the innermost. Percentages multiply, so 50% within 200%
        // gives a scale of 1, while a size in points replaces everything around it.
        for (const Size& size : sizes_) {
            if (size.isShare) {
                span.scale = Clamp(span.scale * size.value / 100, 0.01F, 10);
            } else {
                span.size = Clamp(size.value, 1, 200);
                span.scale = 1;
            }
        }
        return span;
    }

private:
    /// Points, or a percentage of the size around it.
    struct Size {
        float value = 0;
        bool isShare = false;
    };

    static std::optional<Size> ParseSize(std::string value) {
        const bool isShare = value.ends_with('%');
        if (isShare) value.pop_back();
        const std::optional<float> number = ParseFloat(value);
        if (!number) return std::nullopt;
        return Size{*number, isShare};
    }

    static std::string Value(std::string_view tag) {
        return ReplaceAll(tag.substr(tag.find('=') + 1), "\"", "");
    }

    static bool Count(int& depth, std::string_view tag) {
        // A closing tag with nothing to close leaves the depth at 0 but still counts as a tag, so
        // it is not shown.
        depth = std::max(depth + (tag[0] == '/' ? -1 : 1), 0);
        return true;
    }

    template <class T>
    static bool Open(std::vector<T>& stack, std::optional<T> value) {
        // A value that did not parse opens nothing, and the false makes ParseMarkup keep the tag
        // as text.
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    int bold_ = 0;
    int italic_ = 0;
    std::vector<Colour> colours_;
    std::vector<Size> sizes_;
};

}  // namespace

std::vector<TextSpan> ParseMarkup(std::string_view markup) {
    // Starts with one plain span, so that back() is valid before the first tag.
    std::vector<TextSpan> spans(1);
    OpenTags tags;
    while (!markup.empty()) {
        const std::size_t tagEnd = markup[0] == '<' ? markup.substr(0, longestTag).find('>') : markup.npos;
        if (tagEnd != markup.npos && tags.Apply(markup.substr(1, tagEnd - 1))) {
            spans.push_back(tags.NewSpan());
            markup.remove_prefix(tagEnd + 1);
        } else if (markup.starts_with("&lt;") || markup.starts_with("&amp;")) {
            spans.back().text += markup[1] == 'l' ? '<' : '&';
            markup.remove_prefix(markup.find(';') + 1);
        } else {
            spans.back().text += markup[0];
            markup.remove_prefix(1);
        }
    }
    // Adjacent tags, or a tag at either end, leave spans without text. Empty markup gives no spans
    // at all.
    std::erase_if(spans, [](const TextSpan& span) { return span.text.empty(); });
    return spans;
}

std::string EscapeMarkup(std::string_view text) {
    // The ampersands must go first, or those that come from escaping '<' would be escaped again.
    return ReplaceAll(ReplaceAll(text, "&", "&amp;"), "<", "&lt;");
}

}  // namespace qs
