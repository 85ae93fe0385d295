/*
 * Keeps one process-wide table from type name to factory function, which registrations fill and
 * lookups by name read.
 */
#include "platform/core/ComponentRegistry.h"

#include <map>

namespace platform {
namespace {
// Built on first use, so registrations from other translation units can run in any order.
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Table() {
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> table;
    return table;
}
}  // namespace

bool ComponentRegistry::Register(std::string_view typeName, Factory factory) {
    // Registering a name twice keeps the later factory.
    Table()[std::string(typeName)] = factory;
    // The constant result lets a static variable's initialiser make the call.
    return true;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) {
    // std::less<> lets find compare the string_view directly, without building a string.
    auto it = Table().find(typeName);
    // An unknown name gives null, so callers must check.
    return it == Table().end() ? nullptr : it->second();
}

bool ComponentRegistry::Has(std::string_view typeName) { return Table().count(typeName) != 0; }

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    // The map iterates in key order, so the names come out sorted.
    for (auto& [name, f] : Table()) out.push_back(name);
    return out;
}

std::string ComponentRegistry::KnownTypes() {
    if (Table().empty()) return "none (the program was not linked with the whole game library)";
    std::string out;
    for (auto& [name, f] : Table()) out += (out.empty() ? "" : ", ") + name;
    return out;
}

}  // namespace platform
