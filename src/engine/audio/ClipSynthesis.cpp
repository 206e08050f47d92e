/*
 * Computes clip samples from descriptions and turns them into 16-bit audio. Tones, sweeps and
 * notes share Oscillate, which multiplies a waveform by an envelope, while noise runs random
 * values through a moving filter. The synthesizers return floats; FinishClip then fades,
 * normalises and converts them, and has to come last because it measures the loudest sample after
 * the fades.
 */
#include "engine/audio/ClipSynthesis.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

constexpr double RATE = AudioClip::GENERATED_RATE;
constexpr double PI = 3.14159265358979323846;
// A decay reaches -40 dB (a hundredth of full level) when its time is up.
const double DECAY_LOG = std::log(100.0);
// Each note closes with this linear release, so it ends on silence whatever its envelope.
constexpr double NOTE_RELEASE_SECONDS = 0.005;

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * RATE));
}

// With attack 0.01 and decay 0.4, the level is 0.5 at 0.005 s, 1 at 0.01 s and 0.01 at 0.41 s, and
// it keeps falling after that. A zero attack skips the first branch and so its division.
double EnvelopeLevel(const Envelope& envelope, double t) {
    if (envelope.attack > 0 && t < envelope.attack) return t / envelope.attack;
    if (envelope.decay <= 0) return 1;
    return std::exp(-(t - envelope.attack) * DECAY_LOG / envelope.decay);
}

// One period per unit of phase, starting at 0 and rising.
double Oscillator(Waveform waveform, double phase) {
    if (waveform == Waveform::Sine) return std::sin(2 * PI * phase);
    // The quarter-period shift makes the triangle start at 0 like the sine: phase 0 gives 1 - 4 *
    // 0.25 = 0, phase 0.25 gives 1 and phase 0.75 gives -1.
    const double p = phase + 0.25;
    return 1 - 4 * std::abs(p - std::floor(p) - 0.5);
}

// Fills out[first, first + count) with a waveform whose frequency at sample i is frequency(i).
template <class Frequency>
void Oscillate(std::vector<float>& out, Waveform waveform, const Envelope& envelope, double gain,
               Frequency frequency) {
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<float>(gain * EnvelopeLevel(envelope, i / RATE) * Oscillator(waveform, phase));
        // Phase is summed step by step instead of computed from i, so a changing frequency bends
        // the wave without jumps. Dropping whole periods keeps the number small and precise over
        // long clips.
        phase += frequency(i) / RATE;
        phase -= std::floor(phase);
    }
}

// Equal fractions give equal frequency ratios: from 440 to 880, the halfway point is about 622 Hz,
// not 660.
double Glide(double from, double to, double fraction) {
    return from * std::pow(to / from, fraction);
}

}  // namespace

std::vector<float> SynthesizeTone(const ToneDescription& tone) {
    std::vector<float> out(SampleCount(tone.duration));
    Oscillate(out, tone.waveform, tone.envelope, 1, [&](std::size_t) { return tone.frequency.Get(); });
    return out;
}

std::vector<float> SynthesizeSweep(const SweepDescription& sweep) {
    std::vector<float> out(SampleCount(sweep.duration));
    // Zero for an empty clip, but the division by it happens only inside a loop that then never
    // runs.
    const double count = static_cast<double>(out.size());
    Oscillate(out, sweep.waveform, sweep.envelope, 1,
              [&](std::size_t i) { return Glide(sweep.from, sweep.to, static_cast<double>(i) / count); });
    return out;
}

std::vector<float> SynthesizeNoise(const NoiseDescription& noise) {
    std::vector<float> out(SampleCount(noise.duration));
    std::uint32_t state = noise.seed == 0 ? 1u : noise.seed;  // xorshift32 never leaves 0
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    const double count = static_cast<double>(out.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The state lies in 1..2^32-1, so dividing by 2^31 and subtracting 1 gives noise between
        // -1 and 1.
        const double x = static_cast<double>(state) / 2147483648.0 - 1;
        // A band-pass biquad of 0 dB peak gain, its centre retuned every sample.
        const double w0 = 2 * PI * Glide(noise.from, noise.to, static_cast<double>(i) / count) / RATE;
        const double alpha = std::sin(w0) / (2 * noise.q);
        const double a0 = 1 + alpha;
        // The previous input x1 has no term of its own in this filter; it is kept because it
        // becomes x2 one sample later.
        const double y = (alpha * x - alpha * x2 + 2 * std::cos(w0) * y1 - (1 - alpha) * y2) / a0;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        out[i] = static_cast<float>(y * EnvelopeLevel(noise.envelope, i / RATE));
    }
    return out;
}

