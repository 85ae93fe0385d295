/*
 * Hands out property ids from one table for the whole process and looks up material parameters by
 * id, giving the caller's default when one was never set.
 */
#include "platform/pictures/Material.h"

#include <map>
#include <vector>

namespace platform {
namespace {
struct PropertyTable {
    // The transparent comparator lets find take a string_view without building a string.
    std::map<std::string, int, std::less<>> ids;
    std::vector<std::string> names;
};
PropertyTable& Properties() {
    static PropertyTable table;
    return table;
}
}  // namespace

int Shader::PropertyToID(std::string_view name) {
    PropertyTable& t = Properties();
    if (auto it = t.ids.find(name); it != t.ids.end()) return it->second;
    // The id is the name's index in names, so entries must never be removed or reordered.
    const int id = static_cast<int>(t.names.size());
    t.names.emplace_back(name);
    t.ids.emplace(std::string(name), id);
    return id;
}

const std::string& Shader::PropertyName(int id) {
    static const std::string none;
    PropertyTable& t = Properties();
    return id >= 0 && id < static_cast<int>(t.names.size()) ? t.names[id] : none;
}

float Material::GetFloat(int id, float def) const {
    auto it = floats_.find(id);
    return it == floats_.end() ? def : it->second;
}

Vector4 Material::GetVector(int id, Vector4 def) const {
    auto it = vectors_.find(id);
    return it == vectors_.end() ? def : it->second;
}

}  // namespace platform
