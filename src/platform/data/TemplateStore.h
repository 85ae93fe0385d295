#pragma once
// Authored object trees (templates, also called prefabs) and scenes, stored as JSON under
// the assets folder: the path "Prefabs/Windows/ShopView" is the file
// assets/Prefabs/Windows/ShopView.json. A node names its object, placement, active flag,
// components (by template type name, with authored fields) and children; a node may also
// stand for another whole template ("template": "Prefabs/Tile").
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/AuthoredFields.h"
#include "platform/core/Math.h"

namespace simdjson::dom {
class parser;
class element;
}  // namespace simdjson::dom

namespace platform {

class GameObject;

struct TemplateNode {
    std::string name;
    bool active = true;
    Vector3 position;
    Vector3 scale{1, 1, 1};
    float rotation = 0;
    Vector2 size;
    Vector2 anchor;
    std::string templateRef;  // instantiate this template here instead of components/children
    struct ComponentSpec {
        std::string type;
        AuthoredFields fields;
    };
    std::vector<ComponentSpec> components;
    std::vector<TemplateNode> children;
};

class TemplateStore {
public:
    TemplateStore();
    ~TemplateStore();

    void SetRoot(const std::filesystem::path& assetsFolder) { root_ = assetsFolder; }
    const std::filesystem::path& root() const { return root_; }

    // Parsed once and kept. A missing or broken file is logged with its path and the field,
    // and reads as none (the next call tries again).
    const TemplateNode* Load(std::string_view path);
    // Parses a template from JSON text (tests, tools). `file` names it in errors.
    const TemplateNode* LoadFromText(std::string_view path, std::string_view json);

    // Builds the tree under `parent` (nullptr: a root of the active scene), then runs the
    // creation hooks of the whole tree. `position` overrides the root's authored position.
    GameObject* Instantiate(const TemplateNode& node, GameObject* parent = nullptr,
                            std::optional<Vector3> position = std::nullopt);
    // Loads the scene file assets/Scenes/<name>.json ({"roots": [nodes]}) into the active scene.
    bool BuildScene(const std::string& sceneName);

private:
    struct Document;
    const TemplateNode* Parse(std::string_view path, std::string_view json, const std::string& file);
    GameObject* Build(const TemplateNode& node, GameObject* parent, int depth);

    std::filesystem::path root_;
    std::map<std::string, std::unique_ptr<Document>, std::less<>> docs_;
};

}  // namespace platform
