#pragma once
// The colour and bold tags of UI text: <color=#RRGGBB>, <color=#RRGGBBAA> (the value may be
// quoted), </color>, <b>, </b>, nested. A recognised tag stays in the text as markup
// characters (they keep their place in the mesh but draw nothing); anything else that
// looks like a tag, an unknown one or a closing tag with nothing open, is shown as written.
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

struct StyledChar {
    char32_t codepoint = 0;
    bool markup = false;
    bool bold = false;
    Color color;
};

class TextMarkup {
public:
    static std::vector<StyledChar> Parse(const std::u32string& text, bool richText, Color base, bool baseBold);

private:
    struct State {
        std::vector<Color> colours;
        int boldDepth = 0;
    };
    // Length of the tag starting at `at` (applied to the state), or 0 when it is none.
    static size_t ReadTag(const std::u32string& text, size_t at, State& state);
    static bool ParseColourValue(const std::u32string& value, Color& out);
};

}  // namespace platform
