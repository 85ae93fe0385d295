#pragma once
// The strict recursive parser behind JsonValue::Parse. It exists beside simdjson because
// authored files want errors by line and column and numbers kept as written, and they are
// small enough that speed does not matter.
#include <string>
#include <string_view>

#include "platform/data/JsonValue.h"

namespace platform {

class JsonValueParser {
public:
    explicit JsonValueParser(std::string_view text) : text_(text) {}
    JsonValue ParseDocument();

private:
    JsonValue ParseValue(int depth);
    JsonValue ParseObject(int depth);
    JsonValue ParseArray(int depth);
    JsonValue ParseNumber();
    std::string ParseString();
    void ParseEscape(std::string& out);
    unsigned ParseHex4();
    void ExpectWord(std::string_view word);
    void SkipSpace();
    bool AtEnd() const { return at_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[at_]; }
    [[noreturn]] void Fail(std::string_view what) const;

    std::string_view text_;
    size_t at_ = 0;
};

}  // namespace platform
