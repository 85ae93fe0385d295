#pragma once
// Rounds the corners of the image it sits on (and, if authored, of some child graphics) by
// giving them a material of its own for the "Game/UI/UICornerRadius" shader: a radius as a
// share of half the shorter side, a soft edge and an inner size. Changing a value only marks
// the widget; the owner pushes the values with CheckApply() when it is ready.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/pictures/Material.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "widgets/RoundedCornerPictures.h"

class UICornerRadius : public platform::Component {
    TS_COMPONENT(UICornerRadius)
public:
    // Share of half the shorter side, 0..1.
    float cornerRadius() const { return _cornerRadius; }
    void cornerRadius(float value);
    // Softness of the edge, 0..1.
    float smooth() const { return _smooth; }
    void smooth(float value);
    // Share of the shorter side cut from every edge, 0..0.5.
    float innerSize() const { return _innerSize; }
    void innerSize(float value);

    // Graphics under this object that get the same material (authored as child paths).
    std::vector<platform::Ref<platform::Graphic>> _applyToChildTargets;
    // Authored references the widget itself never reads; kept so layouts can name them.
    std::string CornerRadiusMat;
    std::string NoCornerRadiusMat;

    // Authored: "cornerRadius", "smooth", "innerSize" (clamped, out-of-range values
    // reported), "applyToChildTargets" (child paths).
    void ApplyAuthored(const platform::AuthoredFields& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void CheckChildGraphics();
    void CheckApply();
    void Apply();
    void MarkChildTargetsDirty() { m_IsApplyToChildsDirty = true; }

    platform::Material* material() const { return m_Material; }
    const RoundedCornerPictures* pictures() const { return pictures_; }
    platform::Graphic* graphic() const { return m_Graphic.Get(); }
    bool isDirty() const { return m_IsDirty; }

private:
    void ResolveChildPaths();

    float _cornerRadius = 0.1f;
    float _smooth = 0;
    float _innerSize = 0;
    platform::Material* m_Material = nullptr;
    platform::Ref<platform::Graphic> m_Graphic;
    int m_ShaderID_CornerRadius = 0;
    int m_ShaderID_CornerSmooth = 0;
    int m_ShaderID_InnerSize = 0;
    bool m_IsDirty = true;
    bool m_IsApplyToChildsDirty = false;

    std::vector<std::string> childPaths_;
    // The material lives until the widget's memory goes at the end of the frame, so nothing
    // drawn in this frame can be left holding a freed one.
    std::unique_ptr<platform::Material> ownedMaterial_;
    RoundedCornerPictures* pictures_ = nullptr;  // the material's picture provider, owned by it
};
