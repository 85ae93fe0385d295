/*
 * Walks a JSON text once from front to back with simdjson and hands out its values by type; a
 * syntax error or a wrong type ends in a JsonError naming the place. BeginDocument makes the
 * top-level value the current one, NextMember and NextElement move it on, and the Read and Begin
 * methods take it. Each open object or array has a frame on a stack, which drives the iteration
 * and also supplies the field path. The parser only goes forward, so a value has to be read before
 * the next move.
 */
#include "platform/data/JsonReader.h"
#include "platform/core/CharConv.h"

#include <simdjson.h>

#include <charconv>
#include <vector>

namespace platform {
namespace od = simdjson::ondemand;

namespace {

// One open object or array, with where in it the reader is, for the field path.
struct Frame {
    bool isObject = true;
    // Stays false until the first NextMember or NextElement. Until then there is no key or index
    // to show in a path, and the iterator must not be advanced.
    bool started = false;
    od::object_iterator member, memberEnd;
    od::array_iterator element, elementEnd;
    std::string_view key;
    size_t index = 0;
};

// Strips the white space JSON allows between tokens, which simdjson leaves at the end of a raw
// token.
std::string_view TrimRight(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\n' || s.back() == '\r' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

const char* TypeName(od::json_type type) {
    switch (type) {
        case od::json_type::array: return "an array";
        case od::json_type::object: return "an object";
        case od::json_type::number: return "a number";
        case od::json_type::string: return "a string";
        case od::json_type::boolean: return "true or false";
        case od::json_type::null: return "null";
    }
    return "a value";
}

}  // namespace

// The parser, the document and the current value all refer to the input bytes. The copying
// constructor keeps those in `text`; the padded one leaves `text` empty, so the caller's buffer
// has to outlive the reader.
struct JsonReader::Impl {
    simdjson::padded_string text;
    od::parser parser;
    od::document document;
    od::value current;
    std::vector<Frame> frames;

