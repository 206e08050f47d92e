/*
 * Builds a clip from its JSON document, by synthesis or by decoding a WAV file. Load checks the
 * type, then that exactly one source key is present, and branches on it: "wav" loads and decodes
 * bytes, while the other sources pass through Synthesize as float samples that FinishClip turns
 * into 16-bit ones. Problems go to context.Fail, which must not return, since the statements after
 * it use what was just checked. The JsonPointer scopes open around each step set the place an
 * error names.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/ClipSynthesis.h"
#include "engine/audio/WavDecoder.h"
#include "engine/reflect/FieldCodecs.h"
#include "engine/reflect/Resources.h"

namespace engine {
namespace {

constexpr std::string_view TYPE = "AudioClip";
constexpr std::array<std::string_view, 5> SOURCES = {"tone", "sweep", "noise", "notes", "wav"};
constexpr const char* WAV_EXTENSIONS[] = {".wav"};

template <class Description>
Description ReadDescription(const nlohmann::json& json, ReadContext& context) {
    Description description;
    ReadFields(json, description, context);
    return description;
}

// Handles the generated sources only; whatever is not a tone, sweep or noise is read as notes, so
// Load must deal with "wav" beforehand.
std::vector<float> Synthesize(std::string_view source, const nlohmann::json& json, ReadContext& context) {
    if (source == "tone") return SynthesizeTone(ReadDescription<ToneDescription>(json, context));
    if (source == "sweep") return SynthesizeSweep(ReadDescription<SweepDescription>(json, context));
    if (source == "noise") return SynthesizeNoise(ReadDescription<NoiseDescription>(json, context));
    const auto notes = ReadDescription<NotesDescription>(json, context);
    double beats = 0;
    for (std::size_t i = 0; i < notes.notes.size(); ++i) {
        beats += notes.notes[i].beats;
        // The three scopes lead to the pitch of note i, so a bad name is reported at that very
        // note. They close with each pass, leaving the later checks to report at the description
        // itself.
        JsonPointer::Scope list(context.pointer, std::string_view("notes"));
        JsonPointer::Scope at(context.pointer, i);
        JsonPointer::Scope pitch(context.pointer, std::string_view("pitch"));
        if (!NoteFrequency(notes.notes[i].pitch))
            context.Fail(fmt::format(
                "expected a note name with its octave (\"C4\", \"F#5\", \"Bb3\") or \"rest\", got \"{}\"",
                notes.notes[i].pitch));
    }
    if (notes.notes.empty()) context.Fail("expected at least one note in \"notes\", got none");
    // Tempo is in beats per minute: 8 beats at 120 last 4 seconds. The limit is checked before
    // synthesis, so an overlong tune is refused before its samples are made.
    const double seconds = beats * 60 / notes.tempo;
    if (seconds > ClipSeconds::MAX)
        context.Fail(
            fmt::format("expected notes lasting at most {} seconds, got {:.1f}", ClipSeconds::MAX, seconds));
    return SynthesizeNotes(notes);
}

}  // namespace

// A channel count below 1 becomes 1, because FrameCount divides by it.
AudioClip::AudioClip(std::string name, std::int32_t sampleRate, std::int32_t channels,
                     std::vector<std::int16_t> samples)
    : _name(std::move(name)),
      _sampleRate(sampleRate),
      _channels(std::max(1, channels)),
      _samples(std::move(samples)) {}

AudioClip::~AudioClip() {
    // The clip owns its device buffer; copying is deleted, so two clips cannot release the same
    // one. The handle is still 0 if no buffer was made.
    AudioDevice::ReleaseBuffer(_deviceBuffer);
}

std::shared_ptr<const void> AudioClip::Load(const nlohmann::json& document, ReadContext& context) {
    if (!document.is_object()) context.FailExpected("an object", document);
    const auto type = document.find("type");
    if (type == document.end()) context.Fail(fmt::format("expected a \"type\" key naming \"{}\"", TYPE));
    {
        // The inner block ends this scope early, so the source checks below report at the
        // document's top level again.
        JsonPointer::Scope scope(context.pointer, std::string_view("type"));
        if (!type->is_string() || *type != TYPE)
            context.Fail(fmt::format("expected \"{}\", got {}", TYPE, type->dump()));
    }
    // Collects every source present rather than stopping at the first, so the error can list the
    // ones that clash, such as "tone", "wav".
    std::vector<std::string_view> given;
    for (const std::string_view source : SOURCES)
        if (document.contains(source)) given.push_back(source);
    if (given.size() != 1)
        context.Fail(fmt::format(
            "expected exactly one of \"tone\", \"sweep\", \"noise\", \"notes\" or \"wav\", got {}",
            given.empty() ? std::string("none") : fmt::format("\"{}\"", fmt::join(given, "\", \""))));
    const std::string_view source = given[0];
    const nlohmann::json& json = document[std::string(source)];
    const std::string name(context.file);

    if (source == "wav") {
        // Other sources were ruled out above, so a key caught here is a shaping field or an
        // unknown one. The first one found ends the load, reported at its own place.
        for (const auto& [key, value] : document.items()) {
            if (key == "type" || key == "wav") continue;
            JsonPointer::Scope scope(context.pointer, std::string_view(key));
            context.Fail(
                "unknown field beside \"wav\"; a WAV file plays as it is (\"peak\" and \"fade\" shape "
                "generated clips only)");
        }
        JsonPointer::Scope scope(context.pointer, source);
        if (!json.is_string()) context.FailExpected("the resource path of a .wav file", json);
        const auto& path = json.get_ref<const std::string&>();
        if (!context.resources) context.Fail("resources cannot be read here, got \"" + path + "\"");
        // The document gives the path without its extension: "sounds/hit" is reported as
        // sounds/hit.wav.
        const auto bytes = context.resources->LoadBytes(path, WAV_EXTENSIONS);
        if (!bytes) context.Fail(fmt::format("expected a readable WAV file {}.wav", path));
        try {
            DecodedWav wav = DecodeWav(*bytes, path + ".wav");
            return std::make_shared<AudioClip>(name, wav.sampleRate, wav.channels, std::move(wav.samples));
        } catch (const WavError& error) {
            // Passes the decoder's message on through the context while the "wav" scope is still
            // open, so the error also carries its place in the document.
            context.Fail(error.what());
        }
    }
    ClipFinish finish;
    // The shaping fields sit beside the source key, not inside it, so they are read from the whole
    // document and before the source's scope opens.
    ReadFields(document, finish, context, {"type", source});
    JsonPointer::Scope scope(context.pointer, source);
    if (!json.is_object()) context.FailExpected("an object describing the sound", json);
    // Generated clips are mono, so one sample is one frame: a second of sound holds 44100.
    return std::make_shared<AudioClip>(name, GENERATED_RATE, 1,
                                       FinishClip(Synthesize(source, json, context), finish));
}

}  // namespace engine
