/*
 * Encodes and decodes the texts and compact numbers that messages are made of. A Writer appends to
 * its own string, while a Reader narrows a view over bytes it does not own, so each read continues
 * where the last one stopped. Both directions apply the same length and UTF-8 checks.
 */
#include "engine/net/Bytes.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace qs {
namespace {

constexpr std::size_t longestText = 32767;

void CheckLength(std::size_t length) {
    if (length > longestText)
        throw WireError(Format("a text of {} bytes is over the limit of {}", length, longestText));
}

void CheckEncoding(std::string_view text) {
    if (!IsValidUtf8(text)) throw WireError("a text is not valid UTF-8");
}

}  // namespace

void Writer::PutCompact(std::uint32_t value) {
    for (; value >= 0x80; value >>= 7) Put(std::uint8_t(value | 0x80));
    Put(std::uint8_t(value));
}

void Writer::PutText(std::string_view text, bool absent) {
    CheckLength(text.size());
    CheckEncoding(text);
    // The plus one keeps an empty text (header 1) apart from an absent one (header 0); the
    // longest, 32767, becomes 32768 and still fits.
    Put(std::uint16_t(absent ? 0 : text.size() + 1));
    PutBytes(text);
}

std::uint32_t Reader::TakeCompact() {
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 7) {
        const auto byte = Take<std::uint8_t>();
        value |= std::uint32_t(byte & 0x7F) << shift;
        if (byte < 0x80) return value;
    }
    throw WireError("a number does not end");
}

// The result points into the bytes given to the Reader, so it must not outlive them.
std::string_view Reader::TakeBytes(std::size_t count) {
    if (count > rest_.size())
        throw WireError(Format("{} bytes are wanted and {} are left", count, rest_.size()));
    const std::string_view bytes = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return bytes;
}

bool Reader::TakeText(std::string& text) {
    const auto header = Take<std::uint16_t>();
    if (header == 0) return false;
    CheckLength(header - 1U);
    text = TakeBytes(header - 1U);
    CheckEncoding(text);
    return true;
}

}  // namespace qs
