#pragma once

#include <string>
#include <vector>

#include "engine/core/Record.h"

namespace qs {

enum class Instrument {
    // Struck: they die away over their length.
    sine,
    bell,
    mallet,
    pluck,
    noise,
    // Held: they swell over their attack and fade as slowly at their end.
    pad,
    flute,
    reed,
    motor,
    mouth,  ///< A sung syllable, with a vowel chosen at random.
    wind,
};
QS_ENUM(Instrument, sine, bell, mallet, pluck, noise, pad, flute, reed, motor, mouth, wind)

/// What one instrument plays in a sound. Times are seconds.
struct ScorePart {
    Instrument voice = Instrument::sine;
    std::string notes;  ///< One word to a step: "C4 . F#4 C4+E4", where a dot is a rest.
    float hz = 440;     ///< The pitch when there are no notes; for noise and wind, the middle of the band.
    float at = 0;
    float step = 0;
    int repeat = 1;
    float length = 0.2F;  ///< Of each note.
    float attack = 0.004F;
    float glide = 0;    ///< Semitones that each note rises over its length.
    float scatter = 0;  ///< From 0 to 1: how far each note's time, pitch, loudness and side stray.
    float gain = 1;
    int take = -1;  ///< The only take that has this part; -1 for all.
};
QS_RECORD(ScorePart, voice, notes, hz, at, step, repeat, length, attack, glide, scatter, gain, take)

/// The recipe of a sound or a piece of music, as content/sounds.json gives it.
struct Score {
    float seconds = 1;
    float echo = 0;  ///< From 0, dry, to about 0.4, a cave.
    std::vector<ScorePart> parts;
};
QS_RECORD(Score, seconds, echo, parts)

}  // namespace qs
