#pragma once

#include <memory>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace qs {

/// An open OpenAL device with its context. Voices and buffers share it, so it closes after them.
class AlContext {
public:
    AlContext(ALCdevice* device, const ALCint* attributes)
        : device_(device), context_(device ? alcCreateContext(device, attributes) : nullptr) {}
    AlContext(const AlContext&) = delete;
    ~AlContext() {
        alcSetThreadContext(nullptr);
        if (context_) alcDestroyContext(context_);
        if (device_) alcCloseDevice(device_);
    }

    bool IsOpen() const { return context_ != nullptr; }

    /// Comes before any other call, because each peer of a test may have its own.
    void Use() const { alcSetThreadContext(context_); }

    ALCdevice* Device() const { return device_; }

private:
    ALCdevice* device_;
    ALCcontext* context_;
};

using AlContextPtr = std::shared_ptr<AlContext>;

}  // namespace qs
