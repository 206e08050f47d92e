#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/reflect/FieldContext.h"

namespace engine {

// Sound data: 16-bit samples, one or two channels interleaved, at a sample rate in Hz. A JSON
// resource of type "AudioClip" (registered by RegisterAudioTypes): generated from a short
// description or loaded from a WAV file (format in docs/audio-clips.md). Immutable once made and
// shared read-only; the audio device keeps its own copy of the samples while the clip lives.
class AudioClip {
public:
    static constexpr std::int32_t GENERATED_RATE = 44100;

    AudioClip(std::string name, std::int32_t sampleRate, std::int32_t channels,
              std::vector<std::int16_t> samples);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The file it came from, for log lines.
    const std::string& Name() const { return _name; }
    std::int32_t SampleRate() const { return _sampleRate; }
    std::int32_t Channels() const { return _channels; }
    // Samples of every channel, interleaved.
    std::span<const std::int16_t> Samples() const { return _samples; }
    // Samples per channel.
    std::size_t FrameCount() const { return _samples.size() / static_cast<std::size_t>(_channels); }
    // Seconds it lasts at pitch 1.
    double Length() const { return static_cast<double>(FrameCount()) / _sampleRate; }

    // The loader of resource type "AudioClip"; raises ReflectError naming the file, the place and
    // the problem for a malformed description or WAV file.
    static std::shared_ptr<const void> Load(const nlohmann::json& document, ReadContext& context);

private:
    friend class AudioDevice;

    std::string _name;
    std::int32_t _sampleRate;
    std::int32_t _channels;
    std::vector<std::int16_t> _samples;
    mutable std::uint32_t _deviceBuffer = 0;  // the device's copy, made on first play
    mutable bool _deviceRefused = false;
};

}  // namespace engine
