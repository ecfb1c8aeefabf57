/*
 * Runs a whole frame: new pictures first, then cameras that draw into textures, then the one
 * camera chosen for the screen, then the flat layers over it. The world is drawn by WorldRenderer
 * and the layers by FlatPass, sharing one texture store. A window is drawn on directly, while an
 * offscreen surface gets a target of its own size beside it. GL work needs the surface's context
 * current, which the entry points see to before anything else.
 */
#include "engine/render/desktop/GlRenderer.h"

#include "engine/core/Application.h"
#include "engine/core/ProcessorTime.h"
#include "engine/core/Strings.h"
#include "engine/render/desktop/DriverCalls.h"
#include "engine/render/desktop/WorldRenderer.h"

namespace qs {
namespace {

class GlRenderer final : public Gpu, public System {
public:
    explicit GlRenderer(GlSurface& surface) : surface_(surface) {
        const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        software_ = Contains(name, "llvmpipe") || Contains(name, "softpipe") || Contains(name, "Software");
        Application::samplesDrivers = true;
    }

    // The members delete their GL objects after this body has run, so the context must be current
    // by then.
    ~GlRenderer() override { surface_.MakeCurrent(); }

    bool IsSoftware() const override { return software_; }

    Bitmap CaptureScreen() override {
        const Vector2 size = BindScreen();
        Bitmap bitmap = Bitmap::Filled(int(size.x), int(size.y), Colour::clear);
        glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.rgba.data());
        // Blending and clears leave other alphas behind, so each pixel is made opaque. Rows come
        // as GL gives them, the bottom one first.
        for (std::size_t alpha = 3; alpha < bitmap.rgba.size(); alpha += 4) bitmap.rgba[alpha] = 255;
        return bitmap;
    }

private:
    // Framebuffer 0 is the window's own.
    GLuint ScreenFramebuffer() const { return screen_ ? GLuint(screen_->framebuffer) : 0; }

    Vector2 BindScreen() {
        surface_.MakeCurrent();
        const Vector2 size = surface_.Size();
        const int width = int(size.x);
        const int height = int(size.y);
        // A change of size makes the target anew, and its former picture is lost.
        if (surface_.IsOffscreen() && !(screen_ && screen_->width == width && screen_->height == height))
            screen_.emplace(width, height);
        // Needed even after a new target has bound itself, as drawing elsewhere may have changed
        // the binding.
        glBindFramebuffer(GL_FRAMEBUFFER, ScreenFramebuffer());
        glViewport(0, 0, width, height);
        return size;
    }

    WorldRenderer::Destination DestinationOf(const TexturePtr& texture) {
        const gl::Target& target = textures_.TargetOf(texture);
        return {target.framebuffer, target.width, target.height};
    }

    /// Those on the screen are found beforehand; one in the world shows from its second frame.
    void DrawNewPictures() {
        for (const DrawList* list : Service<FlatLayers>().screen) {
            for (const DrawList::Batch& batch : list->batches) {
                // Called for its effect on the store, not its result, so this loop must come
                // before TakeBlankPictures.
                if (batch.texture && batch.texture->subject) textures_.TargetOf(batch.texture);
            }
        }
        for (const TexturePtr& picture : textures_.TakeBlankPictures())
            world_.DrawPicture(*picture->subject, DestinationOf(picture));
    }

    void Draw() override {
        surface_.MakeCurrent();
        // Done once, when sampling is first found on, and kept from then on.
        if (ProcessorTime::IsSampling() && !marksDriverCalls_) {
            MarkDriverCalls([this](const char* name) { return surface_.DriverFunction(name); });
            marksDriverCalls_ = true;
        }
        textures_.DropUnused();
        world_.BeginFrame();
        DrawNewPictures();

        const Camera* onScreen = nullptr;
        for (const Camera* camera : Camera::AllEnabled()) {
            if (camera->target) {
                // Drawn in the order met, whatever their depth. A camera that shows another's
                // texture sees this frame's picture if that other came earlier.
                world_.DrawCamera(*camera, DestinationOf(camera->target));
            } else if (!onScreen || camera->depth >= onScreen->depth) {
                // The greatest depth wins, and the later camera on a tie: of depths 0, 1, 1 the
                // third is shown.
                onScreen = camera;
            }
        }

        // Drawing into textures has moved the framebuffer and viewport, so the screen is bound
        // afterwards.
        const Vector2 size = BindScreen();
        if (onScreen) {
            world_.DrawCamera(*onScreen, {ScreenFramebuffer(), int(size.x), int(size.y)});
        } else {
            glClearColor(0.45F, 0.66F, 0.85F, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        for (const DrawList* list : Service<FlatLayers>().screen) flat_.DrawOnScreen(*list, size);
        glFlush();
    }

    GlSurface& surface_;
    bool software_ = false;
    bool marksDriverCalls_ = false;
    std::optional<gl::Target> screen_;
    // Declared before flat_ and world_, which take it by reference: it is made first and destroyed
    // last.
    TextureStore textures_;
    FlatPass flat_{textures_};
    WorldRenderer world_{textures_, flat_};
};

}  // namespace

std::shared_ptr<Gpu> MakeGlRenderer(GlSurface& surface) {
    // The renderer's members make GL objects as they are constructed.
    surface.MakeCurrent();
    return std::make_shared<GlRenderer>(surface);
}

}  // namespace qs
