#pragma once

#include <cstdint>

namespace engine {

class AudioClip;
class World;

// The process's one OpenAL Soft device and context, opened on first need and shared by every
// world that follows; closed when the process exits. Main thread only.
class AudioDevice {
public:
    // The device, opened by the first call of the process. Null when no device opens (a machine
    // without sound): one warning line says so, sound stays silent and the same API keeps its
    // state; the process never tries again.
    static AudioDevice* Shared();
    // Null for a headless world, which never plays sound; else Shared().
    static AudioDevice* For(const World& world);
    // The device when it is open now, without trying to open it.
    static AudioDevice* IfOpen() { return _live; }

    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The device's copy of the clip's samples, made on first use; 0 when the device refuses it
    // (logged once for the clip).
    std::uint32_t BufferFor(const AudioClip& clip);
    // Frees a buffer or source; 0, or a device already closed, is fine.
    static void ReleaseBuffer(std::uint32_t buffer);
    static void ReleaseSource(std::uint32_t source);
    // A new playback source; 0 when the device has no more (logged).
    std::uint32_t CreateSource();

    // Overall gain of everything the device plays, 0..1; takes effect at once.
    void SetGain(float gain);

private:
    AudioDevice(void* device, void* context);

    static inline AudioDevice* _live = nullptr;
    void* _device;
    void* _context;
};

}  // namespace engine
