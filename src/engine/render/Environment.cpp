/*
 * Works out the light and sky colours for an hour of the day by blending between fixed moods.
 * AtHour finds the two moments around the hour, mixes their atmospheres with Lerp, and then sets
 * the direction of the light separately. By night the moon uses the same fields as the sun.
 */
#include "engine/render/Environment.h"

namespace qs {
namespace {

constexpr float sunrise = 6;
constexpr float sunset = 20;

// Takes the default of every field.
constexpr Atmosphere day;
constexpr Atmosphere golden{.sun{0.66F, 0.42F, 0.14F, 1},
                            .ambientSky{0.65F, 0.64F, 0.84F, 1},
                            .ambientGround{0.72F, 0.60F, 0.68F, 1},
                            .zenith = Colour::Hex(0x5B86D6),
                            .horizon = Colour::Hex(0xFFD3A1),
                            .sunDisc = Colour::Hex(0xFFEBB8),
                            .clouds = Colour::Hex(0xFFE6D6),
                            .night = 0.1F};
// The sun gives no light here, so that the moon can take its place unnoticed.
constexpr Atmosphere twilight{.sun = Colour::black,
                              .ambientSky{0.58F, 0.52F, 0.74F, 1},
                              .ambientGround{0.46F, 0.38F, 0.52F, 1},
                              .zenith = Colour::Hex(0x3B448F),
                              .horizon = Colour::Hex(0xE895A0),
                              .sunDisc = Colour::Hex(0xFFEBB8).WithAlpha(0),
                              .clouds = Colour::Hex(0xD9A0BC),
                              .stars = 0.25F,
                              .night = 0.85F};
// The sun's light and disc stand for the moon here.
constexpr Atmosphere moonlit{.sun{0.13F, 0.17F, 0.22F, 1},
                             .ambientSky{0.32F, 0.37F, 0.60F, 1},
                             .ambientGround{0.31F, 0.31F, 0.50F, 1},
                             .zenith = Colour::Hex(0x0C1440),
                             .horizon = Colour::Hex(0x33447F),
                             .sunDisc = Colour::Hex(0xE4ECFF),
                             .clouds = Colour::Hex(0x46538C),
                             .stars = 1,
                             .night = 1};

/// From east to west by way of the south. It keeps well above the horizon, where shadows would be endless.
Vector3 OnArc(float progress) {
    // Progress 0 gives (1, 0.3, -0.65), a half (0, 1.1, -0.65) and 1 (-1, 0.3, -0.65), before the
    // length is made 1.
    const float angle = progress * pi;
    return Vector3{std::cos(angle), 0.3F + 0.8F * std::sin(angle), -0.65F}.Normalized();
}

}  // namespace

Atmosphere Atmosphere::AtHour(float hour) {
    struct Moment {
        float hour;
        const Atmosphere& atmosphere;
    };
    // Must stay sorted by hour for the search below. Two neighbours with the same atmosphere hold
    // it steady, as day does from 8.5 to 17. The entries at 0 and 24 match, so midnight shows no
    // jump.
    static constexpr std::array<Moment, 10> moments{{{0, moonlit},
                                                     {5, moonlit},
                                                     {sunrise, twilight},
                                                     {7, golden},
                                                     {8.5F, day},
                                                     {17, day},
                                                     {19, golden},
                                                     {sunset, twilight},
                                                     {21, moonlit},
                                                     {24, moonlit}}};
    hour = Repeat(hour, 24);
    // The first and last entries are left out of the search, so there is a moment on both sides of
    // any hour: 23 finds none later and gets the entry at 24.
    const auto next =
        std::ranges::upper_bound(moments.begin() + 1, moments.end() - 1, hour, {}, &Moment::hour);
    const Moment& last = *(next - 1);
    // At 18 the neighbours are 17 and 19, which gives an even mix of day and golden.
    Atmosphere result = Lerp(last.atmosphere, next->atmosphere, InverseLerp(last.hour, next->hour, hour));

    constexpr float daylight = sunset - sunrise;
    // Hours since sunrise, wrapped past midnight. At 13 it is 7 of 14 hours of daylight, the top
    // of the arc; at 1 it is 19, which is 5 of the 10 hours of night and the top again, now for
    // the moon. At sunset the direction leaps back to the start of the arc, while twilight has no
    // light to show it.
    const float since = Repeat(hour - sunrise, 24);
    // Replaces the blended direction, which would not follow the arc.
    result.towardsSun = OnArc(since < daylight ? since / daylight : (since - daylight) / (24 - daylight));
    return result;
}

Atmosphere Lerp(const Atmosphere& from, const Atmosphere& to, float t) {
    const auto blend = [&](auto field) { return Lerp(from.*field, to.*field, t); };
    using A = Atmosphere;
    // The values fill the fields by position, so this order must match their declaration, and a
    // new field has to be added here to be blended.
    return {blend(&A::towardsSun), blend(&A::sun),     blend(&A::ambientSky), blend(&A::ambientGround),
            blend(&A::zenith),     blend(&A::horizon), blend(&A::sunDisc),    blend(&A::clouds),
            blend(&A::stars),      blend(&A::night)};
}

}  // namespace qs
