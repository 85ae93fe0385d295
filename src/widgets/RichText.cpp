/*
 * Turns link tags in a text into coloured words that can be clicked. SetVerticesDirty rebuilds the
 * output text together with the list of links and their vertex ranges, OnPopulateMesh lays that
 * output out and turns the ranges into boxes, and OnPointerClick looks the point up in the boxes
 * and raises m_OnHrefClick with the link's name. While enabled, the component listens to its own
 * event and opens the terms and privacy pages. Output text and link list must come from the same
 * pass, because the ranges count positions in that output.
 */
#include "widgets/RichText.h"

#include <algorithm>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/Utf8.h"
#include "platform/data/AuthoredFields.h"
#include "platform/ui/PointerEventData.h"
#include "widgets/LinkOpener.h"

TS_REGISTER_COMPONENT(RichText);

std::string RichText::s_TextBuilder;
// The name may not hold blanks or a line break, so a tag with a spaced name stays as written;
// the visible text may run over line breaks.
const platform::Regex RichText::s_HrefRegex(R"re(<a href=([^>\n\s]+)>(.*?)(</a>))re", true);

namespace {

constexpr std::string_view kLinkColourEnd = "</color>";

// Vertex indices count code points; the regex hands out byte offsets.
int CodePoints(std::string_view utf8) { return static_cast<int>(platform::DecodeUtf8(utf8).size()); }

}  // namespace

std::string RichText::GetOutputText(const std::string& outputText) {
    // The builder is shared by every RichText, so it is emptied first and the result goes back as
    // a copy.
    s_TextBuilder.clear();
    m_HrefInfos.clear();
    int builderLength = 0;  // code points in s_TextBuilder
    const std::string_view tag = kLinkColourTag;
    size_t cursor = 0;
    for (const platform::Regex::Match& match : s_HrefRegex.FindAll(outputText)) {
        const std::string_view before(outputText.data() + cursor, match.start - cursor);
        s_TextBuilder.append(before);
        s_TextBuilder.append(tag);
        // The tag's bytes are added as code points, which is right only while the tag is plain
        // ASCII.
        builderLength += CodePoints(before) + static_cast<int>(tag.size());
        const platform::Regex::Group& name = match.groups[1];
        const platform::Regex::Group& visible = match.groups[2];
        const std::string_view shown(outputText.data() + visible.start, visible.length);
        HyperlinkInfo info;
        // Four vertices are reckoned for each code point, colour tags included. With a tag of 15
        // characters, "Hi " before the link "you" gives a start of (3 + 15) * 4 = 72 and an end of
        // (18 + 3) * 4 - 1 = 83.
        info.startIndex = builderLength * 4;
        info.endIndex = (builderLength + CodePoints(shown)) * 4 - 1;
        info.name = outputText.substr(name.start, name.length);
        m_HrefInfos.push_back(std::move(info));
        s_TextBuilder.append(shown);
        s_TextBuilder.append(kLinkColourEnd);
        builderLength += CodePoints(shown) + static_cast<int>(kLinkColourEnd.size());
        cursor = match.start + match.length;
    }
    // What follows the last link, or the whole text when it has none.
    s_TextBuilder.append(outputText, cursor);
    return s_TextBuilder;
}

void RichText::ApplyAuthored(const platform::AuthoredFields& f) {
    Text::ApplyAuthored(f);
    termsUrl = f.GetString("termsUrl", termsUrl);
    privacyUrl = f.GetString("privacyUrl", privacyUrl);
}

void RichText::SetVerticesDirty() {
    Text::SetVerticesDirty();
    m_OutputText = GetOutputText(text);
}

void RichText::OnPopulateMesh(std::vector<platform::UIVertex>& out) {
    PopulateMeshFor(m_OutputText, out);
    RefreshLinkBoxes(out);
}

void RichText::RefreshLinkBoxes(const std::vector<platform::UIVertex>& vertices) {
    const int count = static_cast<int>(vertices.size());
    auto boxOf = [](float minX, float minY, float maxX, float maxY) {
        return platform::Rect{minX, minY, maxX - minX, maxY - minY};
    };
    for (HyperlinkInfo& info : m_HrefInfos) {
        info.boxes.clear();
        // A link that starts past the end of the mesh gets no box and so cannot be clicked.
        if (info.startIndex >= count) continue;
        platform::Vector3 p = vertices[static_cast<size_t>(info.startIndex)].position;
        float minX = p.x, minY = p.y, maxX = p.x, maxY = p.y;
        // The vertex at endIndex itself is not visited: three corners of a character's rectangle
        // already give its bounds.
        for (int i = info.startIndex; i < info.endIndex && i < count; ++i) {
            p = vertices[static_cast<size_t>(i)].position;
            if (p.x < minX) {
                // Left of where this line's part began: the link went on on the next line.
                info.boxes.push_back(boxOf(minX, minY, maxX, maxY));
                minX = maxX = p.x;
                minY = maxY = p.y;
                continue;
            }
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
        // Closes the part on the link's last line, which is its only box when it never wrapped.
        info.boxes.push_back(boxOf(minX, minY, maxX, maxY));
    }
}

void RichText::Awake() {
    Text::Awake();
    mHyperlinkText = GetComponent<RichText>();
}

void RichText::OnEnable() {
    Text::OnEnable();
    // The zero check keeps a second enable from adding the listener twice, which would handle each
    // click twice.
    if (RichText* self = mHyperlinkText.Get(); self != nullptr && ownListener_ == 0)
        ownListener_ = self->m_OnHrefClick.AddListener([this](const std::string& name) { OnHyperlinkTextInfo(name); });
}

void RichText::OnDisable() {
    Text::OnDisable();
    if (RichText* self = mHyperlinkText.Get(); self != nullptr && ownListener_ != 0)
        self->m_OnHrefClick.RemoveListener(ownListener_);
    // Back to zero, so that the next OnEnable registers again.
    ownListener_ = 0;
}

void RichText::OnPointerClick(const platform::PointerEventData& data) {
    mesh();  // boxes belong to the current layout
    // The boxes are built from vertex positions, so the click is brought into the same local
    // space.
    const platform::Vector3 local = transform().InverseTransformPoint({data.canvasPosition.x, data.canvasPosition.y, 0});
    const platform::Vector2 point{local.x, local.y};
    for (const HyperlinkInfo& info : m_HrefInfos)
        for (const platform::Rect& box : info.boxes)
            if (box.Contains(point)) {
                const std::string name = info.name;  // a listener may change the text
                m_OnHrefClick.Invoke(name);
                // Leaves at once: a listener that changed the text has rebuilt m_HrefInfos, and
                // the loops must not go on over it.
                return;
            }
}

void RichText::OnHyperlinkTextInfo(const std::string& info) {
    if (info == "terms" || info == "privacy") {
        LinkOpener::Open(AddressFor(info));
        return;
    }
    platform::Log::Info("href:" + info);
}

const std::string& RichText::AddressFor(const std::string& linkName) const {
    // Static because the method returns a reference, which must stay valid after the call.
    static const std::string none;
    if (linkName == "terms") return termsUrl;
    if (linkName == "privacy") return privacyUrl;
    return none;
}
