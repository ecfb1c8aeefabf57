#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace qs {

class Image;
class Text;
class VideoPlayer;

/// Takes one text of the remote config. Inherited beside Component.
class IRemoteConfigReceiver {
public:
    virtual ~IRemoteConfigReceiver() = default;
    virtual void ReceiveValue(const std::string& value) = 0;
};

/// Follows one value of the remote config: a switch raises its events, and a text goes to its receiver.
class RemoteConfigSetting : public Component {
public:
    std::string boolKey;
    Event<> settingTrue;
    Event<> settingFalse;
    Ref<IRemoteConfigReceiver> remoteReceiver;

    void Setup(std::string key, Event<> whenTrue, Event<> whenFalse);

private:
    void OnEnable() override;
};

class RemoteConfigSetText : public Component, public IRemoteConfigReceiver {
public:
    Ref<Text> text;

    void ReceiveValue(const std::string& value) override;
};

/// A text that is no HTML colour makes the image clear.
class RemoteConfigSetImageColour : public Component, public IRemoteConfigReceiver {
public:
    Ref<Image> image;

    void ReceiveValue(const std::string& value) override;
};

/// Keeps the comma-separated parts of a position, and moves nothing.
class RemoteConfigSetSpawnPosition : public Component, public IRemoteConfigReceiver {
public:
    std::vector<std::string> coordinates;

    void ReceiveValue(const std::string& value) override;
};

/// A video screen that loops its own film until a stream goes live, and then joins that at the server's time.
class RemoteUpdateVideoURL : public Component, public IRemoteConfigReceiver {
public:
    Ref<VideoPlayer> videoPlayer;
    std::string lastURL;

    void ReceiveValue(const std::string& url) override;
    void StreamOnline();
    void StreamOffline();
    /// Negative while the stream is still to start.
    void SetStreamTime(float time);

private:
    void OnEnable() override;
    void OnStart() override;
};

}  // namespace qs
