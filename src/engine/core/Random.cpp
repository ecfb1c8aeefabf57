/*
 * Rolls dice from one generator per peer, made at the first roll, and draws secret bytes from
 * libsodium, which needs no current peer.
 */
#include "engine/core/Random.h"

#include <random>

#include <fmt/core.h>
#include <sodium.h>

#include "engine/core/Peer.h"

namespace qs::Random {
namespace {

struct Dice {
    std::mt19937_64 generator{Peer::Current().options().seed.value_or(std::random_device{}())};
};

}  // namespace

int Int(int low, int high) {
    // The distribution includes both ends, so Int(0, 3) gives 0, 1 or 2. Testing for an empty
    // range first also keeps `high - 1` from overflowing.
    return high <= low ? low : std::uniform_int_distribution(low, high - 1)(Service<Dice>().generator);
}

float Float(float low, float high) {
    return LerpUnclamped(low, high, std::uniform_real_distribution<float>()(Service<Dice>().generator));
}

Vector3 InsideUnitSphere() {
    for (;;) {
        const Vector3 point{Float(-1, 1), Float(-1, 1), Float(-1, 1)};
        // Rejecting the cube's corners keeps the points evenly spread; about half the tries pass,
        // so the number of rolls used varies.
        if (point.SqrLength() <= 1) return point;
    }
}

std::vector<std::uint8_t> SecureBytes(std::size_t count) {
    if (sodium_init() < 0) throw std::runtime_error("the system has no source of random bytes");
    std::vector<std::uint8_t> bytes(count);
    if (count > 0) randombytes_buf(bytes.data(), count);
    return bytes;
}

std::string SecureHex(std::size_t byteCount) {
    std::string text;
    for (const std::uint8_t byte : SecureBytes(byteCount)) text += fmt::format("{:02x}", byte);
    return text;
}

}  // namespace qs::Random
