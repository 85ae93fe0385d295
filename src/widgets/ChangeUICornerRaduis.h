#pragma once
// Rounds the corners of the picture on its object with the "UI/RoundedCorners/RoundedCorners"
// material: the rectangle's width and height, a radius and a crop, all in the rectangle's
// pixels. The rounding can be switched off and on at run time (SetCornerState), and the
// values follow the rectangle when it is resized.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/pictures/Material.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/ui/UIImage.h"
#include "widgets/RoundedCornerPictures.h"

class ChangeUICornerRaduis : public platform::Component {
    TS_COMPONENT(ChangeUICornerRaduis)
public:
    float crop = 5;          // pixels cut from every edge before rounding
    bool autoCreate = true;  // false: the material stays on the image when the widget goes
    bool haveRaduis = true;  // whether the rounding is on now

    // Corner radius in the rectangle's pixels; setting it pushes it at once.
    float m_cornerRadius() const { return _cornerRadius; }
    void m_cornerRadius(float value);
    float m_crop() const { return crop; }
    void m_crop(float value);

    // Authored: "cornerRadius", "crop" (negative or NaN values are reported and read as 0),
    // "autoCreate".
    void ApplyAuthored(const platform::AuthoredFields& f) override;
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // true: the rounded material is on the image with the current values; false: the image
    // draws plain.
    void SetCornerState(bool isOrigin);
    void Apply();
    // The rectangle changed size: the new width and height go to the material now.
    void OnRectTransformDimensionsChange();

    platform::Material* material() const { return m_Material; }
    const RoundedCornerPictures* pictures() const { return pictures_; }
    platform::UIImage* graphic() const { return m_Graphic.Get(); }
    // Uses this picture instead of the one on the widget's object.
    void SetGraphic(platform::UIImage* image) { m_Graphic = image; }

private:
    float _cornerRadius = 60;
    bool m_IsDirty = false;
    platform::Transform* rect = nullptr;
    platform::Material* m_Material = nullptr;
    platform::Ref<platform::UIImage> m_Graphic;
    int m_ShaderID_CornerRadius = 0;
    platform::Vector2 lastSize_;

    std::unique_ptr<platform::Material> ownedMaterial_;
    RoundedCornerPictures* pictures_ = nullptr;  // the material's picture provider, owned by it
};
