// Compiles a pattern once and then walks a subject from left to right, turning each PCRE2 result
// into byte offsets. FindAll drives the search: ReadMatch copies the offsets out of match data
// that the next search overwrites, and the match just stored decides where that search starts. The
// code unit width must be defined before pcre2.h is included, because the header picks its
// function names by it.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "platform/core/Regex.h"

#include <pcre2.h>

#include <stdexcept>
#include <string>

#include "platform/core/Log.h"

namespace platform {
namespace {

using MatchData = std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)>;

std::string ErrorText(int code) {
    PCRE2_UCHAR buffer[256];
    pcre2_get_error_message(code, buffer, sizeof buffer);
    return reinterpret_cast<const char*>(buffer);
}

Regex::Match ReadMatch(pcre2_match_data* data, int count) {
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data);
    uint32_t pairs = pcre2_get_ovector_count(data);
    Regex::Match match{ovector[0], ovector[1] - ovector[0], {}};
    match.groups.reserve(pairs);
    for (uint32_t i = 0; i < pairs; ++i) {
        // count is one more than the highest group that matched, and a group below it can still be
        // unset. For (a)|(b)|(c) on "b" count is 3: group 1 is unset, group 2 matched and group 3
        // lies past the count.
        bool matched = static_cast<int>(i) < count && ovector[2 * i] != PCRE2_UNSET;
        if (matched) match.groups.push_back({ovector[2 * i], ovector[2 * i + 1] - ovector[2 * i], true});
        else match.groups.push_back({0, 0, false});
    }
    return match;
}

// After an empty match the search must move on by one whole character.
size_t NextStart(std::string_view subject, size_t at) {
    // From a two-byte character at 0 the next start is 2, past its continuation byte. At the end
    // of the subject the result is size + 1, which ends the loop in FindAll.
    ++at;
    while (at < subject.size() && (static_cast<unsigned char>(subject[at]) & 0xC0) == 0x80) ++at;
    return at;
}

}  // namespace

Regex::Regex(std::string_view pattern, bool dotAll) {
    uint32_t options = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | (dotAll ? PCRE2_DOTALL : 0u);
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), options, &error,
                                     &offset, nullptr);
    if (code == nullptr)
        throw std::invalid_argument("bad regular expression \"" + std::string(pattern) + "\" at " +
                                    std::to_string(offset) + ": " + ErrorText(error));
    pcre2_jit_compile(code, PCRE2_JIT_COMPLETE);  // optional speed-up; the interpreter is the fallback
    code_ = std::shared_ptr<void>(code, [](void* p) { pcre2_code_free(static_cast<pcre2_code*>(p)); });
}

std::vector<Regex::Match> Regex::FindAll(std::string_view subject) const {
    std::vector<Match> matches;
    if (!code_) return matches;
    auto* code = static_cast<pcre2_code*>(code_.get());
    MatchData data(pcre2_match_data_create_from_pattern(code, nullptr), &pcre2_match_data_free);
    auto* text = reinterpret_cast<PCRE2_SPTR>(subject.data());
    size_t at = 0;
    // The end itself is a valid start, so a pattern that can match nothing also matches there and
    // in an empty subject.
    while (at <= subject.size()) {
        int count = pcre2_match(code, text, subject.size(), at, 0, data.get(), nullptr);
        if (count == PCRE2_ERROR_NOMATCH) break;
        if (count < 0) {
            Log::Error("regular expression search stopped: " + ErrorText(count));
            break;
        }
        matches.push_back(ReadMatch(data.get(), count));
        const Match& last = matches.back();
        at = last.length == 0 ? NextStart(subject, last.start) : last.start + last.length;
    }
    return matches;
}

}  // namespace platform
