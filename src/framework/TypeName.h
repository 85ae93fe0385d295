#pragma once
// The full name of a class as the game prints it ("GameLogic", "screens::Foo" becomes
// "screens.Foo"), for singleton object names.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

template <class T>
std::string FullTypeName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                     std::free);
    const std::string name = status == 0 && demangled ? demangled.get() : typeid(T).name();
    // Built into a new string rather than replaced in place: GCC 12 at -O3 reads the in-place
    // replace as an overlapping copy (-Wrestrict) and would stop a warnings-as-errors build.
    std::string dotted;
    dotted.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "::") == 0) {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}
