/*
 * Keeps at most one pending line in static state: posting sets or extends it, and Take() hands it
 * over and empties the slot.
 */
#include "persistence/SaveNotice.h"

void SaveNotice::PostWriteFailed() {
    if (toldWriteFailed_) return;
    toldWriteFailed_ = true;
    Post("Progress could not be saved: the disk may be full or read-only.");
}

void SaveNotice::PostKeptAside(const std::string& what) {
    Post("Your " + what + " was damaged; it was kept aside and play goes on.");
}

void SaveNotice::Post(std::string line) {
    // Two at once: both are shown as one line, so neither is lost.
    if (pending_) *pending_ += " " + line;
    else pending_ = std::move(line);
}

std::optional<std::string> SaveNotice::Take() {
    std::optional<std::string> line = std::move(pending_);
    // A moved-from optional still holds a value, so without this the next Take() would hand out a
    // line again.
    pending_.reset();
    return line;
}

void SaveNotice::Reset() {
    pending_.reset();
    toldWriteFailed_ = false;
}
