#pragma once
// Component types by their template name, so authored templates and scenes can name the
// components they carry. Each component's .cpp registers itself with TS_REGISTER_COMPONENT
// at static initialisation. Nothing else refers to most of those files, so a program must
// link the game library whole (tilestack_link_game in CMakeLists.txt), or the linker drops
// them; a template naming a type that is not registered is reported with the list of the
// types that are (KnownTypes), which shows at once when a whole program's worth is missing.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace platform {

class ComponentRegistry {
public:
    using Factory = std::unique_ptr<Component> (*)();
    static bool Register(std::string_view typeName, Factory factory);
    static std::unique_ptr<Component> Create(std::string_view typeName);
    static bool Has(std::string_view typeName);
    static std::vector<std::string> Names();
    // The registered names for an error message: "A, B, C", or a note that there are none.
    static std::string KnownTypes();
};

}  // namespace platform

// Inside a component class: its template name.
#define TS_COMPONENT(Type)                                    \
public:                                                       \
    [[maybe_unused]] static constexpr const char* kTypeName = #Type; \
    const char* TypeName() const override { return #Type; }   \
                                                              \
private:

#define TS_CONCAT_INNER(a, b) a##b
#define TS_CONCAT(a, b) TS_CONCAT_INNER(a, b)
// In the component's .cpp, at namespace scope where `Type` is visible.
#define TS_REGISTER_COMPONENT(Type)                                                         \
    static const bool TS_CONCAT(ts_registered_, __COUNTER__) =                              \
        ::platform::ComponentRegistry::Register(                                            \
            #Type, []() -> std::unique_ptr<::platform::Component> { return std::make_unique<Type>(); })