std::vector<float> SynthesizeNotes(const NotesDescription& notes) {
    const double beatSeconds = 60.0 / notes.tempo;
    double total = 0;
    for (const NoteDescription& note : notes.notes) total += note.beats * beatSeconds;
    std::vector<float> out(SampleCount(total));
    std::size_t start = 0;
    double elapsed = 0;
    for (const NoteDescription& note : notes.notes) {
        // Note ends come from the running total, not from rounded lengths added up, so rounding
        // errors do not pile up over a long sequence.
        elapsed += note.beats * beatSeconds;
        const std::size_t end = std::min(out.size(), SampleCount(elapsed));
        // A rest yields 0 and writes nothing, leaving the zeros that out was created with.
        const double frequency = NoteFrequency(note.pitch).value_or(0);
        if (frequency > 0 && end > start) {
            std::vector<float> voice(end - start);
            Oscillate(voice, notes.waveform, notes.envelope, note.velocity,
                      [&](std::size_t) { return frequency; });
            // Covers the whole note when it is shorter than the release. The loop below walks
            // backwards from the last sample, which is multiplied by 0.
            const std::size_t release = std::min(voice.size(), SampleCount(NOTE_RELEASE_SECONDS));
            for (std::size_t i = 0; i < release; ++i)
                voice[voice.size() - 1 - i] *=
                    static_cast<float>(static_cast<double>(i) / static_cast<double>(release));
            std::copy(voice.begin(), voice.end(), out.begin() + static_cast<std::ptrdiff_t>(start));
        }
        start = end;
    }
    return out;
}

std::optional<double> NoteFrequency(std::string_view pitch) {
    if (pitch == "rest") return 0.0;
    static constexpr int SEMITONES[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (pitch.size() < 2 || pitch[0] < 'A' || pitch[0] > 'G') return std::nullopt;
    // Octaves start at C, so A and B sit at the top of theirs. For "Bb3" this is 11, the flat
    // makes it 10, midi becomes 12 * 4 + 10 = 58, and the result is about 233.1 Hz.
    int semitone = SEMITONES[pitch[0] - 'A'];
    std::size_t at = 1;
    // The size check above guarantees a second character. Only the lower-case b is a flat; the
    // note B is upper case.
    if (pitch[at] == '#' || pitch[at] == 'b') semitone += pitch[at++] == '#' ? 1 : -1;
    std::string_view octave = pitch.substr(at);
    const bool below = !octave.empty() && octave[0] == '-';
    if (below) octave.remove_prefix(1);
    // One digit is allowed, and after a minus sign only 0 or 1, which makes -1 the lowest octave.
    if (octave.size() != 1 || octave[0] < '0' || octave[0] > (below ? '1' : '9')) return std::nullopt;
    const int number = below ? -(octave[0] - '0') : octave[0] - '0';
    const int midi = 12 * (number + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::vector<std::int16_t> FinishClip(std::vector<float> samples, const ClipFinish& finish) {
    if (!samples.empty()) {
        // At least one sample, so a fade of 0 still silences the ends, and at most half the clip,
        // so the two ramps do not overlap.
        const std::size_t fade =
            std::min(samples.size() / 2, std::max<std::size_t>(1, SampleCount(finish.fade)));
        for (std::size_t i = 0; i < fade; ++i) {
            const auto level = static_cast<float>(static_cast<double>(i) / static_cast<double>(fade));
            samples[i] *= level;
            samples[samples.size() - 1 - i] *= level;
        }
    }
    float loudest = 0;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    // A peak of -3 gives 10^(-0.15), about 0.708, so the loudest sample lands near 23197 of 32767.
    // An all-zero clip gets scale 0 instead of a division by zero.
    const double scale = loudest > 0 ? std::pow(10.0, finish.peak / 20.0) / loudest : 0;
    std::vector<std::int16_t> out(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        out[i] = static_cast<std::int16_t>(std::lround(samples[i] * scale * 32767));
    return out;
}

}  // namespace engine
