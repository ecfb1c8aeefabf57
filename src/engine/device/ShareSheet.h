#pragma once

#include <string>
#include <vector>

namespace qs {

/// Hands a picture to the device's other programs.
class ShareSheet {
public:
    struct Item {
        std::string fileName;  ///< Given to Storage::SaveFile before, unless `jpeg` holds the picture.
        std::string message;
        std::string subject;
        std::string jpeg;
    };

    /// The peer's own, or else its QuietShareSheet.
    static ShareSheet& Get();

    virtual ~ShareSheet() = default;
    virtual void Share(Item item) = 0;
};

struct QuietShareSheet : ShareSheet {
    void Share(Item item) override { shared.push_back(std::move(item)); }

    std::vector<Item> shared;
};

}  // namespace qs
