#pragma once
// A text element: a string laid out in the element's rectangle with the UI font, word
// wrapped, aligned, with colour and bold tags. Its mesh has exactly four vertices per code
// point of the laid-out string, tags included, so vertex index = code point index x 4;
// widgets that find characters on screen (links) rely on that.
//
// The mesh is rebuilt lazily: setting the text marks the vertices dirty, and a change of any
// layout field (size, colour, alignment, rectangle ...) is noticed when the mesh is next read.
#include <string>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/GlyphCache.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UIVertex.h"

namespace platform {

class IFontRasterizer;

class Text : public Graphic {
    TS_COMPONENT(Text)
public:
    std::string text;
    int fontSize = 28;  // design pixels
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool richText = true;
    bool wordWrap = true;  // off: lines run past the rectangle

    // Authored: "text", "fontSize", "bold", "alignment" ("MiddleCenter" ...), "lineSpacing",
    // "richText", "wordWrap", plus colour and raycastTarget.
    void ApplyAuthored(const AuthoredFields& f) override;
    void SetText(const std::string& value);

    // The text or its layout changed; the mesh is rebuilt on its next use.
    virtual void SetVerticesDirty();
    const std::vector<UIVertex>& mesh();

    // The size the text needs without wrapping (labels that size themselves to their text).
    Vector2 GetPreferredSize();
    float preferredWidth() { return GetPreferredSize().x; }
    float preferredHeight() { return GetPreferredSize().y; }
    int lineCount();

    void Render(UiRenderContext& ctx) override;

    static bool ParseAlignment(const std::string& name, TextAnchor& out);

protected:
    // Builds the mesh; the default lays out `text`.
    virtual void OnPopulateMesh(std::vector<UIVertex>& out);
    // Lays out another string in this element's style (a subclass that rewrites its text).
    void PopulateMeshFor(const std::string& laidOut, std::vector<UIVertex>& out);
    // The rasteriser for glyphs: the running backend's fonts.
    virtual IFontRasterizer* Fonts() const;

private:
    struct LayoutKey {
        std::string text;
        int fontSize;
        bool bold, richText, wordWrap;
        TextAnchor alignment;
        float lineSpacing;
        Color color;
        Vector2 rectSize;
        float pixelScale;  // glyph pictures are made for the screen's scale
        bool operator==(const LayoutKey&) const = default;
    };
    LayoutKey CurrentKey() const;
    TextLayoutResult LayOut(const std::string& value, bool wrap);

    bool verticesDirty_ = true;
    LayoutKey builtKey_{};
    std::vector<UIVertex> mesh_;
    std::vector<const GlyphInfo*> glyphs_;  // per code point of the last layout
    int lineCount_ = 0;
    GlyphCache cache_;
};

}  // namespace platform
