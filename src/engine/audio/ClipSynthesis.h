#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/ClipDescriptions.h"

namespace engine {

// Generated sound, mono at AudioClip::GENERATED_RATE, as floats in -1..1 before ClipFinish.
std::vector<float> SynthesizeTone(const ToneDescription& tone);
std::vector<float> SynthesizeSweep(const SweepDescription& sweep);
std::vector<float> SynthesizeNoise(const NoiseDescription& noise);
// Every note's pitch must have been checked with NoteFrequency.
std::vector<float> SynthesizeNotes(const NotesDescription& notes);

// The frequency of a note name ("A4" 440 Hz, "C#5", "Eb3", octaves -1..9); 0 for "rest"; nothing
// for any other text.
std::optional<double> NoteFrequency(std::string_view pitch);

// Fades both ends (the first and last samples become exactly 0), scales the loudest sample to the
// peak level and converts to 16-bit samples.
std::vector<std::int16_t> FinishClip(std::vector<float> samples, const ClipFinish& finish);

}  // namespace engine
