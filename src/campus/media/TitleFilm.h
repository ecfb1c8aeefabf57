#pragma once

#include "campus/media/Slide.h"
#include "engine/core/Record.h"

namespace qs {

struct TitleCard {
    std::string icon;
    std::string title;   ///< Up to two lines of about 20 characters.
    std::string text;    ///< Up to four of about 35.
    std::string colour;  ///< The film's when empty.
};
QS_RECORD(TitleCard, icon, title, text, colour)

/// One entry of content/videos.json.
struct FilmScript {
    std::string name;
    std::string colour;
    std::string music;  ///< A piece in content/sounds.json.
    std::vector<TitleCard> cards;
    float cardSeconds = 4;
    int picturesPerSecond = 20;

    /// Makes it a stream: the cards come round for this long beside a running clock, and it is HLS as well.
    float streamSeconds = 0;
};
QS_RECORD(FilmScript, name, colour, music, cards, cardSeconds, picturesPerSecond, streamSeconds)

/// The pictures of a film of title cards among drifting shapes.
class TitleFilm {
public:
    /// Needs a current peer with fonts. Throws when the script names what does not exist.
    explicit TitleFilm(const FilmScript& script);

    float Seconds() const;

    /// Safe on any thread.
    Slide PictureAt(float time) const;

private:
    struct Card {
        Colour colour;
        Lettering icon;
        std::vector<Lettering> title;
        std::vector<Lettering> text;
    };

    void PaintCard(Slide& slide, const Card& card, float age) const;
    void PaintFooter(Slide& slide, std::size_t current, float age) const;
    void PaintClock(Slide& slide, float time) const;

    FilmScript script_;
    std::vector<Card> cards_;
    std::vector<Lettering> digits_;
    Lettering colon_;
    Lettering live_;
    Lettering college_;
};

}  // namespace qs
