/*
 * Keeps sprites by name and makes them on demand. Get looks for a finished sprite, then draws one
 * from the recipes and passes it to Register, the one place where sprites are stored. TextureFor
 * uploads the pixels later, when a renderer asks. Load recipes before the first Get of their
 * names, because a miss is remembered until Register clears it.
 */
#include "platform/SpriteStore.h"

#include <algorithm>

#include "platform/Backend.h"
#include "platform/Log.h"
#include "platform/PictureBook.h"

namespace platform {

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
    // Directory order is unspecified; sorting makes the load order the same on every run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::string error;
        if (!book_->LoadFile(file, &error)) {
            Log::Error(error);
            // A bad file is logged and the others still load; the result is false if one failed.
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
    // A name that failed before returns null at once, without another drawing attempt or log line.
    if (missing_.count(name)) return nullptr;
    if (book_ && book_->Has(std::string(name))) {
        std::string error;
        auto emoji = [this](const std::string& utf8, int px) -> std::optional<Image> {
            if (!fonts_) return std::nullopt;
            return fonts_->RenderEmoji(utf8, px);
        };
        std::optional<Image> image = book_->Render(std::string(name), emoji, &error);
        if (image) return Register(std::string(name), std::move(*image));
        Log::Error("picture \"" + std::string(name) + "\" could not be drawn: " + error);
        missing_[std::string(name)] = true;
        return nullptr;
    }
    Log::Error("no picture named \"" + std::string(name) + "\"");
    missing_[std::string(name)] = true;
    return nullptr;
}

const Sprite* SpriteStore::Register(const std::string& name, Image image) {
    // An existing sprite is refilled in place, so pointers handed out earlier stay valid and show
    // the new picture. Its texture id is kept, and the dirty flag makes TextureFor update that
    // texture.
    auto& slot = sprites_[name];
    if (!slot) slot = std::make_unique<Sprite>();
    slot->name = name;
    slot->width = image.width;
    slot->height = image.height;
    slot->image = std::move(image);
    slot->textureDirty = true;
    missing_.erase(name);
    return slot.get();
}

TextureId SpriteStore::TextureFor(const Sprite& sprite, IRenderer& renderer) {
    auto& s = const_cast<Sprite&>(sprite);  // the store owns every sprite it hands out
    if (s.texture == 0) {
        s.texture = renderer.CreateTexture(s.image);
        s.textureDirty = false;
    } else if (s.textureDirty) {
        renderer.UpdateTexture(s.texture, s.image);
        s.textureDirty = false;
    }
    return s.texture;
}

// Only drops the ids and calls no DestroyTexture. The pixels stay in each sprite, so the next
// TextureFor can create its texture anew.
void SpriteStore::ForgetTextures() {
    for (auto& [name, s] : sprites_) {
        s->texture = 0;
        s->textureDirty = true;
    }
}

}  // namespace platform
