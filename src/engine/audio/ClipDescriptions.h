#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Bounded.h"
#include "engine/reflect/EnumCodec.h"

namespace engine {

// The descriptions that generated clips are made from (docs/audio-clips.md). Times in seconds,
// frequencies in Hz.

enum class Waveform { Sine, Triangle };

constexpr auto EnumNames(Waveform) {
    return std::to_array<EnumName<Waveform>>({{Waveform::Sine, "sine"}, {Waveform::Triangle, "triangle"}});
}

struct AudibleFrequency {
    static constexpr bool Accepts(double value) { return value >= 20 && value <= 20000; }
    static constexpr std::string_view EXPECTED = "in 20..20000 (Hz)";
};
// One generated clip lasts at most this long.
struct ClipSeconds {
    static constexpr double MAX = 120;
    static constexpr bool Accepts(double value) { return value > 0 && value <= MAX; }
    static constexpr std::string_view EXPECTED = "in 0..120 (seconds, above 0)";
};
struct PeakDecibels {
    static constexpr bool Accepts(double value) { return value >= -60 && value <= -3; }
    static constexpr std::string_view EXPECTED = "in -60..-3 (dBFS)";
};
struct Tempo {
    static constexpr bool Accepts(double value) { return value >= 20 && value <= 400; }
    static constexpr std::string_view EXPECTED = "in 20..400 (beats per minute)";
};

// Level over time of a sound: a linear rise over `attack`, then a fall that reaches -40 dB
// `decay` seconds later (0: it holds full level).
struct Envelope {
    Bounded<float, NonNegative> attack = 0.005f;
    Bounded<float, NonNegative> decay = 0;

    template <class V>
    static void Fields(V& v) {
        v("attack", &Envelope::attack);
        v("decay", &Envelope::decay);
    }
};

struct ToneDescription {
    Bounded<float, AudibleFrequency> frequency = 440;
    Bounded<float, ClipSeconds> duration = 0.5f;
    Waveform waveform = Waveform::Sine;
    Envelope envelope;

    template <class V>
    static void Fields(V& v) {
        v("frequency", &ToneDescription::frequency);
        v("duration", &ToneDescription::duration);
        v("waveform", &ToneDescription::waveform);
        v("envelope", &ToneDescription::envelope);
    }
};

// A tone gliding from one frequency to another, evenly in pitch.
struct SweepDescription {
    Bounded<float, AudibleFrequency> from = 440;
    Bounded<float, AudibleFrequency> to = 880;
    Bounded<float, ClipSeconds> duration = 0.3f;
    Waveform waveform = Waveform::Sine;
    Envelope envelope;

    template <class V>
    static void Fields(V& v) {
        v("from", &SweepDescription::from);
        v("to", &SweepDescription::to);
        v("duration", &SweepDescription::duration);
        v("waveform", &SweepDescription::waveform);
        v("envelope", &SweepDescription::envelope);
    }
};

// White noise through a band-pass filter whose centre glides from `from` to `to`; `q` sets how
// narrow the band is. `seed` picks the noise, so a description always gives the same clip.
struct NoiseDescription {
    Bounded<float, ClipSeconds> duration = 0.3f;
    Bounded<float, AudibleFrequency> from = 500;
    Bounded<float, AudibleFrequency> to = 2000;
    Bounded<float, Positive> q = 1.5f;
    std::uint32_t seed = 1;
    Envelope envelope;

    template <class V>
    static void Fields(V& v) {
        v("duration", &NoiseDescription::duration);
        v("from", &NoiseDescription::from);
        v("to", &NoiseDescription::to);
        v("q", &NoiseDescription::q);
        v("seed", &NoiseDescription::seed);
        v("envelope", &NoiseDescription::envelope);
    }
};

// `pitch` is a note name with octave ("C4", "F#5", "Bb3"; A4 is 440 Hz) or "rest".
struct NoteDescription {
    std::string pitch = "rest";
    Bounded<float, Positive> beats = 1;
    Bounded<float, UnitInterval> velocity = 1;

    template <class V>
    static void Fields(V& v) {
        v("pitch", &NoteDescription::pitch);
        v("beats", &NoteDescription::beats);
        v("velocity", &NoteDescription::velocity);
    }
};

// Notes one after another, each with its own envelope, cut to silence at its end so that the
// sequence loops without a seam.
struct NotesDescription {
    Bounded<float, Tempo> tempo = 100;
    Waveform waveform = Waveform::Triangle;
    Envelope envelope{0.01f, 0.4f};
    std::vector<NoteDescription> notes;

    template <class V>
    static void Fields(V& v) {
        v("tempo", &NotesDescription::tempo);
        v("waveform", &NotesDescription::waveform);
        v("envelope", &NotesDescription::envelope);
        v("notes", &NotesDescription::notes);
    }
};

// What every generated clip gets last: a `fade` in and out, so it starts and ends at zero, and
// its loudest sample scaled to `peak` dBFS.
struct ClipFinish {
    Bounded<float, PeakDecibels> peak = -3;
    Bounded<float, NonNegative> fade = 0.005f;

    template <class V>
    static void Fields(V& v) {
        v("peak", &ClipFinish::peak);
        v("fade", &ClipFinish::fade);
    }
};

}  // namespace engine
