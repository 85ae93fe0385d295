/*
 * Walks the text from left to right with recursive calls and builds the JsonValue tree in the same
 * pass. ParseValue looks at the next byte and picks the parse method for it, and ParseObject and
 * ParseArray call back into ParseValue for what they hold. All of them share at_: a value's parser
 * is entered with at_ on its first byte and leaves it just past the last. The first error ends the
 * parse through Fail, which throws, so no partial tree is returned.
 */
#include "platform/data/JsonValueParser.h"
#include "platform/core/CharConv.h"

#include <charconv>

#include "platform/data/JsonError.h"
#include "platform/core/Utf8.h"

namespace platform {
namespace {

// Deep enough for any authored file, shallow enough that a hostile one cannot exhaust the stack.
constexpr int kMaxDepth = 256;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

JsonValue JsonValueParser::ParseDocument() {
    SkipSpace();
    JsonValue v = ParseValue(0);
    SkipSpace();
    if (!AtEnd()) Fail("unexpected text after the end of the document");
    return v;
}

void JsonValueParser::Fail(std::string_view what) const {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < at_ && i < text_.size(); ++i) {
        if (text_[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    throw JsonError("line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + std::string(what));
}

void JsonValueParser::SkipSpace() {
    while (!AtEnd() && (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t')) ++at_;
}

// depth is the number of containers around this value, 0 for the top one. A number inside 256
// nested arrays still parses; inside 257 it fails.
JsonValue JsonValueParser::ParseValue(int depth) {
    if (depth > kMaxDepth) Fail("nested too deeply");
    switch (Peek()) {
        case '{': return ParseObject(depth + 1);
        case '[': return ParseArray(depth + 1);
        case '"': return JsonValue::String(ParseString());
        case 't': ExpectWord("true"); return JsonValue::Bool(true);
        case 'f': ExpectWord("false"); return JsonValue::Bool(false);
        case 'n': ExpectWord("null"); return JsonValue();
        default:
            // At the end of the text Peek() gives '\0', which matches no case, so running out of
            // text also lands here and gets its own message.
            if (Peek() == '-' || IsDigit(Peek())) return ParseNumber();
            Fail(AtEnd() ? "unexpected end of text, expected a value" : "expected a value");
    }
}

// Compares before moving, so an error points at the word's first letter. Text left after the word,
// as in "truex", is not looked at here; the caller stumbles over the "x" when it expects a comma,
// a bracket or the end.
void JsonValueParser::ExpectWord(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) Fail("expected a value");
    at_ += word.size();
}

JsonValue JsonValueParser::ParseObject(int depth) {
    JsonValue object = JsonValue::Object();
    ++at_;
    SkipSpace();
    if (Peek() == '}') {
        ++at_;
        return object;
    }
    // The empty object was dealt with above, so each round must find a member. After a comma
    // another name is required, which is why {"a":1,} fails at the closing brace.
    for (;;) {
        SkipSpace();
        if (Peek() != '"') Fail("expected a member name in quotes");
        std::string key = ParseString();
        SkipSpace();
        if (Peek() != ':') Fail("expected ':' after the member name");
        ++at_;
        SkipSpace();
        // Set() would let a repeated name replace the first silently; authored data keeps both.
        object.members_.push_back({std::move(key), ParseValue(depth)});
        SkipSpace();
        if (Peek() == ',') {
            ++at_;
            continue;
        }
        if (Peek() == '}') {
            ++at_;
            return object;
        }
        Fail("expected ',' or '}'");
    }
}

JsonValue JsonValueParser::ParseArray(int depth) {
    JsonValue array = JsonValue::Array();
    ++at_;
    SkipSpace();
    if (Peek() == ']') {
        ++at_;
        return array;
    }
    // As with objects, a comma promises another element: in [1,] ParseValue meets the ']' and
    // fails.
    for (;;) {
        SkipSpace();
        array.items_.push_back(ParseValue(depth));
        SkipSpace();
        if (Peek() == ',') {
            ++at_;
            continue;
        }
        if (Peek() == ']') {
            ++at_;
            return array;
        }
        Fail("expected ',' or ']'");
    }
}

// Checks the spelling against JSON's grammar first and converts afterwards, so forms such as "+1",
// ".5" or "1." are refused whatever the conversion would accept.
JsonValue JsonValueParser::ParseNumber() {
    size_t start = at_;
    if (Peek() == '-') ++at_;
    // A leading zero stands alone. "012" ends the number after the 0, and the caller then rejects
    // the "1".
    if (Peek() == '0') {
        ++at_;
    } else if (IsDigit(Peek())) {
        while (IsDigit(Peek())) ++at_;
    } else {
        Fail("expected a digit");
    }
    if (Peek() == '.') {
        ++at_;
        if (!IsDigit(Peek())) Fail("expected a digit after '.'");
        while (IsDigit(Peek())) ++at_;
    }
    if (Peek() == 'e' || Peek() == 'E') {
        ++at_;
        if (Peek() == '+' || Peek() == '-') ++at_;
        if (!IsDigit(Peek())) Fail("expected a digit in the exponent");
        while (IsDigit(Peek())) ++at_;
    }
    JsonValue v;
    v.type_ = JsonValue::Type::Number;
    v.text_.assign(text_.substr(start, at_ - start));
    auto [end, error] = charconv::FromChars(v.text_.data(), v.text_.data() + v.text_.size(), v.number_);
    if (error != std::errc() || end != v.text_.data() + v.text_.size()) {
        // at_ is already past the number; going back makes the error point at its first character.
        at_ = start;
        Fail("number out of range");
    }
    return v;
}

std::string JsonValueParser::ParseString() {
    ++at_;  // the opening quote
    std::string out;
    for (;;) {
        if (AtEnd()) Fail("unterminated string");
        char c = text_[at_];
        if (c == '"') {
            ++at_;
            return out;
        }
        // The cast matters where char is signed: bytes of 0x80 and up would be negative and be
        // taken for control characters.
        if (static_cast<unsigned char>(c) < 0x20) Fail("control character in a string");
        if (c == '\\') {
            ParseEscape(out);
        } else {
            out.push_back(c);
            ++at_;
        }
    }
}

// Entered with at_ on the backslash; appends the decoded character to `out` and leaves at_ after
// the whole escape.
void JsonValueParser::ParseEscape(std::string& out) {
    ++at_;
    char c = Peek();
    ++at_;
    switch (c) {
        case '"': out.push_back('"'); return;
        case '\\': out.push_back('\\'); return;
        case '/': out.push_back('/'); return;
        case 'b': out.push_back('\b'); return;
        case 'f': out.push_back('\f'); return;
        case 'n': out.push_back('\n'); return;
        case 'r': out.push_back('\r'); return;
        case 't': out.push_back('\t'); return;
        case 'u': break;
        // Steps back onto the offending letter, or onto the end when the text stops after the
        // backslash, so that the reported column fits.
        default: --at_; Fail("unknown escape in a string");
    }
    char32_t code = ParseHex4();
    // A pair of UTF-16 surrogates spells one character past U+FFFF; a lone one is U+FFFD.
    if (code >= 0xD800 && code <= 0xDBFF && text_.substr(at_, 2) == "\\u") {
        size_t back = at_;
        at_ += 2;
        char32_t low = ParseHex4();
        if (low >= 0xDC00 && low <= 0xDFFF) code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        else at_ = back;
    }
    AppendUtf8(out, code);
}

// Takes exactly four digits, the highest first, so "00e9" gives 0xE9 and a fifth digit is ordinary
// text. at_ moves with each digit, which puts an error on the first bad one.
unsigned JsonValueParser::ParseHex4() {
    unsigned v = 0;
    for (int i = 0; i < 4; ++i, ++at_) {
        char c = Peek();
        v <<= 4;
        if (c >= '0' && c <= '9') v |= static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f') v |= static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F') v |= static_cast<unsigned>(c - 'A' + 10);
        else Fail("expected four hex digits after \\u");
    }
    return v;
}

}  // namespace platform