    // Joins the frames from outermost to innermost. An object at key "levels", an array at index 3
    // and an object at key "tileID" give "levels[3].tileID": a dot goes before a key unless it
    // comes first, and never before an index.
    std::string Path() const {
        std::string path;
        for (const Frame& f : frames) {
            if (!f.started) continue;
            if (f.isObject) {
                if (!path.empty()) path.push_back('.');
                path.append(f.key);
            } else {
                path += "[" + std::to_string(f.index) + "]";
            }
        }
        return path;
    }
};

JsonReader::JsonReader(std::string_view text) : impl_(std::make_unique<Impl>()) {
    // simdjson reads in blocks that may run past the last byte, so the text is copied into a
    // buffer with spare room behind it.
    impl_->text = simdjson::padded_string(text.data(), text.size());
    if (auto error = impl_->parser.iterate(impl_->text).get(impl_->document))
        Fail(std::string("invalid JSON: ") + simdjson::error_message(error));
}

// The padded constructor promises simdjson kPadding readable bytes after the text; a smaller
// constant than the library needs must not build.
static_assert(PaddedText::kPadding >= simdjson::SIMDJSON_PADDING);

JsonReader::JsonReader(std::string_view text, Padded) : impl_(std::make_unique<Impl>()) {
    const simdjson::padded_string_view view(text.data(), text.size(), text.size() + PaddedText::kPadding);
    if (auto error = impl_->parser.iterate(view).get(impl_->document))
        Fail(std::string("invalid JSON: ") + simdjson::error_message(error));
}

JsonReader::~JsonReader() = default;

// Compares the trimmed text without starting a parser: "  null\n" narrows to positions 2 to 6 and
// matches, while empty or blank text narrows to nothing and returns false.
bool JsonReader::IsNullDocument(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
    size_t begin = 0, end = text.size();
    while (begin < end && isSpace(text[begin])) ++begin;
    while (end > begin && isSpace(text[end - 1])) --end;
    return text.substr(begin, end - begin) == "null";
}

// With no started frame the path is empty, as in the constructors, and the message begins with
// "document" instead.
void JsonReader::Fail(std::string_view what) const {
    std::string path = impl_->Path();
    throw JsonError((path.empty() ? std::string("document") : path) + ": " + std::string(what));
}

void JsonReader::BeginDocument() {
    // simdjson gives out a document as a value only when it is an object or an array, so a bare
    // number or string at the top level fails here.
    if (impl_->document.get_value().get(impl_->current)) Fail("expected an object or an array");
}

void JsonReader::EndDocument() {
    // Once the whole value has been consumed, the position is out of bounds only if no token is
    // left. For `{"a":1} x` it still points at the x.
    auto location = impl_->document.current_location();
    if (location.error() != simdjson::OUT_OF_BOUNDS) Fail("unexpected text after the end of the document");
}

// Names the type actually found, which is what a designer needs to fix the file.
[[noreturn]] static void FailExpected(const JsonReader& reader, od::value& value, std::string_view expected) {
    od::json_type type{};
    std::string what = "expected " + std::string(expected);
    if (!value.type().get(type)) what += ", found " + std::string(TypeName(type));
    reader.Fail(what);
}

// Two range checks: simdjson rejects what does not fit 64 bits, then the caller's limits apply.
// For an 8-bit unsigned field, 300 parses and is then refused as above 255.
int64_t JsonReader::ReadInteger(int64_t min, int64_t max) {
    int64_t v = 0;
    auto error = impl_->current.get_int64().get(v);
    if (error == simdjson::NUMBER_OUT_OF_RANGE) Fail("integer out of range");
    if (error) FailExpected(*this, impl_->current, "an integer");
    if (v < min || v > max) Fail("integer " + std::to_string(v) + " out of range");
    return v;
}

bool JsonReader::ReadBool() {
    bool v = false;
    if (impl_->current.get_bool().get(v)) FailExpected(*this, impl_->current, "true or false");
    return v;
}

// The double that simdjson makes is rounded a second time on the way to float, which can
// land one step off; the number's own digits parsed as a float cannot.
float JsonReader::ReadFloat() {
    std::string_view token = ReadNumberText();
    float v = 0;
    auto [end, error] = platform::charconv::FromChars(token.data(), token.data() + token.size(), v);
    if (error == std::errc::result_out_of_range) Fail("number out of the range of a float");
    if (error != std::errc() || end != token.data() + token.size()) Fail("expected a number");
    return v;
}

std::string_view JsonReader::ReadNumberText() {
    od::json_type type{};
    if (impl_->current.type().get(type) || type != od::json_type::number) FailExpected(*this, impl_->current, "a number");
    // Taken before get_double below, which consumes the value. The raw token runs up to the next
    // one, so `12 ,` yields "12 " and is trimmed to "12".
    std::string_view token = TrimRight(impl_->current.raw_json_token());
    // The converted number is thrown away; the call is there to check the number's syntax and to
    // move past it.
    double check = 0;
    if (impl_->current.get_double().get(check)) Fail("expected a number");
    return token;
}

double JsonReader::ReadDouble() {
    double v = 0;
    if (impl_->current.get_double().get(v)) FailExpected(*this, impl_->current, "a number");
    return v;
}

bool JsonReader::ReadString(std::string& out) {
    od::json_type type{};
    if (!impl_->current.type().get(type) && type == od::json_type::null) return false;
    std::string_view v;
    if (auto error = impl_->current.get_string().get(v)) {
        // The type is judged from the first character, so a string can still fail on its content,
        // such as a bad escape. That gets its own message, as "expected a string, found a string"
        // would help nobody.
        if (type == od::json_type::string) Fail(std::string("invalid string: ") + simdjson::error_message(error));
        FailExpected(*this, impl_->current, "a string");
    }
    out.assign(v);
    return true;
}

bool JsonReader::BeginObject() {
    od::json_type type{};
    if (!impl_->current.type().get(type) && type == od::json_type::null) return false;
    od::object object;
    if (impl_->current.get_object().get(object)) FailExpected(*this, impl_->current, "an object");
    Frame frame;
    frame.isObject = true;
    // The frame is pushed only after both iterators are obtained, so a failure here is reported
    // under the parent's path.
    if (object.begin().get(frame.member) || object.end().get(frame.memberEnd)) Fail("invalid JSON object");
    impl_->frames.push_back(frame);
    return true;
}

// Has to be called until it returns false, since that is what pops the frame and makes the parent
// innermost again.
bool JsonReader::NextMember(std::string_view& key) {
    Frame& frame = impl_->frames.back();
    // Advancing also skips whatever the caller left unread of the previous member, which is how
    // unknown members are passed over.
    if (frame.started) ++frame.member;
    frame.started = true;
    if (!(frame.member != frame.memberEnd)) {
        impl_->frames.pop_back();
        return false;
    }
    od::field field;
    if (auto error = (*frame.member).get(field)) Fail(std::string("invalid JSON: ") + simdjson::error_message(error));
    if (auto error = field.unescaped_key().get(key)) Fail(std::string("invalid JSON: ") + simdjson::error_message(error));
    // Stored before the value is read, so that an error inside the value names this member.
    frame.key = key;
    impl_->current = field.value();
    return true;
}

bool JsonReader::BeginArray() {
    od::json_type type{};
    if (!impl_->current.type().get(type) && type == od::json_type::null) return false;
    od::array array;
    if (impl_->current.get_array().get(array)) FailExpected(*this, impl_->current, "an array");
    Frame frame;
    frame.isObject = false;
    if (array.begin().get(frame.element) || array.end().get(frame.elementEnd)) Fail("invalid JSON array");
    impl_->frames.push_back(frame);
    return true;
}

// Works as NextMember does, with the index counting from 0: the first call leaves it there and
// each later one adds 1.
bool JsonReader::NextElement() {
    Frame& frame = impl_->frames.back();
    if (frame.started) {
        ++frame.element;
        ++frame.index;
    }
    frame.started = true;
    if (!(frame.element != frame.elementEnd)) {
        impl_->frames.pop_back();
        return false;
    }
    if (auto error = (*frame.element).get(impl_->current))
        Fail(std::string("invalid JSON: ") + simdjson::error_message(error));
    return true;
}

void JsonReader::SkipValue() { SkipValue(0); }

void JsonReader::SkipValue(int depth) {
    // Deep enough for any document of ours, shallow enough that a hostile one cannot
    // exhaust the stack.
    constexpr int kMaxDepth = 256;
    // The outermost value has depth 0, so a value inside 256 containers is still read and one
    // inside 257 is refused.
    if (depth > kMaxDepth) Fail("nested too deeply");
    od::json_type type{};
    if (impl_->current.type().get(type)) Fail("expected a value");
    std::string_view key;
    std::string text;
    bool isNull = false;
    switch (type) {
        case od::json_type::object:
            // The result can be ignored: false means null, and the type is already known to be an
            // object.
            BeginObject();
            while (NextMember(key)) SkipValue(depth + 1);
            break;
        case od::json_type::array:
            BeginArray();
            while (NextElement()) SkipValue(depth + 1);
            break;
        case od::json_type::number: ReadNumberText(); break;
        case od::json_type::string: ReadString(text); break;
        case od::json_type::boolean: ReadBool(); break;
        case od::json_type::null:
            // The type alone does not prove the literal is spelled in full, so is_null checks it.
            if (impl_->current.is_null().get(isNull) || !isNull) Fail("expected a value");
            break;
    }
}

// Null or an absent coordinate leaves the old value in place; members with other names are skipped
// by the next NextMember.
void JsonReader::ReadVector3(Vector3& v) {
    if (!BeginObject()) return;
    std::string_view key;
    while (NextMember(key)) {
        if (key == "x") v.x = ReadFloat();
        else if (key == "y") v.y = ReadFloat();
        else if (key == "z") v.z = ReadFloat();
    }
}

}  // namespace platform
