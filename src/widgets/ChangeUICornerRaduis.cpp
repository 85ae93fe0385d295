/*
 * Puts a rounded-corner material of its own on an image and feeds it the rectangle's size, the
 * radius and the crop as one vector. The setters, a resize and switching the rounding on mark the
 * values dirty and call Apply, which uploads them and clears the mark. Awake must run first, as it
 * finds the rectangle and creates the material. At the end the material is either taken off the
 * image or handed to a MaterialKeeper on the image's object.
 */
#include "widgets/ChangeUICornerRaduis.h"

#include <cmath>

#include "platform/data/AuthoredFields.h"
#include "platform/core/GameObject.h"
#include "widgets/MaterialKeeper.h"
#include "widgets/RoundedCornerShape.h"

TS_REGISTER_COMPONENT(ChangeUICornerRaduis);

namespace {

float AuthoredPixels(const platform::AuthoredFields& f, const char* key, float current) {
    if (!f.Has(key)) return current;
    const float value = f.GetFloat(key, current);
    if (std::isnan(value) || value < 0) {
        f.ReportError(key, "must be a size in pixels, 0 or more; using 0");
        return 0;
    }
    return value;
}

}  // namespace

void ChangeUICornerRaduis::m_cornerRadius(float value) {
    m_IsDirty = true;
    _cornerRadius = value;
    Apply();
}

void ChangeUICornerRaduis::m_crop(float value) {
    m_IsDirty = true;
    crop = value;
    Apply();
}

// Only stores the values; they reach the material with the next Apply that finds the dirty mark
// set, such as the one Awake causes.
void ChangeUICornerRaduis::ApplyAuthored(const platform::AuthoredFields& f) {
    _cornerRadius = AuthoredPixels(f, "cornerRadius", _cornerRadius);
    crop = AuthoredPixels(f, "crop", crop);
    autoCreate = f.GetBool("autoCreate", autoCreate);
}

void ChangeUICornerRaduis::Awake() {
    rect = &transform();
    lastSize_ = rect->size;
    m_ShaderID_CornerRadius = platform::Shader::PropertyToID(kWidthHeightRadiusProperty);
    ownedMaterial_ = std::make_unique<platform::Material>(kRoundedCornersShader);
    m_Material = ownedMaterial_.get();
    m_Material->name = "ChangeUICornerRaduis";
    pictures_ = RoundedCornerPictures::AttachTo(*m_Material);
    m_IsDirty = true;
    // An image given earlier through SetGraphic stays when this object has none of its own.
    if (auto* image = GetComponent<platform::UIImage>()) m_Graphic = image;
    if (platform::UIImage* g = m_Graphic.Get(); g != nullptr && m_Material != nullptr) g->material = m_Material;
    SetCornerState(true);
}

void ChangeUICornerRaduis::SetCornerState(bool isOrigin) {
    haveRaduis = isOrigin;
    platform::UIImage* g = m_Graphic.Get();
    if (isOrigin) {
        if (g == nullptr || m_Material == nullptr) return;
        g->material = m_Material;
        // Switched back on: the values of now, whatever changed while it was off.
        m_IsDirty = true;
        Apply();
    } else if (g != nullptr) {
        g->material = nullptr;
    }
}

void ChangeUICornerRaduis::LateUpdate() {
    // A resize is noticed by comparing sizes, so the material follows in the same frame's
    // LateUpdate.
    if (rect != nullptr && !(rect->size == lastSize_)) OnRectTransformDimensionsChange();
}

void ChangeUICornerRaduis::OnRectTransformDimensionsChange() {
    if (rect != nullptr) lastSize_ = rect->size;
    m_IsDirty = true;
    Apply();
}

void ChangeUICornerRaduis::Apply() {
    if (!m_IsDirty) return;
    if (m_Material != nullptr && m_Graphic && rect != nullptr)
        m_Material->SetVector(m_ShaderID_CornerRadius, {rect->size.x, rect->size.y, _cornerRadius, crop});
    m_IsDirty = false;
}

void ChangeUICornerRaduis::OnDestroy() {
    if (m_Material == nullptr) return;
    platform::UIImage* g = m_Graphic.Get();
    if (!autoCreate) {
        // The image keeps drawing with the material, so the material must outlive us.
        if (g != nullptr && g->material == m_Material) {
            g->gameObject().AttachSilently(std::make_unique<MaterialKeeper>(std::move(ownedMaterial_), pictures_));
            // The keeper now releases the pictures, so this pointer is dropped along with the
            // ownership.
            pictures_ = nullptr;
        }
        return;
    }
    // Detached before the material is marked destroyed, and only if the image still draws with it:
    // a material set by someone else stays.
    if (g != nullptr && g->material == m_Material) g->material = nullptr;
    if (pictures_) pictures_->Release();
    m_Material->MarkDestroyed();
    m_Material = nullptr;
}
