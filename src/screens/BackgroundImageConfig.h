#pragma once
// The backgrounds data asset (assets/data/BackgroundImageConfig.json).
#include <filesystem>
#include <vector>

#include "screens/BackgroundImageInfo.h"

class BackgroundImageConfig {
public:
    std::vector<BackgroundImageInfo> BgInfoList;

    template <class V>
    void Reflect(V& v) {
        v("BgInfoList", BgInfoList);
    }

    // Reads the asset; a broken file or entry is logged with the file and field and the
    // entries that cannot be used are dropped, so the picker shows what is sound.
    static BackgroundImageConfig Load(const std::filesystem::path& file);
};
