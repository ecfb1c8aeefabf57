#pragma once

#include <vector>

#include "foundation/account/TitleSettings.h"
#include "foundation/util/ObjectPool.h"

namespace qs {

class Canvas;
class Image;
class Text;

/// One destination of the map panel.
class UIMapLocatorButton : public Component {
public:
    Ref<Text> locationTitleText;
    Ref<Image> locationBGImage;

    void SetMapLocation(const MapLocation& location, Callback<const MapLocation&> callback);
    void SetLocation();

private:
    Callback<const MapLocation&> buttonCallback;
    MapLocation mapLocation;
};

class POOL_UIMapLocatorButton : public ObjectPool<UIMapLocatorButton> {};

/// The map panel: a button for each destination of the title settings.
class UIMapLocator : public Component {
public:
    Ref<Canvas> mapUICanvas;
    MapDetails mapDetails;
    Ref<POOL_UIMapLocatorButton> poolUIMapLocatorButtons;
    std::vector<Ref<UIMapLocatorButton>> currentButtons;

    void ToggleMapUI();
    void OpenMapUI();
    void CloseMapUI();
    void TitleSettingsUpdated();

private:
    void OnEnable() override;
    void OnStart() override;
};

}  // namespace qs
