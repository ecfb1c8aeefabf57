#pragma once

#include <string>
#include <vector>

namespace qs {

/// The system's web browser.
class Browser {
public:
    /// The peer's own, or else its QuietBrowser.
    static Browser& Get();

    virtual ~Browser() = default;

    /// False, with a warning, when it is not http or https or no browser can be started.
    bool Open(const std::string& url);

private:
    virtual bool Show(const std::string& url) = 0;
};

struct QuietBrowser : Browser {
    std::vector<std::string> opened;

private:
    bool Show(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

}  // namespace qs
