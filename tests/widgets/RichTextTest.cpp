// Hyperlink text: links rewritten into link-blue runs with their vertex ranges, the boxes the
// laid-out characters cover, clicks through the event system on real text, and the terms
// and privacy pages opened from the addresses authored on the widget.
#include "widgets/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/LogCapture.h"
#include "platform/data/Settings.h"
#include "platform/data/TemplateStore.h"
#include "platform/core/Utf8.h"
#include "platform/ui/UiFixture.h"

using namespace platform;

namespace {

// Fixture that puts rich text on the canvas and finds points to tap. Canvas y grows upwards, so a
// rect's y is its bottom edge and a lower line has a smaller y.
class RichTextTest : public tilestack_test::UiFixture {
protected:
    // The widget sits at the canvas origin at scale 1, so a point inside the text is also its
    // canvas point unless a test moves the widget.
    RichText* Make(const std::string& value, Vector2 size = {600, 200}, int fontSize = 32) {
        RichText* t = Box("rich", canvas, {0, 0}, size)->AddComponent<RichText>();
        t->fontSize = fontSize;
        t->SetText(value);
        return t;
    }
    static Vector2 Centre(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
};

// The opening tag is 17 characters long. Tag characters take vertices too, so the tag shifts a
// link's range by 17 * 4 = 68.
const std::string kTag = "<color=\"#47BEF8\">";

}  // namespace

TEST_F(RichTextTest, LinksAreRewrittenWithTheirVertexRanges) {
    // Both indices are vertex numbers, and end is inclusive: it is the last vertex of the link's
    // last character.
    struct Link {
        int start, end;
        std::string name;
    };
    struct Case {
        std::string in, out;
        std::vector<Link> links;
    };
    // A character has four vertices. In the first case the link starts after 4 + 17 = 21
    // characters, at vertex 84, and its 7 letters end at 84 + 28 - 1 = 111. In the third, the
    // second link comes after 17 + 3 + 8 + 5 + 17 = 50 characters, at 200. Quotes around an
    // address stay in the name, and an unquoted address with a space is not taken as a link.
    const Case cases[] = {
        {"abcd<a href=privacy>Privacy</a>", "abcd" + kTag + "Privacy</color>", {{84, 111, "privacy"}}},
        {"<a href=terms>Terms</a> apply", kTag + "Terms</color> apply", {{68, 87, "terms"}}},
        {"<a href=a>one</a> and <a href=b>two</a>",
         kTag + "one</color> and " + kTag + "two</color>",
         {{68, 79, "a"}, {200, 211, "b"}}},
        // Indices count characters, not bytes.
        {"日本<a href=x>語</a>", "日本" + kTag + "語</color>", {{76, 79, "x"}}},
        {"<a href=n>a\nb</a>", kTag + "a\nb</color>", {{68, 79, "n"}}},
        {"<a href=\"terms\">T</a>", kTag + "T</color>", {{68, 71, "\"terms\""}}},
        {"plain text", "plain text", {}},
        {"<a href=my link>x</a>", "<a href=my link>x</a>", {}},
    };
    for (const Case& c : cases) {
        RichText* t = Make(c.in);
        EXPECT_EQ(t->outputText(), c.out) << c.in;
        EXPECT_EQ(t->text, c.in) << "the authored text stays as written";
        // Stops before the loop below could index past the links found.
        ASSERT_EQ(t->hrefInfos().size(), c.links.size()) << c.in;
        for (size_t k = 0; k < c.links.size(); ++k) {
            EXPECT_EQ(t->hrefInfos()[k].startIndex, c.links[k].start) << c.in;
            EXPECT_EQ(t->hrefInfos()[k].endIndex, c.links[k].end) << c.in;
            EXPECT_EQ(t->hrefInfos()[k].name, c.links[k].name) << c.in;
        }
    }
}

TEST_F(RichTextTest, LinkBoxesCoverTheLaidOutCharacters) {
    RichText* t = Make("Read the <a href=terms>Terms</a> now");
    const auto& mesh = t->mesh();
    // The mesh covers the rewritten text, tags included, with four vertices for each decoded
    // character.
    EXPECT_EQ(mesh.size(), DecodeUtf8(t->outputText()).size() * 4);
    ASSERT_EQ(t->hrefInfos()[0].boxes.size(), 1u);
    const Rect box = t->hrefInfos()[0].boxes[0];
    const RichText::HyperlinkInfo& link = t->hrefInfos()[0];
    EXPECT_FLOAT_EQ(box.x, mesh[static_cast<size_t>(link.startIndex)].position.x);
    // The right edge comes from the vertex before the last. Here the link starts after 9 + 17 = 26
    // characters, at 104, and ends at 123, so the edge is read from vertex 122.
    EXPECT_FLOAT_EQ(box.x + box.width, mesh[static_cast<size_t>(link.endIndex - 1)].position.x);
    EXPECT_GT(box.height, 10);
}

TEST_F(RichTextTest, EmptyLinkKeepsOneZeroBoxAtItsStart) {
    RichText* t = Make("ab<a href=e></a>cd");
    // Called for the layout; the boxes are read after it.
    t->mesh();
    const RichText::HyperlinkInfo& link = t->hrefInfos()[0];
    EXPECT_EQ(link.startIndex, 76);
    // With no letters the inclusive end falls one below the start: (2 + 17) * 4 = 76, and 76 + 0 -
    // 1 = 75. Code walking the range must allow for an end before the start.
    EXPECT_EQ(link.endIndex, 75);
    ASSERT_EQ(link.boxes.size(), 1u);
    EXPECT_EQ(link.boxes[0].width, 0);
    EXPECT_EQ(link.boxes[0].height, 0);
    // Vertex 76 belongs to the closing tag that follows at once, so the box still has a place to
    // stand.
    const Vector3 at = t->mesh()[76].position;
    EXPECT_EQ(link.boxes[0].x, at.x);
    EXPECT_EQ(link.boxes[0].y, at.y);
}

TEST_F(RichTextTest, WrappedLinkHasABoxPerLine) {
    // A width of 260 is too narrow for the sentence, so the link breaks across two lines.
    RichText* t = Make("Please read <a href=privacy>our privacy policy</a>", {260, 300});
    ASSERT_GE(t->lineCount(), 2);
    const auto& boxes = t->hrefInfos()[0].boxes;
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_LT(boxes[1].x, boxes[0].x) << "the second part starts at the left edge";
    // The top of the second box may pass the bottom of the first by less than one unit.
    EXPECT_LT(boxes[1].y + boxes[1].height, boxes[0].y + 1) << "and lies below the first";
}

TEST_F(RichTextTest, LinkPastTheLaidOutVerticesHasNoBoxAndNoClick) {
    RichText* t = Make("ab <a href=a>one</a> <a href=b>two</a>");
    std::vector<UIVertex> cut = t->mesh();
    // Copied before the cut, because the link has no box to aim at afterwards.
    const Rect secondBox = t->hrefInfos()[1].boxes.at(0);
    // The second link starts after 3 + 17 + 3 + 8 + 1 + 17 = 49 characters, at vertex 196. The
    // first link's vertices, 80 to 91, stay whole and keep their box.
    cut.resize(static_cast<size_t>(t->hrefInfos()[1].startIndex));  // as if the text ran out of room there
    t->RefreshLinkBoxes(cut);
    EXPECT_EQ(t->hrefInfos()[0].boxes.size(), 1u);
    EXPECT_TRUE(t->hrefInfos()[1].boxes.empty());
    std::vector<std::string> names;
    t->onHrefClick().AddListener([&names](const std::string& n) { names.push_back(n); });
    PointerEventData click;
    click.canvasPosition = Centre(secondBox);
    // Calls the handler directly at the point where the second link's box used to be.
    t->OnPointerClick(click);
    EXPECT_TRUE(names.empty());
}

TEST_F(RichTextTest, ClickOnTheRealTextRaisesTheLinkUnderThePointer) {
    RichText* t = Make("<a href=first>One</a> and <a href=second>Two</a>", {600, 200}, 40);
    t->mesh();
    const Rect a = t->hrefInfos()[0].boxes.at(0), b = t->hrefInfos()[1].boxes.at(0);
    std::vector<std::string> names;
    t->onHrefClick().AddListener([&names](const std::string& n) { names.push_back(n); });
    LogCapture log;
    // The second link is tapped first, so the order of names shows that it follows the taps and
    // not the text.
    Tap(Centre(b));
    Tap(Centre(a));
    Tap({Centre(a).x, Centre(a).y - 60});  // below the line: no link
    EXPECT_EQ(names, (std::vector<std::string>{"second", "first"}));
    EXPECT_TRUE(log.Has("href:second"));
    EXPECT_TRUE(log.Has("href:first"));
}

TEST_F(RichTextTest, ClickFollowsTheWidgetsPlaceAndScale) {
    RichText* t = Make("<a href=x>Link</a>");
    t->transform().localPosition = {100, -200, 0};
    t->transform().localScale = {2, 2, 1};
    t->mesh();
    const Rect box = t->hrefInfos()[0].boxes.at(0);
    std::vector<std::string> names;
    t->onHrefClick().AddListener([&names](const std::string& n) { names.push_back(n); });
    // Boxes are in the widget's own space, so the tap applies scale and then position. A local
    // point (30, -20) is tapped at (100 + 60, -200 - 40) = (160, -240).
    const Vector2 local = Centre(box);
    LogCapture log;  // the widget's own listener logs the name
    Tap({100 + local.x * 2, -200 + local.y * 2});
    EXPECT_EQ(names, std::vector<std::string>{"x"});
}

TEST_F(RichTextTest, TermsAndPrivacyOpenTheAddressesAuthoredOnTheWidget) {
    engine.templates().LoadFromText("Prefabs/Legal", R"({"name": "legal", "size": [600, 100],
        "components": [{"type": "RichText", "text": "<a href=terms>T</a> <a href=privacy>P</a>",
                        "termsUrl": "https://example.org/terms", "privacyUrl": "https://example.org/privacy"}]})");
    RichText* authored =
        engine.templates().Instantiate(*engine.templates().Load("Prefabs/Legal"), canvas)->GetComponent<RichText>();
    RichText* bare = Make("x");
    // A settings key of the same meaning is not an address source.
    Settings::Shared().Open({});
    Settings::Shared().SetString("Settings.TermsUrl", "https://elsewhere.example/terms");
    LogCapture log;
    // Raises the event directly, so neither layout nor a tap is needed to reach the widget's own
    // listener.
    for (RichText* t : {authored, bare}) {
        t->onHrefClick().Invoke("privacy");
        t->onHrefClick().Invoke("terms");
    }
    EXPECT_EQ(backend.OpenedUrls(), (std::vector<std::string>{"https://example.org/privacy", "https://example.org/terms",
                                                              "", ""}))
        << "nothing authored: an empty address";
    // These two names open an address and log nothing, unlike other link names, which are logged
    // with an href: prefix.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(authored->AddressFor("other"), "");
    // The settings are shared between tests, so they are opened anew after the key was set.
    Settings::Shared().Open({});
}

TEST_F(RichTextTest, OwnHandlingOnlyWhileEnabled) {
    RichText* t = Make("x");
    t->SetEnabled(false);
    t->onHrefClick().Invoke("terms");
    EXPECT_TRUE(backend.OpenedUrls().empty());
    t->SetEnabled(true);
    t->SetEnabled(true);  // enabling twice must not listen twice
    t->onHrefClick().Invoke("terms");
    // The bare widget has no address, so what counts is the number of openings: a second listener
    // would make it two.
    EXPECT_EQ(backend.OpenedUrls().size(), 1u);
}
