/*
 * Paints and keeps one rounded picture per drawing image, all for a single material. PictureFor
 * drops the entries of dead images, finds or makes the entry of the asking image, and repaints
 * only when something the picture depends on has changed. Sprite names freed by dead images go to
 * later ones, so the number of names follows the images alive at once. Once Release has run,
 * requests get null.
 */
#include "widgets/RoundedCornerPictures.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/pictures/Material.h"
#include "platform/pictures/Sprite.h"
#include "platform/pictures/SpriteStore.h"
#include "platform/ui/Canvas.h"
#include "widgets/RoundedCornerShape.h"

namespace {

// Pictures are painted at screen resolution, within reason: a huge window must not make a
// panel's picture take hundreds of megabytes.
constexpr float kMaxPixelScale = 3;
constexpr int kMaxSide = 4096;

// Rounds to whole pixels and keeps at least 1, so a side of 0.2 still gives a picture; 2000 design
// pixels at scale 3 would be 6000 and is held to 4096.
int PictureSide(float designPixels, float scale) {
    return std::clamp(static_cast<int>(std::lround(designPixels * scale)), 1, kMaxSide);
}

}  // namespace

RoundedCornerPictures::RoundedCornerPictures(const platform::Material* material)
    : material_(material), serial_(++s_NextSerial) {}

RoundedCornerPictures* RoundedCornerPictures::AttachTo(platform::Material& material) {
    // The constructor is private, so std::make_unique could not call it. The raw pointer is taken
    // before the move empties the unique_ptr.
    std::unique_ptr<RoundedCornerPictures> pictures(new RoundedCornerPictures(&material));
    RoundedCornerPictures* raw = pictures.get();
    material.SetPictureProvider(std::move(pictures));
    return raw;
}

const platform::Sprite* RoundedCornerPictures::PictureFor(const platform::PictureRequest& request,
                                                          const platform::Material& material) {
    if (!platform::Engine::HasCurrent() || &material != material_) return nullptr;
    const platform::Sprite* source = request.source;
    const platform::Vector2 drawn = request.size;
    // Written as a negated test so that a NaN size is turned away too.
    if (!(drawn.x > 0 && drawn.y > 0)) return nullptr;
    platform::Engine& engine = platform::Engine::Current();
    const float scale = std::clamp(platform::Canvas::Scale(engine.screenSize()), 1.0f, kMaxPixelScale);
    const platform::Vector2Int size{PictureSide(drawn.x, scale), PictureSide(drawn.y, scale)};
    // Kept only as an address to compare; the cache check never reads through it.
    const void* pixels = source != nullptr ? source->image.pixels.data() : nullptr;

    // Must come before EntryFor: a new image can sit at a dead one's address and would otherwise
    // match its entry. Erasing later would also invalidate the reference `e`.
    ForgetDeadImages();
    Entry& e = EntryFor(request.drawer);
    if (e.picture != nullptr && e.source == source && e.sourcePixels == pixels && e.version == material.version() &&
        e.size == size)
        return e.picture;
    const RoundedCornerShape shape = RoundedCornerShape::FromMaterial(
        material, {static_cast<float>(size.x), static_cast<float>(size.y)}, scale);
    e.picture = engine.sprites().Register(e.spriteName, PaintRoundedPicture(source, size.x, size.y, shape));
    e.source = source;
    e.sourcePixels = pixels;
    e.version = material.version();
    e.size = size;
    ++paints_;
    return e.picture;
}

RoundedCornerPictures::Entry& RoundedCornerPictures::EntryFor(const platform::Object& image) {
    for (Entry& e : entries_)
        if (e.image == &image) return e;
    Entry e;
    e.image = &image;
    e.life = image.Life();
    if (!freeNames_.empty()) {
        e.spriteName = std::move(freeNames_.back());
        freeNames_.pop_back();
    } else {
        // The serial keeps providers apart: the second provider's first picture is
        // "rounded-corners/2/0".
        e.spriteName = "rounded-corners/" + std::to_string(serial_) + "/" + std::to_string(nextName_++);
    }
    entries_.push_back(std::move(e));
    return entries_.back();
}

void RoundedCornerPictures::ForgetDeadImages() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->life->alive) {
            ++it;
            continue;
        }
        // The name is kept for the next image; its pixels go now.
        if (it->picture != nullptr && platform::Engine::HasCurrent())
            platform::Engine::Current().sprites().Register(it->spriteName, platform::Image{});
        freeNames_.push_back(std::move(it->spriteName));
        // erase returns the following entry, so the iterator advances by itself only past living
        // images.
        it = entries_.erase(it);
    }
}

// Registers an empty image under each painted name to free the pixels. Clearing material_ then
// makes PictureFor's address check fail for every later request.
void RoundedCornerPictures::Release() {
    if (platform::Engine::HasCurrent())
        for (const Entry& e : entries_)
            if (e.picture != nullptr) platform::Engine::Current().sprites().Register(e.spriteName, platform::Image{});
    entries_.clear();
    material_ = nullptr;
}
