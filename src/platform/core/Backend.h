#pragma once
// The seam between the engine layer and a backend. A backend supplies pixels, sound,
// fonts and raw events; everything else (scenes, UI, tweens, input gestures) is ours
// and identical on every backend. Two backends exist: SDL2 (a real window) and headless.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/pictures/Image.h"
#include "platform/core/Math.h"

namespace platform {

using TextureId = uint32_t;  // 0 is "no texture"

// One textured quad in screen pixels (origin top-left, y down).
struct DrawQuad {
    TextureId texture = 0;
    Rect src;               // source rectangle in texture pixels; width 0 means the whole texture
    Vector2 center;         // where the quad's centre lands, screen pixels
    Vector2 size;           // quad size in screen pixels (negative flips)
    float rotationDeg = 0;  // clockwise on screen
    Color tint = Color::White();
};

class IRenderer {
public:
    virtual ~IRenderer() = default;
    virtual TextureId CreateTexture(const Image& image) = 0;
    virtual void UpdateTexture(TextureId id, const Image& image) = 0;
    virtual void DestroyTexture(TextureId id) = 0;
    virtual void BeginFrame(Color clear) = 0;
    virtual void Draw(const DrawQuad& quad) = 0;
    // A solid rectangle (letterbox bars, debug); screen pixels.
    virtual void FillRect(Rect r, Color c) = 0;
    // Limits drawing to a screen rectangle (scrolling lists); width 0 turns clipping off.
    virtual void SetClip(Rect r) = 0;
    virtual void EndFrame() = 0;  // presents
    // The pixels of the last finished frame, exactly as shown.
    virtual bool ReadPixels(Image& out) = 0;
    virtual Vector2Int OutputSize() const = 0;

    // Kept layers: the picture of the first part of a frame, so the next frames that
    // begin the same way copy it instead of drawing that part again (hundreds of tiles
    // under the one that moves). There are kLayers of them, one a slot: a shorter one (the
    // board alone) lets a longer one be drawn again from it instead of from the background
    // up. BeginLayer (after BeginFrame) sends the drawing into layer `slot`, cleared to
    // `clear`; EndLayer sends the drawing back to the frame, the clip turned off; DrawLayer
    // puts kept layer `slot` on what is being drawn: the frame, or another layer being
    // drawn. A renderer without layers answers false and the caller draws everything.
    static constexpr int kLayers = 2;
    virtual bool BeginLayer(Color /*clear*/, int /*slot*/) { return false; }
    virtual void EndLayer() {}
    virtual bool DrawLayer(int /*slot*/) { return false; }
    // Drawing into kept layer `slot` again inside `dirty` alone (whole pixels), cleared there
    // to `clear`, the rest of it kept, until EndLayer; the caller keeps every call inside it
    // and may begin another part of the same layer. False where the renderer cannot: no
    // such layer, or a picture's way of being drawn changed since the layer was drawn.
    virtual bool BeginLayerPart(int /*slot*/, Rect /*dirty*/, Color /*clear*/) { return false; }

    // A partial frame: the last frame finished stays on screen and only `dirty` (whole
    // pixels) is drawn again, cleared there to `clear`; the caller keeps every later call
    // inside it, and may begin another part before EndFrame. False where the renderer
    // cannot: its screen does not keep the last frame, or a picture's way of being drawn
    // changed since the last whole frame.
    virtual bool BeginPartialFrame(Rect /*dirty*/, Color /*clear*/) { return false; }
    // Whether `quad`, drawn under a clip, gives inside the clip exactly the pixels it gives
    // drawn without one (a scaled or turned picture may be sampled differently).
    virtual bool ClipsExactly(const DrawQuad& /*quad*/) const { return false; }
    // Frames finished so far (EndFrame calls), so a caller can tell that the frame on
    // screen is still the one it drew last.
    virtual uint64_t FramesFinished() const { return 0; }
};

using SoundId = uint32_t;  // a loaded clip, 0 is none
using VoiceId = int32_t;   // a playing channel, -1 is none

class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;
    // Mono or stereo signed 16-bit samples at `rate` Hz.
    virtual SoundId LoadClip(const std::string& name, const std::vector<int16_t>& samples, int rate,
                             int channels) = 0;
    virtual VoiceId Play(SoundId clip, bool loop, bool muted) = 0;
    virtual void Stop(VoiceId voice) = 0;
    // Muting keeps the voice running silently, so music goes on where it is.
    virtual void SetMuted(VoiceId voice, bool muted) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
};

// One rendered glyph: white-with-alpha for text (tinted when drawn), full colour for emoji.
struct Glyph {
    Image image;
    int bearingX = 0;  // left edge of the image relative to the pen position
    int bearingY = 0;  // top edge of the image above the baseline
    int advance = 0;   // pen advance in pixels
    bool colour = false;
};

class IFontRasterizer {
public:
    virtual ~IFontRasterizer() = default;
    // The UI font at a pixel size; falls back to the emoji font for code points the UI font lacks.
    virtual std::optional<Glyph> RenderGlyph(char32_t codepoint, int pixelSize, bool bold) = 0;
    virtual int Ascent(int pixelSize) = 0;
    virtual int LineHeight(int pixelSize) = 0;
    virtual int Kerning(char32_t left, char32_t right, int pixelSize) = 0;
    // A colour emoji drawn to fit a square of `pixelSize`; empty when no emoji font has it.
    virtual std::optional<Image> RenderEmoji(const std::string& utf8, int pixelSize) = 0;
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Raw events of one frame, in screen pixels of the drawable (origin top-left, y down).
struct RawEvent {
    enum class Kind { Quit, MouseDown, MouseUp, MouseMove, MouseWheel, FingerDown, FingerUp, FingerMove, Key, Resized, Background };
    Kind kind = Kind::Quit;
    Vector2 position;
    Vector2 delta;          // finger movement, or wheel steps (y > 0 scrolls up)
    int64_t fingerId = 0;
    int button = 0;      // 1 = primary
    std::string key;     // "Escape", "H", "Return", ...
    // A mouse event the platform made from the first finger of a touch. It is that finger's
    // primary press; the same finger also arrives as Finger* events, so whoever turns both
    // into pointer events takes one of the two, not both.
    bool fromTouch = false;
};

class IBackend {
public:
    virtual ~IBackend() = default;
    virtual std::string Name() const = 0;
    // Collects the events since the last call.
    virtual void PollEvents(std::vector<RawEvent>& out) = 0;
    virtual IRenderer* Renderer() = 0;  // null when nothing is drawn
    virtual IAudioDevice& Audio() = 0;
    virtual IFontRasterizer& Fonts() = 0;
    virtual Vector2Int ScreenSize() const = 0;  // drawable pixels
    // Hands a web address (http or https) to the system's browser; false when it could not
    // be handed over (no browser, a refused address), so the game can show it instead.
    virtual bool OpenURL(const std::string& url) = 0;
    // Seconds of wall-clock time; the headless backend returns stepped time.
    virtual double WallSeconds() = 0;
    // Sleeps until the platform has an event for us or `seconds` have passed, whichever
    // comes first; the event stays queued for the next PollEvents. A backend with a clock
    // of its own (headless) does not sleep.
    virtual void WaitForEvents(double /*seconds*/) {}
};

}  // namespace platform
