#pragma once
// The base of data assets loaded through DataUtils: plain records (with Reflect) that the
// game may also make at run time. One made at run time is flagged so that nothing saves it
// back over the authored asset on its own.
class DataAsset {
public:
    virtual ~DataAsset() = default;
    // Made or cloned at run time: never shown, saved or unloaded by the platform on its own.
    bool isRuntimeOnly = false;
};
