#pragma once
// Runs a component hook, a routine step or a handler so that an exception escaping it is
// logged with its message and the frame goes on, as game engines do.
#include <exception>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Log.h"

namespace platform {

template <class F>
void GuardHook(const Component& c, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string(c.TypeName()) + "." + hook + ": " + e.what());
    } catch (...) {
        Log::Error(std::string(c.TypeName()) + "." + hook + ": unknown exception");
    }
}

template <class F>
void GuardCall(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + ": " + e.what());
    } catch (...) {
        Log::Error(std::string(what) + ": unknown exception");
    }
}

}  // namespace platform
