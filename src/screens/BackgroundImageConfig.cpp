#include "screens/BackgroundImageConfig.h"

#include "platform/data/Files.h"
#include "platform/data/Json.h"
#include "platform/core/Log.h"

BackgroundImageConfig BackgroundImageConfig::Load(const std::filesystem::path& file) {
    BackgroundImageConfig read;
    try {
        platform::FromJson(platform::Files::ReadAll(file), read);
    } catch (const std::exception& e) {
        platform::Log::Error(file.string() + ": " + e.what() + "; no backgrounds to choose from");
        return {};
    }
    // A cell applies background bgId - 1, so the numbers must run 1, 2, 3 ... in order;
    // the list stops at the first entry that breaks the run.
    BackgroundImageConfig sound;
    for (size_t i = 0; i < read.BgInfoList.size(); ++i) {
        const BackgroundImageInfo& info = read.BgInfoList[i];
        if (info.bgId != static_cast<int32_t>(i) + 1 || info.bgSpriteImage.empty()) {
            platform::Log::Error(file.string() + ": BgInfoList[" + std::to_string(i) + "]: bgId " +
                                 std::to_string(info.bgId) + " should be " + std::to_string(i + 1) +
                                 " with a bgSpriteImage; the list ends before it");
            break;
        }
        sound.BgInfoList.push_back(info);
    }
    return sound;
}
