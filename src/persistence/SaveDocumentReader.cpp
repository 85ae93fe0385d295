#include "persistence/SaveDocumentReader.h"

#include <algorithm>
#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "platform/Json.h"
#include "platform/Threads.h"

namespace {

constexpr std::string_view kHead = "{\"playerCompleteLevel\":[";
constexpr std::string_view kTail = "]}";
// Below this many records a single reader is quicker than starting threads.
constexpr size_t kLevelsWorthSlicing = 16;
constexpr size_t kMostThreads = 8;

struct LevelSlice {
    std::vector<LevelInfoToSave> playerCompleteLevel;
    template <class V>
    void Reflect(V& v) {
        v("playerCompleteLevel", playerCompleteLevel);
    }
};

}  // namespace

bool SaveDocumentReader::SplitLevels(std::string_view json, std::vector<std::string_view>& levels) {
    if (json.size() < kHead.size() + kTail.size() || json.substr(0, kHead.size()) != kHead ||
        json.substr(json.size() - kTail.size()) != kTail)
        return false;
    const std::string_view body = json.substr(kHead.size(), json.size() - kHead.size() - kTail.size());
    int depth = 0;
    bool inString = false;
    size_t start = 0;
    for (size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '{' || c == '[') ++depth;
        else if (c == '}' || c == ']') {
            if (--depth < 0) return false;
        } else if (c == ',' && depth == 0) {
            levels.push_back(body.substr(start, i - start));
            start = i + 1;
        }
    }
    if (depth != 0 || inString) return false;
    if (start < body.size()) levels.push_back(body.substr(start));
    else if (!levels.empty()) return false;  // a trailing comma: let the reader report it
    return true;
}

bool SaveDocumentReader::ReadInSlices(const std::vector<std::string_view>& levels, Save& save) {
    const size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMostThreads);
    const size_t per = (levels.size() + threads - 1) / threads;
    std::vector<LevelSlice> slices((levels.size() + per - 1) / per);
    std::vector<char> failed(slices.size(), 0);
    std::vector<std::thread> workers;
    for (size_t s = 0; s < slices.size(); ++s) {
        workers.emplace_back([&, s] {
            const size_t from = s * per, to = std::min(levels.size(), from + per);
            // The slice is the records' own text between the brackets, commas included.
            const char* begin = levels[from].data();
            const char* end = levels[to - 1].data() + levels[to - 1].size();
            std::string text;
            text.reserve(static_cast<size_t>(end - begin) + kHead.size() + kTail.size());
            text.append(kHead).append(begin, end).append(kTail);
            try {
                platform::FromJson(text, slices[s]);
                failed[s] = slices[s].playerCompleteLevel.size() != to - from;
            } catch (const std::exception&) {
                failed[s] = 1;
            }
        });
    }
    for (std::thread& w : workers) w.join();
    if (std::find(failed.begin(), failed.end(), 1) != failed.end()) return false;
    save.playerCompleteLevel.reserve(levels.size());
    for (LevelSlice& slice : slices)
        for (LevelInfoToSave& level : slice.playerCompleteLevel) save.playerCompleteLevel.push_back(std::move(level));
    return true;
}

std::optional<Save> SaveDocumentReader::Read(std::string_view json) {
    std::vector<std::string_view> levels;
    if (platform::kHasThreads && SplitLevels(json, levels) && levels.size() >= kLevelsWorthSlicing) {
        Save save;
        if (ReadInSlices(levels, save)) return save;
    }
    Save save;
    if (!platform::FromJsonOrNull(json, save)) return std::nullopt;
    return save;
}
