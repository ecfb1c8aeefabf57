#include "campus/media/Instruments.h"

#include <array>

namespace qs {
namespace {

struct Overtone {
    float ratio;
    float gain;
    float decay = 0;  ///< How much faster than the note it dies, in powers of e over the note's length.
};

/// Of a phase in turns.
float Sine(float phase) {
    constexpr int size = 4096;
    static const auto table = [] {
        std::array<float, size> values;
        for (int i = 0; i < size; ++i) values[i] = std::sin(2 * pi * float(i) / size);
        return values;
    }();
    return table[int(phase * size) % size];
}

/// Harmonics that are strongest near two resonances, which the ear takes for a vowel.
std::vector<Overtone> Vowel(float hz, float low, float high) {
    std::vector<Overtone> overtones;
    for (float ratio = 1; ratio <= 10; ++ratio) {
        const auto near = [&](float centre) { return 1 / (1 + std::pow((ratio * hz - centre) / 160, 2.0F)); };
        overtones.push_back({ratio, 0.3F / (ratio * ratio) + 0.5F * near(low) + 0.16F * near(high)});
    }
    return overtones;
}

std::vector<Overtone> OvertonesOf(Instrument instrument, float hz, std::mt19937& dice) {
    constexpr std::array<std::array<float, 2>, 4> vowels{{{750, 1200}, {500, 1800}, {480, 880}, {360, 820}}};
    switch (instrument) {
        case Instrument::bell: return {{1, 0.8F}, {2, 0.25F, 3}, {3.01F, 0.1F, 6}, {4.2F, 0.05F, 14}};
        case Instrument::mallet: return {{1, 0.9F}, {4, 0.2F, 14}, {9.9F, 0.03F, 40}};
        case Instrument::pluck:
            return {{1, 0.7F}, {2, 0.35F, 2}, {3, 0.18F, 5}, {4, 0.08F, 9}, {5, 0.04F, 14}};
        case Instrument::pad: return {{1, 0.55F}, {1.004F, 0.3F}, {1.997F, 0.18F}, {3.003F, 0.05F}};
        case Instrument::flute: return {{1, 0.85F}, {2, 0.16F}, {3, 0.06F}};
        case Instrument::motor:
            return {{1, 0.5F}, {1.17F, 0.25F}, {2, 0.35F}, {2.17F, 0.2F}, {3, 0.2F}, {4, 0.1F}};
        case Instrument::reed: return Vowel(hz, 1100, 2300);
        case Instrument::mouth: {
            const auto& [low, high] = vowels[dice() % vowels.size()];
            return Vowel(hz, low, high);
        }
        default: return {{1, 1}};
    }
}

/// `step` is the pitch in turns a sample, and `bend` what it is multiplied by at every sample.
void AddOvertone(std::vector<float>& samples, Overtone overtone, double step, double bend) {
    const double fade = std::exp(-overtone.decay / double(samples.size()));
    double phase = 0;
    double gain = overtone.gain;
    step *= overtone.ratio;
    for (float& sample : samples) {
        if (step > 0.45) return;  // It would fold back as a stray tone.
        sample += float(gain) * Sine(float(phase));
        phase += step - int(phase + step);
        step *= bend;
        gain *= fade;
    }
}

/// White noise through a band-pass filter.
void AddNoise(std::vector<float>& samples, double step, double bend, std::mt19937& dice) {
    std::uniform_real_distribution<float> white(-1, 1);
    float low = 0;
    float band = 0;
    for (float& sample : samples) {
        const float tuning = std::min(0.9F, 2 * pi * float(step));
        low += tuning * band;
        band += tuning * (white(dice) - low - band);
        sample = band * 0.7F / std::sqrt(tuning);  // A narrow band holds less power.
        step *= bend;
    }
}

void Shape(std::vector<float>& samples, const ScorePart& part, int sampleRate) {
    const bool held = part.voice >= Instrument::pad;
    const float count = float(samples.size());
    const float attack = part.attack * float(sampleRate);
    const float release = held ? std::max(attack, count / 5) : count / 5;
    const float fade = held ? 1 : std::exp(-4 / count);
    float level = 1;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (float(i) > attack) level *= fade;
        samples[i] *= level * SmoothStep(0, attack, float(i)) * SmoothStep(0, release, count - float(i));
    }
}

}  // namespace

std::vector<float> PlayNote(const ScorePart& part, float hz, int sampleRate, std::mt19937& dice) {
    std::vector<float> samples(std::size_t(std::max(1.0F, part.length * float(sampleRate))));
    const double step = double(hz) / sampleRate;
    const double bend = std::exp2(part.glide / 12.0 / double(samples.size()));
    if (part.voice == Instrument::noise || part.voice == Instrument::wind) {
        AddNoise(samples, step, bend, dice);
    } else {
        for (const Overtone overtone : OvertonesOf(part.voice, hz, dice))
            AddOvertone(samples, overtone, step, bend);
    }
    Shape(samples, part, sampleRate);
    return samples;
}

}  // namespace qs
