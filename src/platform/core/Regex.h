#pragma once
// A compiled regular expression (PCRE2, UTF-8 mode). Offsets are byte offsets into the
// subject. Subjects that are not valid UTF-8 are searched anyway: the bad bytes simply
// never match. Copies share the compiled pattern, which is read-only while matching.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {

class Regex {
public:
    struct Group {
        size_t start;
        size_t length;
        bool matched;  // false for an optional group that took no part (start and length 0)
    };
    struct Match {
        size_t start;
        size_t length;
        std::vector<Group> groups;  // groups[0] is the whole match
    };

    // Throws std::invalid_argument naming the pattern, the error and its offset.
    Regex(std::string_view pattern, bool dotAll);

    // Every non-overlapping match, left to right.
    std::vector<Match> FindAll(std::string_view subject) const;
    bool Valid() const { return code_ != nullptr; }

private:
    std::shared_ptr<void> code_;  // pcre2_code_8, kept opaque so PCRE2 stays out of this header
};

}  // namespace platform
