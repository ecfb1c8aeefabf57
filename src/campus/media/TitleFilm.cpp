#include "campus/media/TitleFilm.h"

#include "engine/core/Log.h"
#include "engine/core/Maths.h"

namespace qs {
namespace {

constexpr Vector2 badge{138, 184};
constexpr float badgeRadius = 70;
constexpr int iconSize = 84;
constexpr float column = 258;
constexpr float columnWidth = 350;
constexpr float margin = 32;
constexpr float titleLine = 38;
constexpr float textLine = 27;

Colour ColourNamed(const std::string& name) {
    if (const auto colour = Colour::Parse(name)) return *colour;
    throw std::invalid_argument("'" + name + "' is no colour");
}

float EaseOut(float t) { return 1 - std::pow(1 - Clamp01(t), 3.0F); }

/// The two far corners glow, and bubbles and dashes rise at their own speeds.
void PaintShapes(Slide& slide, Colour colour, float time) {
    const Colour glow =
        Lerp(Colour::Hex(0x6C7BFF), colour, 0.35F).WithAlpha(0.2F);  // Yellow alone would be mud.
    slide.Disc({40 + 18 * std::sin(time * 0.4F), 10}, 150, glow);
    slide.Disc({610, 370 + 14 * std::cos(time * 0.5F)}, 125, glow);
    for (int i = 0; i < 14; ++i) {
        const float n = float(i);
        const float size = 3 + Repeat(n * 0.37F, 1) * 9;
        const Vector2 place{Repeat(n * 0.618F, 1) * Slide::width + 10 * std::sin(time * 0.6F + n),
                            Repeat(n * 97 + time * (4 + size), Slide::height + 40) - 20};
        slide.Capsule(place, i % 3 == 0 ? size * 1.5F : 0, size,
                      Lerp(colour, Colour::white, 0.4F).WithAlpha(0.11F));
    }
}

}  // namespace

TitleFilm::TitleFilm(const FilmScript& script)
    : script_(script),
      colon_(Lettering::Line(":", Font::Heading, 44)),
      live_(Lettering::Line("LIVE", Font::Strong, 16)),
      college_(Lettering::Line("Larkmoor Open Day", Font::Heading, 17)) {
    if (script.cards.empty() || script.cardSeconds <= 0 || script.picturesPerSecond < 1)
        throw std::invalid_argument("it needs cards, and times above 0");
    for (int digit = 0; digit < 10; ++digit)
        digits_.push_back(Lettering::Line(std::to_string(digit), Font::Heading, 44));
    for (const TitleCard& card : script.cards) {
        cards_.push_back({ColourNamed(card.colour.empty() ? script.colour : card.colour),
                          Lettering::Icon(card.icon, iconSize),
                          Lettering::Paragraph(card.title, Font::Heading, 32, columnWidth),
                          Lettering::Paragraph(card.text, Font::Body, 19, columnWidth)});
        if (cards_.back().title.size() > 2 || cards_.back().text.size() > 4)
            throw std::invalid_argument("the card '" + card.title + "' has too many words");
    }
}

float TitleFilm::Seconds() const {
    return script_.streamSeconds > 0 ? script_.streamSeconds : script_.cardSeconds * float(cards_.size());
}

Slide TitleFilm::PictureAt(float time) const {
    const auto number = std::size_t(time / script_.cardSeconds);
    const float age = time - float(number) * script_.cardSeconds;
    const Card& card = cards_[number % cards_.size()];
    const Card& before = cards_[(std::max<std::size_t>(number, 1) - 1) % cards_.size()];
    const Colour colour = Lerp(before.colour, card.colour, SmoothStep(0, 0.6F, age));

    Slide slide(theme::ink.Shaded(0.7F), Lerp(Colour::Hex(0x262E68), colour, 0.06F));
    PaintShapes(slide, colour, time);
    PaintCard(slide, card, age);
    PaintFooter(slide, number % cards_.size(), age);
    if (script_.streamSeconds > 0) PaintClock(slide, time);
    return slide;
}

void TitleFilm::PaintCard(Slide& slide, const Card& card, float age) const {
    const float staying = SmoothStep(0, 0.3F, script_.cardSeconds - age);
    const float grown = EaseOut(age / 0.5F) * staying;
    slide.Disc(badge, (badgeRadius + 16 + 3 * std::sin(age * 2)) * grown, card.colour.WithAlpha(0.25F));
    slide.Disc(badge, badgeRadius * grown, card.colour);
    for (int moon = 0; moon < 3; ++moon) {
        const float angle = age * 0.5F + float(moon) * 2.1F;
        slide.Disc(badge + Vector2{std::cos(angle), std::sin(angle)} * (badgeRadius + 28),
                   float(7 - moon * 2) * grown, moon == 0 ? theme::gold : Colour::white);
    }
    const Colour onBadge = Contrast(card.colour, Colour::white) > 2.2F ? Colour::white : theme::ink;
    slide.Write(card.icon, badge - Vector2{iconSize, iconSize} / 2,
                onBadge.WithAlpha(SmoothStep(0.8F, 1, grown)));

    // The lines slide in one after the other.
    float delay = 0.1F;
    const auto write = [&](const Lettering& line, float y, float opacity) {
        const float arrived = EaseOut((age - delay) / 0.5F);
        slide.Write(line, {column + 30 * (1 - arrived), y},
                    Colour::white.WithAlpha(opacity * arrived * staying));
        delay += 0.1F;
    };
    float y = badge.y + (float(card.title.size()) * titleLine + float(card.text.size()) * textLine + 26) / 2;
    for (const Lettering& line : card.title) write(line, y -= titleLine, 1);
    y -= 20;
    slide.Capsule({column + 3 + 24 * grown, y}, 24 * grown, 2.5F, card.colour.WithAlpha(grown));
    y -= 4;
    for (const Lettering& line : card.text) write(line, y -= textLine, 0.9F);
}

void TitleFilm::PaintFooter(Slide& slide, std::size_t current, float age) const {
    slide.Write(college_, {margin, 24}, Colour::white.WithAlpha(0.85F));
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        const float left = Slide::width - margin - float(cards_.size() - i) * 32 + 10;
        const float done = i < current ? 1 : age / script_.cardSeconds;
        slide.Capsule({left + 10, 30}, 10, 2.5F, Colour::white.WithAlpha(0.25F));
        if (i <= current) slide.Capsule({left + 10 * done, 30}, 10 * done, 2.5F, Colour::white);
    }
}

void TitleFilm::PaintClock(Slide& slide, float time) const {
    slide.Capsule({margin + 41, 322}, 26, 15, theme::danger);
    slide.Disc({margin + 17, 322}, 4.5F, Colour::white.WithAlpha(Repeat(time, 2) < 1 ? 1 : 0.4F));
    slide.Write(live_, {margin + 30, 316}, Colour::white);

    // Every digit gets the same room, so that the clock does not wobble.
    float x = Slide::width - margin - 126;
    for (const char character : Format("{:02}:{:02}", int(time) / 60, int(time) % 60)) {
        const Lettering& glyph = character == ':' ? colon_ : digits_[std::size_t(character - '0')];
        const float room = character == ':' ? 14 : 28;
        slide.Write(glyph, {x + (room - glyph.width) / 2, 304}, Colour::white);
        x += room;
    }
}

}  // namespace qs
