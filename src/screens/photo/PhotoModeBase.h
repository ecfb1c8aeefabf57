#pragma once

#include <string>
#include <vector>

#include "engine/core/Colour.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Quaternion.h"
#include "engine/render/Texture.h"

namespace qs {

class Camera;
class Collider;
class Image;
class Player;
class PostVolume;
class Text;

/// What the two photo modes share: the camera rig at the avatar, the shutter, the branding and the posts to
/// social networks.
class PhotoModeBase : public Component {
public:
    // Metres
    static constexpr float npcReach = 5;  ///< The NPCs around the avatar that may be asked to pose.
    static constexpr float nearestZ = -0.2F;
    static constexpr float furthestZ = -6;
    /// How far the camera can be from the avatar: the length of its rail, and a metre for the rig's height.
    static constexpr float cameraReach = -furthestZ + 1;

    Ref<SceneObject> cameraRoot;  ///< Active only in photo mode.
    Ref<Camera> camera;           ///< On the -z side of its parent.
    Ref<SceneObject> dofPP;
    Ref<PostVolume> dofPPLong;  ///< Grows with the camera's distance.
    Ref<Image> cameraSnapImage;
    Ref<Image> cameraIcon;
    Ref<Text> cameraCountdownText;
    Ref<Image> captureResultRawImage;
    Ref<Text> brandingHastag;         ///< Its parent is shown and hidden.
    Ref<SceneObject> notSavedNotice;  ///< On the result pop-up while its photo did not reach the album.
    Event<Colour> OnSetBrandingColour;
    Event<bool> OnSetBrandingEnabled;
    float rotateDegrees = 2;
    Colour cameraCountingColour;
    Colour cameraNotCountingColour;
    Event<> onPhotoModeActive, offPhotoModeActive;
    Event<> onTakePhotoBegin, onTakePhotoEnd;  ///< Around the frame that is captured.

    bool active = false;
    bool camSelfie = true;  ///< The camera faces the avatar and circles it; else it faces away and turns.
    bool takingPhoto = false;
    TexturePtr tex;
    std::string photoBytes;  ///< JPEG.
    std::string currentPhotoFilename;

    /// Follows the action bar's state.
    void PhotoModeActive();

    /// Leaves by way of the action bar.
    void PhotoModeInactive();

    // One step each.
    void TiltUp() { Swing(Vector3::right, -rotateDegrees); }
    void TiltDown() { Swing(Vector3::right, rotateDegrees); }
    void OrbitRight() { Swing(Vector3::up, -rotateDegrees); }
    void OrbitLeft() { Swing(Vector3::up, rotateDegrees); }
    void TiltRight() { TurnCamera(Vector3::up, rotateDegrees); }
    void TiltLeft() { TurnCamera(Vector3::up, -rotateDegrees); }
    void ZoomIn() { Dolly(0.1F); }
    void ZoomOut() { Dolly(-0.1F); }
    void ToggleDoF() { dofPP->SetActive(!dofPP->IsActive()); }

    virtual void TakeSnapShot();
    virtual void ClosePhotoCaptureResult() = 0;
    virtual void SharePhoto() = 0;
    void TitleSettingsUpdated();

    void ShareToTwitter() { Run(PostToMediaEndpoint()); }
    void ShareFacebookButton() { ShareToFacebook("", "", "", ""); }

    /// The description and the picture are those of the settings.
    void ShareToFacebook(const std::string& linkParameter, const std::string& nameParameter,
                         const std::string& captionParameter, const std::string& redirectParameter);

protected:
    void OnEnable() override;
    void OnStart() override;

    /// Photo mode is about to be entered or left.
    virtual void ModeChanging() {}
    /// Photo mode has been entered or left.
    virtual void ModeChanged() = 0;

    /// Counts down, captures, uploads and shows the result.
    virtual Routine UploadPNG() = 0;
    virtual void TakingPhoto(Player& photographer);

    /// Counts from `time` down to 1.
    Routine CountDown(float time);

    /// Fills `tex` and `photoBytes` from the frame that has just been drawn.
    void Capture();
    /// The album's answer for the photo of that name, which may come after its pop-up has opened.
    void ShowUploadOutcome(const std::string& fileName, bool uploaded);
    static std::string NewFileName();
    static std::string ShareMessage();

    Quaternion targetCameraRotation;

private:
    void Enter();
    void Leave();
    void PlayerDisconnected(Player& player);
    void CheckForNPCs();
    void OnFrame() override;
    void Swing(Vector3 axis, float degrees);
    void TurnCamera(Vector3 axis, float degrees);
    void Dolly(float metres);
    void ShowCounting(bool counting);
    Routine PostToMediaEndpoint();

    Quaternion targetCameraRootRotation;
    Vector3 targetCameraZoom;
    std::vector<Ref<Collider>> npcColliders;  ///< Those that were near on entering.
    RoutineHandle capture;
};

}  // namespace qs
