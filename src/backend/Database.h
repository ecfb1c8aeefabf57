#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace qs {

/// The backend's SQLite file. Any thread may use it; what a call has written outlasts the process.
class Database {
public:
    struct Blob {
        std::string_view bytes;
    };
    using Parameters = std::vector<std::variant<std::int64_t, double, std::string_view, Blob>>;

    /// Every cell as text; NULL is empty.
    using Row = std::vector<std::string>;

    /// Makes the file and its tables when they are missing.
    explicit Database(const std::filesystem::path& path);
    Database(const Database&) = delete;
    ~Database();

    /// The statement is always a literal: values reach it only as parameters.
    std::vector<Row> Run(const char* statement, const Parameters& parameters = {});

    /// The first cell of the first row.
    std::optional<std::string> Value(const char* statement, const Parameters& parameters = {});

    /// All of `work` or, when it throws, none of it.
    void Transaction(const std::function<void()>& work);

private:
    void Check(int result) const;

    sqlite3* connection_ = nullptr;
    std::recursive_mutex mutex_;
};

}  // namespace qs
