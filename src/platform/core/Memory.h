#pragma once
// The process's memory as the system sees it. Reading a save file of many megabytes leaves
// the allocator holding the freed working buffers in its arenas; handing them back keeps a
// phone's memory for what the game still uses.
#include <cstddef>

namespace platform::Memory {

// Returns the allocator's free memory to the system where the C library can (glibc).
void ReturnFreeMemory();
// The resident size of this process in bytes; 0 where it cannot be read.
size_t ResidentBytes();

}  // namespace platform::Memory
