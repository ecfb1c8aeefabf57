#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"

namespace qs {

class Json;

/// Which bindings count.
struct BindingFilter {
    /// A binding group. Bindings of other groups are off; those without a group always count.
    std::optional<std::string> mask;
    /// Device names as in paths: "Keyboard". With none, every device counts.
    std::optional<std::vector<std::string>> devices;
};

/// One way to work an action: a control, or a composite of four, and the processors that shape its value.
class InputBinding {
public:
    /// Both throw JsonError about what they do not understand.
    explicit InputBinding(const Json& json);
    void AddPart(const Json& json);

    bool IsComposite() const { return composite_; }
    bool Uses(const std::string& control, const BindingFilter& filter) const;
    Vector2 Read(const BindingFilter& filter) const;

private:
    struct Source {
        explicit Source(const Json& json);
        bool Counts(const BindingFilter& filter) const;

        std::string control;
        std::vector<std::string> groups;
        Vector2 direction;  ///< Of a composite's part.
    };

    bool composite_;
    std::vector<Source> sources_;
    std::vector<std::function<Vector2(Vector2)>> processors_;
};

}  // namespace qs
