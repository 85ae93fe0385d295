#pragma once
// Holds a rounded-corner material (and its pictures) for an image after the widget that
// made it has gone but was told to leave the material on the image. It sits on the image's
// object, so the material lives exactly as long as something can still draw with it.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/pictures/Material.h"
#include "widgets/RoundedCornerPictures.h"

class MaterialKeeper : public platform::Component {
    TS_COMPONENT(MaterialKeeper)
public:
    // `pictures` is the material's own picture provider.
    MaterialKeeper(std::unique_ptr<platform::Material> material, RoundedCornerPictures* pictures)
        : material_(std::move(material)), pictures_(pictures) {}

    platform::Material* material() const { return material_.get(); }

    void OnDestroy() override {
        if (pictures_) pictures_->Release();
    }

private:
    std::unique_ptr<platform::Material> material_;
    RoundedCornerPictures* pictures_;
};
