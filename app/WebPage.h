#pragma once
// The game inside a web page. The browser drives the frames (one call per animation frame,
// none while the page is hidden), the data folder lives in the page's IndexedDB and is
// copied there after every save, and the page's hide handler settles the game's save
// itself, because no frame runs once the page is hidden.
#include <cstdint>
#include <optional>

#include "FrameLoop.h"

namespace WebPage {

// Hands the frames to the browser and returns; main then returns and the page goes on.
// `player` is where a test-only "autoplay" page parameter puts the autoplay player.
void Run(FrameLoop& loop, std::optional<AutoPlayer>& player, uint64_t seed);

}  // namespace WebPage
