#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/audio/SoundDevice.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/core/Vector3.h"

namespace qs {

class AudioEventInstance;
class SceneObject;

/// A component's field that names an event of the bank; an empty one plays nothing.
struct AudioEventReference {
    std::string pathOrId;
};

/// Plays the bank's events on their buses. Reached as `Service<Audio>()`.
///
/// An event is named by path or ID. An empty name plays nothing, and an unknown one logs an error. An event
/// authored without a range sounds the same from anywhere.
class Audio : public System {
public:
    bool muted = false;  ///< Every event, whatever its bus.

    /// From 0 to 1; a bus starts at 1.
    void SetBusVolume(const std::string& bus, float volume) { buses_[bus] = Clamp01(volume); }
    float BusVolume(const std::string& bus) const;

    /// Each plays the event once: without a place, at one, or following an object while that lasts.
    void Play(const std::string& event) { Begin(event, std::nullopt, nullptr); }
    void PlayAt(const std::string& event, Vector3 position) { Begin(event, position, nullptr); }
    void PlayAttached(const std::string& event, SceneObject& object);

    /// Starts a long-running event, which stops when the last handle goes. Null when there is no such event.
    std::shared_ptr<AudioEventInstance> Start(const std::string& event);

    Mix MixOf(const SoundEvent& event, std::optional<Vector3> position) const;

private:
    struct OneShot {
        const SoundEvent* event;
        std::optional<Vector3> position;
        Ref<SceneObject> followed;
        float pitch;
        std::unique_ptr<Voice> voice;
    };

    void Begin(const std::string& name, std::optional<Vector3> position, SceneObject* followed);
    void Present() override;

    std::map<std::string, float> buses_;
    std::vector<OneShot> oneShots_;
    std::vector<std::weak_ptr<AudioEventInstance>> instances_;
};

}  // namespace qs
