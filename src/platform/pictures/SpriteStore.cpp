/*
 * Keeps pictures by name, painting those from recipes when first asked for and uploading them when
 * first drawn. Get looks among the finished sprites, then the names known to be missing, then the
 * recipe book. TextureFor compares the scale a sprite was painted for with the current one, so a
 * new pixel scale costs nothing until a picture is drawn again.
 */
#include "platform/pictures/SpriteStore.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Backend.h"
#include "platform/core/Log.h"
#include "platform/pictures/PictureBook.h"

namespace platform {

// Defined here, where PictureBook is complete, because its unique_ptr cannot be destroyed with
// only the header's forward declaration.
SpriteStore::SpriteStore() = default;
SpriteStore::~SpriteStore() = default;

bool SpriteStore::LoadRecipes(const std::filesystem::path& folder) {
    if (!book_) book_ = std::make_unique<PictureBook>();
    bool ok = true;
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    if (ec) {
        Log::Error("picture folder " + folder.string() + " cannot be read: " + ec.message());
        return false;
    }
    // Directory order is unspecified, so sorting gives the files the same load order on each run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::string error;
        if (!book_->LoadFile(file, &error)) {
            Log::Error(error);
            ok = false;
        }
    }
    return ok;
}

bool SpriteStore::Has(std::string_view name) const {
    if (sprites_.count(name)) return true;
    return book_ && book_->Has(std::string(name));
}

const Sprite* SpriteStore::Get(std::string_view name) {
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second.get();
    // A name marked missing is not looked up in the book again and stays so until Register
    // supplies it, so recipes must be loaded before their pictures are asked for.
    if (missing_.count(name)) return nullptr;
    if (book_ && book_->Has(std::string(name))) {
        auto made = std::make_unique<Sprite>();
        made->name = std::string(name);
        made->fromRecipe = true;
        if (!Paint(*made)) {
            missing_[std::string(name)] = true;
            return nullptr;
        }
        auto& slot = sprites_[made->name];
        slot = std::move(made);
        return slot.get();
    }
    Log::Error("no picture named \"" + std::string(name) + "\"");
    missing_[std::string(name)] = true;
    return nullptr;
}

// The sprite's image and sizes change only after a successful render, so a failed repaint leaves
// the previous picture in use.
bool SpriteStore::Paint(Sprite& sprite) {
    sprite.paintedFor = pixelScale_;  // a picture that fails is not tried again every frame
    std::string error;
    auto emoji = [this](const std::string& utf8, int px) -> std::optional<Image> {
        if (!fonts_) return std::nullopt;
        return fonts_->RenderEmoji(utf8, px);
    };
    const Vector2Int size = book_->SizeOf(sprite.name);
    // A huge picture on a large screen would cost hundreds of megabytes for pixels nobody
    // can tell apart; its side stays within a texture's usual limit.
    constexpr float kLargestSide = 4096;
    // A picture 2048 wide at pixel scale 3 is held to 4096 / 2048 = 2. The 1 in the inner maximum
    // prevents a division by zero, and the later maximum keeps pictures from being painted below
    // their design size.
    const float scale = std::min(pixelScale_, kLargestSide / static_cast<float>(std::max({size.x, size.y, 1})));
    std::optional<Image> image = book_->Render(sprite.name, emoji, &error, std::max(scale, 1.0f));
    if (!image) {
        Log::Error("picture \"" + sprite.name + "\" could not be drawn: " + error);
        return false;
    }
    sprite.width = size.x;
    sprite.height = size.y;
    // Taken from the image actually made, since the scale may have been held back and the width
    // rounded.
    sprite.imageScale = size.x > 0 ? static_cast<float>(image->width) / static_cast<float>(size.x) : 1;
    sprite.image = std::move(*image);
    sprite.textureDirty = true;
    return true;
}

void SpriteStore::SetPixelScale(float scale) { pixelScale_ = scale > 0 ? scale : 1; }

// Replacing a picture refills the same Sprite, so pointers handed out earlier stay valid and show
// the new image. An image 30 pixels wide at `imageScale` 2 gets a design width of 15.
const Sprite* SpriteStore::Register(const std::string& name, Image image, float imageScale) {
    auto& slot = sprites_[name];
    if (!slot) slot = std::make_unique<Sprite>();
    slot->name = name;
    slot->imageScale = imageScale > 0 ? imageScale : 1;
    slot->width = static_cast<int>(std::lround(image.width / slot->imageScale));
    slot->height = static_cast<int>(std::lround(image.height / slot->imageScale));
    slot->image = std::move(image);
    // Keeps TextureFor from painting a recipe of the same name over this image when the scale
    // changes.
    slot->fromRecipe = false;
    slot->textureDirty = true;
    missing_.erase(name);
    return slot.get();
}

TextureId SpriteStore::TextureFor(const Sprite& sprite, IRenderer& renderer) {
    auto& s = const_cast<Sprite&>(sprite);  // the store owns every sprite it hands out
    // Must come before the texture checks: a repaint marks the texture dirty, and the new pixels
    // are then uploaded in this same call.
    if (s.fromRecipe && s.paintedFor != pixelScale_ && book_) Paint(s);
    if (s.texture == 0) {
        s.texture = renderer.CreateTexture(s.image);
        s.textureDirty = false;
    } else if (s.textureDirty) {
        renderer.UpdateTexture(s.texture, s.image);
        s.textureDirty = false;
    }
    return s.texture;
}

// Only the ids are dropped, without a call to the renderer. The images remain, so TextureFor can
// create the textures afresh.
void SpriteStore::ForgetTextures() {
    for (auto& [name, s] : sprites_) {
        s->texture = 0;
        s->textureDirty = true;
    }
}

}  // namespace platform
