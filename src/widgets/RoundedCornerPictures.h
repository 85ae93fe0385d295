#pragma once
// The replacement pictures of the images that carry one rounded-corner material. The
// widget that owns the material owns one of these; the image drawing code finds it through
// the material when it asks UIImage::RoundedCornerHook for a picture.
//
// A picture is painted once and kept until the material's values (its version), the source
// picture or the drawn size change; it lives in the sprite store under a name of its own so
// the renderer uploads it like any other picture.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {
class Material;
class UIImage;
struct Sprite;
}  // namespace platform

class RoundedCornerPictures {
public:
    explicit RoundedCornerPictures(const platform::Material* material);
    ~RoundedCornerPictures();
    RoundedCornerPictures(const RoundedCornerPictures&) = delete;
    RoundedCornerPictures& operator=(const RoundedCornerPictures&) = delete;

    // Puts the drawing hook on UIImage (again, if something took it off).
    static void Install();
    // The hook: the picture to draw for `image`, or null to draw it as it is.
    static const platform::Sprite* PictureForImage(const platform::UIImage& image, const platform::Sprite* source,
                                                   const platform::Material& material);

    const platform::Sprite* PictureFor(const platform::UIImage& image, const platform::Sprite* source,
                                       const platform::Material& material);
    // Lets go of the material and frees every picture made (the owner is being destroyed).
    void Release();
    // How many pictures were painted so far.
    std::size_t paintCount() const { return paints_; }

private:
    struct Entry {
        const platform::UIImage* image = nullptr;
        std::shared_ptr<platform::LifeToken> life;  // the image's, so a dead one is noticed
        const platform::Sprite* source = nullptr;
        const void* sourcePixels = nullptr;  // a source re-registered under its name has new pixels
        unsigned version = 0;
        platform::Vector2Int size;
        std::string spriteName;
        const platform::Sprite* picture = nullptr;
    };
    Entry& EntryFor(const platform::UIImage& image);
    void ForgetDeadImages();
    static platform::Vector2 DrawnSize(const platform::UIImage& image, const platform::Sprite* source);

    const platform::Material* material_;
    int serial_;
    int nextName_ = 0;
    std::vector<Entry> entries_;
    std::vector<std::string> freeNames_;
    std::size_t paints_ = 0;

    // Owner of each rounded-corner material, so the hook finds the pictures of a material.
    static inline std::map<const platform::Material*, RoundedCornerPictures*> s_Owners;
    static inline int s_NextSerial = 0;
};
