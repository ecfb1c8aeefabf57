#include "campus/media/Synthesiser.h"

#include "campus/media/Instruments.h"
#include "engine/core/Strings.h"

namespace qs {
namespace {

float PitchOf(const std::string& note) {
    constexpr std::string_view scale = "C D EF G A B";
    const std::size_t letter = note.size() < 2 ? scale.npos : scale.find(note[0]);
    const bool sharp = letter != scale.npos && note[1] == '#';
    const std::optional<int> octave =
        letter == scale.npos ? std::nullopt : ParseInt(note.substr(sharp ? 2 : 1));
    if (!octave) throw std::invalid_argument("'" + note + "' is no note");
    return 440 * std::exp2(float((*octave - 4) * 12 + int(letter) + sharp - 9) / 12);
}

/// The pitches that sound at each step.
std::vector<std::vector<float>> StepsOf(const ScorePart& part) {
    if (part.notes.empty()) return {{part.hz}};
    std::vector<std::vector<float>> steps;
    for (const std::string& word : Split(part.notes, ' ')) {
        std::vector<float>& chord = steps.emplace_back();
        if (word == ".") continue;
        for (const std::string& note : Split(word, '+')) chord.push_back(PitchOf(note));
    }
    return steps;
}

class Mixdown {
public:
    Mixdown(float seconds, const Performance& performance)
        : performance_(performance),
          frames_(std::size_t(seconds * float(performance.sampleRate))),
          channels_(std::size_t(performance.channels), std::vector<float>(frames_)),
          dice_(unsigned(performance.take)) {}

    void AddPart(const ScorePart& part) {
        const auto steps = StepsOf(part);
        const float side = Stray(0.4F);
        for (std::size_t step = 0; step < steps.size() * std::size_t(part.repeat); ++step) {
            for (const float hz : steps[step % steps.size()]) {
                const float time = part.at + (float(step) + Stray(part.scatter / 2)) * part.step;
                const float pitch = hz * std::exp2(Stray(part.scatter));
                const float gain = part.gain * (1 - std::abs(Stray(part.scatter)));
                const float pan = Clamp(side + Stray(part.scatter), -1, 1);
                AddNote(PlayNote(part, pitch, performance_.sampleRate, dice_), time, gain, pan);
            }
        }
    }

    /// Four dulled echoes of unrelated lengths, a little different in each ear, pass for a room.
    void AddEcho(float amount) {
        float stretch = 1;
        for (std::vector<float>& channel : channels_) {
            const std::vector<float> dry = channel;
            for (const float seconds : {0.067F, 0.101F, 0.149F, 0.211F}) {
                std::vector<float> line(std::size_t(seconds * stretch * float(performance_.sampleRate)));
                float dulled = 0;
                // A loop goes round once unheard, so that its end echoes into its start.
                for (std::size_t i = performance_.loops ? 0 : frames_; i < 2 * frames_; ++i) {
                    float& delayed = line[i % line.size()];
                    dulled += 0.4F * (delayed - dulled);
                    if (i >= frames_) channel[i - frames_] += dulled * amount / 2;
                    delayed = dry[i % frames_] + dulled * (0.35F + amount) + 1e-12F;  // Denormals are slow.
                }
            }
            stretch *= 1.07F;
        }
    }

    AudioClip Finish() const {
        float loudest = 1e-6F;
        for (const auto& channel : channels_) {
            for (const float sample : channel) loudest = std::max(loudest, std::abs(sample));
        }
        AudioClip clip{.seconds = float(frames_) / float(performance_.sampleRate),
                       .sampleRate = performance_.sampleRate,
                       .channels = performance_.channels};
        const float closing = std::min(float(frames_) / 10, float(performance_.sampleRate) / 4);
        for (std::size_t i = 0; i < frames_; ++i) {
            const float fade = performance_.loops ? 1 : SmoothStep(0, closing, float(frames_ - i));
            for (const auto& channel : channels_)
                clip.samples.push_back(std::int16_t(channel[i] / loudest * performance_.peak * fade * 32767));
        }
        return clip;
    }

private:
    float Stray(float most) { return most * std::uniform_real_distribution<float>(-1, 1)(dice_); }

    void AddNote(const std::vector<float>& note, float time, float gain, float pan) {
        const auto start = std::size_t(std::max(0.0F, time) * float(performance_.sampleRate));
        for (std::size_t c = 0; c < channels_.size(); ++c) {
            const float share =
                channels_.size() == 1 ? gain : gain * std::sqrt((c == 0 ? 1 - pan : 1 + pan) / 2);
            for (std::size_t i = 0; i < note.size() && (performance_.loops || start + i < frames_); ++i)
                channels_[c][(start + i) % frames_] += note[i] * share;
        }
    }

    Performance performance_;
    std::size_t frames_;
    std::vector<std::vector<float>> channels_;
    std::mt19937 dice_;
};

}  // namespace

AudioClip Synthesise(const Score& score, const Performance& performance) {
    Mixdown mixdown(score.seconds, performance);
    for (const ScorePart& part : score.parts) {
        if (part.take < 0 || part.take == performance.take) mixdown.AddPart(part);
    }
    if (score.echo > 0) mixdown.AddEcho(score.echo);
    return mixdown.Finish();
}

}  // namespace qs
