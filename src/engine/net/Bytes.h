#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qs {

static_assert(std::endian::native == std::endian::little,
              "numbers are copied to the wire as they lie in memory");

/// A value that cannot be written, or bytes that cannot be read. The latter closes their connection.
struct WireError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Writer {
public:
    template <class Number>
        requires std::is_arithmetic_v<Number>
    void Put(Number value) {
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    /// Seven bits to a byte, for the layer's own counts and IDs.
    void PutCompact(std::uint32_t value);
    void PutBytes(std::string_view bytes) { bytes_.append(bytes); }

    /// A 16-bit header, 0 for absent and else the length plus one, then at most 32,767 bytes of UTF-8.
    void PutText(std::string_view text, bool absent = false);

    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
};

/// Every read checks what is left and throws WireError.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    template <class Number>
        requires std::is_arithmetic_v<Number> && (!std::same_as<Number, bool>)
    Number Take() {
        Number value;
        const std::string_view bytes = TakeBytes(sizeof value);
        std::memcpy(&value, bytes.data(), bytes.size());
        return value;
    }

    bool TakeBool() { return Take<std::uint8_t>() != 0; }
    std::uint32_t TakeCompact();
    std::string_view TakeBytes(std::size_t count);

    /// False for an absent text.
    bool TakeText(std::string& text);

    std::string_view Rest() const { return rest_; }
    bool AtEnd() const { return rest_.empty(); }

private:
    std::string_view rest_;
};

/// The number under which a name travels.
constexpr std::uint32_t WireId(std::string_view name) {
    std::uint32_t hash = 2166136261U;
    for (const char letter : name) hash = (hash ^ std::uint8_t(letter)) * 16777619U;
    return hash;
}

}  // namespace qs
