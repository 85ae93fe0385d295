#pragma once
// Hands an address to the desktop's browser. The address travels as one argv entry of a
// detached process, never through a shell, so nothing inside it can run as a command.
// Kept apart from the SDL backend so the headless backend can record instead of launching.
#include <string>

namespace platform {

class Browser {
public:
    // Starts `xdg-open url`; false (with a logged error) when it could not be started.
    static bool Open(const std::string& url);
    // Starts `program argument` detached from us; false when the program could not be run.
    // The launching child is reaped before returning and the program is adopted by init,
    // so no zombie is left behind whatever it does and however long it runs.
    static bool Launch(const std::string& program, const std::string& argument);
};

}  // namespace platform
