/*
 * Turns a string into glyph quads and rebuilds them only when something they depend on has
 * changed. Readers go through mesh(), which compares the current LayoutKey with the one last built
 * and, if needed, calls OnPopulateMesh. By default that reaches PopulateMeshFor, which stores
 * vertices, glyphs and line count from one LayOut run. Render walks glyphs_ and mesh_ in step, so
 * both must come from the same build.
 */
#include "platform/ui/Text.h"

#include <array>
#include <utility>

#include "platform/data/AuthoredFields.h"
#include "platform/core/Engine.h"
#include "platform/pictures/SpriteStore.h"
#include "platform/core/Transform.h"
#include "platform/core/Utf8.h"
#include "platform/ui/UiClip.h"
#include "platform/ui/UiDraw.h"

namespace platform {

TS_REGISTER_COMPONENT(Text);

namespace {

constexpr std::array<std::pair<const char*, TextAnchor>, 9> kAlignments{{
    {"UpperLeft", TextAnchor::UpperLeft},     {"UpperCenter", TextAnchor::UpperCenter},
    {"UpperRight", TextAnchor::UpperRight},   {"MiddleLeft", TextAnchor::MiddleLeft},
    {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},     {"LowerCenter", TextAnchor::LowerCenter},
    {"LowerRight", TextAnchor::LowerRight},
}};

}  // namespace

// Leaves out untouched when the name is unknown, so ApplyAuthored keeps the earlier alignment
// after reporting the error.
bool Text::ParseAlignment(const std::string& name, TextAnchor& out) {
    for (const auto& [n, a] : kAlignments)
        if (name == n) {
            out = a;
            return true;
        }
    return false;
}

void Text::ApplyAuthored(const AuthoredFields& f) {
    Graphic::ApplyAuthored(f);
    text = f.GetString("text", text);
    fontSize = f.GetInt("fontSize", fontSize);
    if (fontSize < 1 || fontSize > 512) {
        f.ReportError("fontSize", "must be 1..512; using 28");
        fontSize = 28;
    }
    bold = f.GetBool("bold", bold);
    lineSpacing = f.GetFloat("lineSpacing", lineSpacing);
    richText = f.GetBool("richText", richText);
    wordWrap = f.GetBool("wordWrap", wordWrap);
    if (f.Has("alignment") && !ParseAlignment(f.GetString("alignment", ""), alignment))
        f.ReportError("alignment", "unknown alignment; expected UpperLeft .. LowerRight");
    SetVerticesDirty();
}

void Text::SetText(const std::string& value) {
    text = value;
    SetVerticesDirty();
}

void Text::SetVerticesDirty() { verticesDirty_ = true; }

// Any new field that affects the layout has to be added to this key, or changing it directly will
// not rebuild the mesh.
Text::LayoutKey Text::CurrentKey() const {
    const float scale = Engine::HasCurrent() ? Engine::Current().sprites().pixelScale() : 1.0f;
    return {text, fontSize, bold, richText, wordWrap, alignment, lineSpacing, color, transform().size, scale};
}

const std::vector<UIVertex>& Text::mesh() {
    LayoutKey key = CurrentKey();
    if (!(key == builtKey_)) {
        builtKey_ = std::move(key);
        // Goes through the virtual call so that a subclass overriding it also hears of changes
        // found by comparison.
        SetVerticesDirty();
    }
    if (verticesDirty_) {
        // Cleared before the build, so a SetVerticesDirty call made during it causes another build
        // on the next read.
        verticesDirty_ = false;
        mesh_.clear();
        glyphs_.clear();
        OnPopulateMesh(mesh_);
    }
    return mesh_;
}

int Text::lineCount() {
    // Brings the layout up to date first, as lineCount_ is only written during a build.
    mesh();
    return lineCount_;
}

void Text::OnPopulateMesh(std::vector<UIVertex>& out) { PopulateMeshFor(text, out); }

IFontRasterizer* Text::Fonts() const {
    return Engine::HasCurrent() ? &Engine::Current().backend().Fonts() : nullptr;
}

// Does not touch the mesh, so it can also serve for measuring. Without a running engine the sprite
// store is null and the scale in the key is 1.
TextLayoutResult Text::LayOut(const std::string& value, bool wrap) {
    SpriteStore* sprites = Engine::HasCurrent() ? &Engine::Current().sprites() : nullptr;
    TextLayout layout(Fonts(), sprites, cache_);
    TextLayoutSettings settings;
    // fontSize is public and may be set by code past the authored check, so it is raised to at
    // least 1 here.
    settings.fontSize = fontSize < 1 ? 1 : fontSize;
    settings.alignment = alignment;
    settings.lineSpacing = lineSpacing;
    settings.wordWrap = wrap;
    settings.rectSize = transform().size;
    return layout.Run(TextMarkup::Parse(DecodeUtf8(value), richText, color, bold), settings);
}

// Appends vertices but replaces glyphs_, so an override should call it once on an empty list;
// otherwise glyph i no longer matches the vertices from i * 4.
void Text::PopulateMeshFor(const std::string& laidOut, std::vector<UIVertex>& out) {
    TextLayoutResult result = LayOut(laidOut, wordWrap);
    out.insert(out.end(), result.vertices.begin(), result.vertices.end());
    glyphs_ = std::move(result.glyphs);
    lineCount_ = result.lineCount;
}

// Runs a full layout on each call, so asking for width and height separately costs two.
Vector2 Text::GetPreferredSize() { return LayOut(text, false).size; }

void Text::Render(UiRenderContext& ctx) {
    // Must come before glyphs_ is read, since this call may rebuild it.
    const std::vector<UIVertex>& m = mesh();
    ClipScope clip(ctx, gameObject());
    if (!clip.Drawable()) return;
    // Glyph 3 owns vertices 12 to 15, and its corners are 12 and 14. The second condition stops at
    // a glyph whose four vertices are not all present.
    for (size_t i = 0; i < glyphs_.size() && i * 4 + 3 < m.size(); ++i) {
        const GlyphInfo* g = glyphs_[i];
        // A code point without a picture draws nothing but keeps its place in the numbering.
        if (g == nullptr || g->sprite == nullptr) continue;
        const UIVertex& topLeft = m[i * 4];
        const UIVertex& bottomRight = m[i * 4 + 2];
        const Vector2 centre{(topLeft.position.x + bottomRight.position.x) * 0.5f,
                             (topLeft.position.y + bottomRight.position.y) * 0.5f};
        const Vector2 size{bottomRight.position.x - topLeft.position.x, topLeft.position.y - bottomRight.position.y};
        // Emoji keep their own colours; only the alpha of the text colour applies to them.
        const Color tint = g->colour ? Color{1, 1, 1, topLeft.color.a} : topLeft.color;
        UiDraw::Quad(ctx, transform(), centre, size, ctx.sprites.TextureFor(*g->sprite, ctx.renderer), {}, tint);
    }
}

}  // namespace platform
