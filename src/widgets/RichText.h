#pragma once
// A text that also understands hyperlinks written as <a href=name>visible text</a>. Each link
// is laid out as a run of link-blue text; after layout the rectangles its characters cover
// are kept, and a click inside one raises `onHrefClick` with the link's name. Everything
// else (font, size, alignment, colour and bold tags) is the plain text element's.
//
// The widget answers two names itself: "terms" and "privacy" open the addresses authored on
// the widget ("termsUrl", "privacyUrl"); any other name is written to the log for whoever
// wires it up.
#include <string>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Regex.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Text.h"
#include "platform/core/Event.h"

class RichText : public platform::Text, public platform::IPointerClickHandler {
    TS_COMPONENT(RichText)
public:
    // One link of the text. Indices are mesh vertex indices (code point index x 4).
    struct HyperlinkInfo {
        int startIndex = 0;                 // first vertex of the first visible character
        int endIndex = 0;                   // last vertex of the last visible character
        std::string name;                   // as written after "href=", quotes included
        std::vector<platform::Rect> boxes;  // widget-local, one per laid-out line of the link
    };

    // Listeners get the name of the clicked link.
    class HrefClickEvent : public platform::Event<const std::string&> {};

    RichText() = default;

    // The pages the "terms" and "privacy" links open; empty when none is authored.
    std::string termsUrl;
    std::string privacyUrl;

    // The click event; the owner may add its own listeners next to the widget's.
    HrefClickEvent& onHrefClick() { return m_OnHrefClick; }
    const std::vector<HyperlinkInfo>& hrefInfos() const { return m_HrefInfos; }
    // What is laid out: the text with every link rewritten.
    const std::string& outputText() const { return m_OutputText; }

    // Rewrites the links of `outputText` into colour runs and refills the link list.
    std::string GetOutputText(const std::string& outputText);
    // The widget's own listener: opens the terms and privacy pages, logs other names.
    void OnHyperlinkTextInfo(const std::string& info);
    // Recomputes every link's boxes from laid-out vertices; a link that starts past the
    // last vertex (text that did not fit) gets none and cannot be clicked.
    void RefreshLinkBoxes(const std::vector<platform::UIVertex>& vertices);

    // Authored: "termsUrl", "privacyUrl", plus everything a text reads.
    void ApplyAuthored(const platform::AuthoredFields& f) override;
    void SetVerticesDirty() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(const platform::PointerEventData& data) override;

    // The address the terms or privacy link opens (empty for any other name, or none authored).
    const std::string& AddressFor(const std::string& linkName) const;

    static constexpr const char* kLinkColourTag = "<color=\"#47BEF8\">";

protected:
    void OnPopulateMesh(std::vector<platform::UIVertex>& out) override;

private:
    std::string m_OutputText;
    std::vector<HyperlinkInfo> m_HrefInfos;
    HrefClickEvent m_OnHrefClick;
    platform::Ref<RichText> mHyperlinkText;
    HrefClickEvent::Token ownListener_ = 0;  // handle of OnHyperlinkTextInfo on mHyperlinkText's event, 0 when off

    // Shared by every rich text: one rewrite runs at a time on the UI thread.
    static std::string s_TextBuilder;
    static const platform::Regex s_HrefRegex;
};
