/*
 * Feeds three corner values to a material the widget owns and puts that material on its own
 * graphic and on chosen child graphics. Setters store a clamped value and raise a flag; CheckApply
 * lowers the flag and writes the values through Apply. Awake has to run first, as it makes the
 * material, looks up the property ids and resolves the child paths. Start then hands the material
 * out and makes the first push, and OnDestroy takes it back.
 */
#include "widgets/UICornerRadius.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/data/AuthoredFields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "widgets/RoundedCornerShape.h"

TS_REGISTER_COMPONENT(UICornerRadius);

namespace {

// NaN is caught first because std::clamp would pass it through; infinities end at the nearer
// limit.
float Clamped(float value, float hi) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, hi); }

// An authored share: outside its range it is reported and brought inside.
float AuthoredShare(const platform::AuthoredFields& f, const char* key, float current, float hi, const char* range) {
    // A missing key is no error: the value already held, such as the default radius of 0.1, stays.
    if (!f.Has(key)) return current;
    const float value = f.GetFloat(key, current);
    // NaN needs its own test since both comparisons are false for it. An innerSize of 0.8 is
    // reported and becomes 0.5, while NaN becomes 0.
    if (std::isnan(value) || value < 0 || value > hi) {
        f.ReportError(key, std::string("must be ") + range + "; clamped");
        return Clamped(value, hi);
    }
    return value;
}

}  // namespace

// Passing 1.7 stores 1. The flag is raised even when the value is unchanged, and the material
// keeps its old value until CheckApply.
void UICornerRadius::cornerRadius(float value) {
    _cornerRadius = Clamped(value, 1);
    m_IsDirty = true;
}

void UICornerRadius::smooth(float value) {
    _smooth = Clamped(value, 1);
    m_IsDirty = true;
}

void UICornerRadius::innerSize(float value) {
    _innerSize = Clamped(value, 0.5f);
    m_IsDirty = true;
}

void UICornerRadius::ApplyAuthored(const platform::AuthoredFields& f) {
    _cornerRadius = AuthoredShare(f, "cornerRadius", _cornerRadius, 1, "0..1");
    _smooth = AuthoredShare(f, "smooth", _smooth, 1, "0..1");
    _innerSize = AuthoredShare(f, "innerSize", _innerSize, 0.5f, "0..0.5");
    // Only the paths are stored here; Awake turns them into graphics, so they have to be authored
    // before it runs.
    childPaths_ = f.GetStrings("applyToChildTargets");
    CornerRadiusMat = f.GetString("CornerRadiusMat", CornerRadiusMat);
    NoCornerRadiusMat = f.GetString("NoCornerRadiusMat", NoCornerRadiusMat);
    m_IsDirty = true;
}

void UICornerRadius::Awake() {
    using platform::Shader;
    m_ShaderID_CornerRadius = Shader::PropertyToID(kCornerRadiusProperty);
    m_ShaderID_CornerSmooth = Shader::PropertyToID(kCornerSmoothProperty);
    m_ShaderID_InnerSize = Shader::PropertyToID(kInnerSizeProperty);
    ownedMaterial_ = std::make_unique<platform::Material>(kCornerRadiusShader);
    m_Material = ownedMaterial_.get();
    m_Material->name = "UICornerRadius";
    pictures_ = RoundedCornerPictures::AttachTo(*m_Material);
    m_Graphic = GetComponent<platform::Graphic>();
    ResolveChildPaths();
}

// Appends to the targets, so those added earlier by code stay. A path without a graphic is logged
// and the rest still resolve; clearing the list keeps a second call from adding duplicates.
void UICornerRadius::ResolveChildPaths() {
    for (const std::string& path : childPaths_) {
        platform::GameObject* child = gameObject().Find(path);
        platform::Graphic* g = child != nullptr ? child->GetComponent<platform::Graphic>() : nullptr;
        if (g == nullptr) {
            platform::Log::Error("UICornerRadius on \"" + gameObject().name + "\": no graphic at child path \"" + path +
                                 "\"; skipped");
            continue;
        }
        _applyToChildTargets.emplace_back(g);
    }
    childPaths_.clear();
}

void UICornerRadius::Start() {
    if (platform::Graphic* g = m_Graphic.Get(); g != nullptr && m_Material != nullptr) g->material = m_Material;
    CheckChildGraphics();
    // The authored values are the first ones the material shows; later changes wait for
    // the owner's CheckApply().
    CheckApply();
}

void UICornerRadius::CheckChildGraphics() {
    if (_applyToChildTargets.empty()) return;
    for (const auto& ref : _applyToChildTargets)
        if (platform::Graphic* g = ref.Get()) g->material = m_Material;
}

// The two flags are independent: one hands the material to the child targets again, the other
// writes new values. Graphics sharing the material need no reassignment when only values change.
void UICornerRadius::CheckApply() {
    if (m_IsApplyToChildsDirty) {
        m_IsApplyToChildsDirty = false;
        CheckChildGraphics();
    }
    if (m_IsDirty) {
        m_IsDirty = false;
        Apply();
    }
}

void UICornerRadius::Apply() {
    if (m_Material == nullptr || !m_Graphic) return;
    m_Material->SetFloat(m_ShaderID_CornerRadius, _cornerRadius);
    m_Material->SetFloat(m_ShaderID_CornerSmooth, _smooth);
    m_Material->SetFloat(m_ShaderID_InnerSize, _innerSize);
}

// The material is taken off the graphics before it is marked destroyed, and its pictures are
// released while their provider still exists. Nulling the pointer makes a second call return at
// once.
void UICornerRadius::OnDestroy() {
    if (m_Material == nullptr) return;
    // Only our own material is taken off: one someone else put on since is left alone.
    if (platform::Graphic* g = m_Graphic.Get(); g != nullptr && g->material == m_Material) g->material = nullptr;
    for (const auto& ref : _applyToChildTargets)
        if (platform::Graphic* g = ref.Get(); g != nullptr && g->material == m_Material) g->material = nullptr;
    if (pictures_) pictures_->Release();
    m_Material->MarkDestroyed();
    m_Material = nullptr;
}
