#pragma once
// The replacement pictures of the images that carry one rounded-corner material: the
// material's picture provider, put on it by the widget that makes the material, so an image
// drawn with the material finds its pictures through the material alone.
//
// A picture is painted once and kept until the material's values (its version), the source
// picture or the drawn size change; it lives in the sprite store under a name of its own so
// the renderer uploads it like any other picture.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/pictures/PictureProvider.h"

namespace platform {
class Material;
struct Sprite;
}  // namespace platform

class RoundedCornerPictures : public platform::PictureProvider {
public:
    // Makes the pictures of `material` and hands them to it; the material owns them.
    static RoundedCornerPictures* AttachTo(platform::Material& material);
    RoundedCornerPictures(const RoundedCornerPictures&) = delete;
    RoundedCornerPictures& operator=(const RoundedCornerPictures&) = delete;

    const platform::Sprite* PictureFor(const platform::PictureRequest& request,
                                       const platform::Material& material) override;
    // Lets go of the material and frees every picture made (the owner is being destroyed).
    void Release();
    // How many pictures were painted so far.
    std::size_t paintCount() const { return paints_; }

private:
    explicit RoundedCornerPictures(const platform::Material* material);

    struct Entry {
        const platform::Object* image = nullptr;
        std::shared_ptr<platform::LifeToken> life;  // the image's, so a dead one is noticed
        const platform::Sprite* source = nullptr;
        const void* sourcePixels = nullptr;  // a source re-registered under its name has new pixels
        unsigned version = 0;
        platform::Vector2Int size;
        std::string spriteName;
        const platform::Sprite* picture = nullptr;
    };
    Entry& EntryFor(const platform::Object& image);
    void ForgetDeadImages();

    const platform::Material* material_;
    int serial_;
    int nextName_ = 0;
    std::vector<Entry> entries_;
    std::vector<std::string> freeNames_;
    std::size_t paints_ = 0;

    static inline int s_NextSerial = 0;
};
