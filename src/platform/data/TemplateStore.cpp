/*
 * Turns JSON text into trees of TemplateNode, keeps them by path, and builds GameObjects from
 * them. Load looks in docs_ first and reads and parses the file if nothing is there; Build walks a
 * node and comes back to Load when the node refers to another template. Creation hooks are left
 * out of Build: Instantiate and BuildScene run them once the objects stand. Problems are logged,
 * and a bad component or child is skipped while the rest of its node is kept.
 */
#include "platform/data/TemplateStore.h"

#include <simdjson.h>

#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/data/Files.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace platform {

// One parsed file: the parser owns the memory the authored fields point into.
struct TemplateStore::Document {
    // Declared before root, so it is destroyed after the nodes whose fields point into it.
    simdjson::dom::parser parser;
    TemplateNode root;
};

// Defined here, where Document is complete, because docs_ owns Documents through unique_ptr and
// has to be able to delete them.
TemplateStore::TemplateStore() = default;
TemplateStore::~TemplateStore() = default;

namespace {
constexpr int kMaxDepth = 32;

void ParseNode(const simdjson::dom::element& e, TemplateNode& node, const std::string& file,
               const std::string& path) {
    AuthoredFields f(e, file, path);
    node.name = f.GetString("name", "");
    node.active = f.GetBool("active", true);
    node.position = f.GetVector3("position", {});
    simdjson::dom::element scale;
    // simdjson's get returns an error code, so !get means the value was there. A single number
    // scales x and y and leaves z at 1: 2 becomes {2, 2, 1}.
    if (!e["scale"].get(scale) && (scale.is_double() || scale.is_int64())) {
        const float s = f.GetFloat("scale", 1);
        node.scale = {s, s, 1};
    } else {
        node.scale = f.GetVector3("scale", {1, 1, 1});
        // A scale of two numbers leaves depth alone as well: [2, 3] ends as {2, 3, 1}.
        if (f.GetFloats("scale").size() == 2) node.scale.z = 1;
    }
    node.rotation = f.GetFloat("rotation", 0);
    node.size = f.GetVector2("size", {});
    node.anchor = f.GetVector2("anchor", {});
    node.templateRef = f.GetString("template", "");
    for (const AuthoredFields& c : f.GetObjects("components")) {
        std::string type = c.GetString("type", "");
        if (type.empty() || !ComponentRegistry::Has(type)) {
            Log::Error(file + ": " + c.path() + ".type: unknown component type \"" + type +
                       "\"; skipped. Registered types: " + ComponentRegistry::KnownTypes());
            continue;
        }
        node.components.push_back({std::move(type), c});
    }
    simdjson::dom::array children;
    if (!e["children"].get(children)) {
        size_t i = 0;
        for (auto child : children) {
            // The index goes up for skipped entries too, so the path in a message, such as
            // .children[0].children[2], matches the place in the file.
            std::string p = path + ".children[" + std::to_string(i++) + "]";
            if (!child.is_object()) {
                Log::Error(file + ": " + p + ": expected an object");
                continue;
            }
            node.children.emplace_back();
            ParseNode(child, node.children.back(), file, p);
        }
    }
}
}  // namespace

// `path` is the key in docs_ and `file` serves for messages. Failures return before anything is
// stored, so a later Load of that path tries again.
const TemplateNode* TemplateStore::Parse(std::string_view path, std::string_view json, const std::string& file) {
    auto doc = std::make_unique<Document>();
    simdjson::dom::element root;
    // The padded copy may go at the end of this line: the parsed elements live in the parser's own
    // buffers, and the parser stays in `doc`.
    auto err = doc->parser.parse(simdjson::padded_string(json)).get(root);
    if (err) {
        Log::Error(file + ": not valid JSON: " + simdjson::error_message(err));
        return nullptr;
    }
    if (!root.is_object()) {
        Log::Error(file + ": expected an object at the top");
        return nullptr;
    }
    simdjson::dom::array roots;
    if (!root["roots"].get(roots)) {
        // A scene: its roots become the children of an unnamed container node.
        size_t i = 0;
        for (auto r : roots) {
            std::string p = "roots[" + std::to_string(i++) + "]";
            if (!r.is_object()) {
                Log::Error(file + ": " + p + ": expected an object");
                continue;
            }
            doc->root.children.emplace_back();
            ParseNode(r, doc->root.children.back(), file, p);
        }
    } else {
        ParseNode(root, doc->root, file, "");
    }
    const TemplateNode* node = &doc->root;
    // The Document stays where it is when the unique_ptr moves, so `node` remains valid. Storing
    // under a path already present destroys the earlier Document and the nodes handed out from it.
    docs_[std::string(path)] = std::move(doc);
    return node;
}

const TemplateNode* TemplateStore::Load(std::string_view path) {
    if (auto it = docs_.find(path); it != docs_.end()) return &it->second->root;
    const std::filesystem::path file = root_ / (std::string(path) + ".json");
    std::string text;
    try {
        text = Files::ReadAll(file);
    } catch (const std::exception& e) {
        Log::Error("template \"" + std::string(path) + "\" not found at " + file.string() + ": " + e.what());
        return nullptr;
    }
    return Parse(path, text, file.string());
}

// Parses without looking in docs_ first and replaces what was there. Later loads of this path,
// template references included, then get this text and not the disk file.
const TemplateNode* TemplateStore::LoadFromText(std::string_view path, std::string_view json) {
    return Parse(path, json, std::string(path));
}

// depth grows with each child and with each template reference, so a template that refers to
// itself ends at the limit instead of recursing without end. A null result from a reference is
// passed up; a child that fails is left out and its parent stays.
GameObject* TemplateStore::Build(const TemplateNode& node, GameObject* parent, int depth) {
    if (depth > kMaxDepth) {
        Log::Error("template nesting deeper than " + std::to_string(kMaxDepth) + " at \"" + node.name + "\"");
        return nullptr;
    }
    GameObject* go = nullptr;
    if (!node.templateRef.empty()) {
        const TemplateNode* inner = Load(node.templateRef);
        if (!inner) return nullptr;
        // The referenced template supplies the components and children; any listed on the
        // referring node are not built.
        go = Build(*inner, parent, depth + 1);
        if (!go) return nullptr;
        if (!node.name.empty()) go->name = node.name;
    } else {
        go = GameObject::Create(node.name, parent);
        for (const auto& spec : node.components) {
            std::unique_ptr<Component> c = ComponentRegistry::Create(spec.type);
            if (!c) continue;
            // Ownership goes to the object, and the raw pointer is kept to set the authored
            // fields. They are in place before the callers run the creation hooks.
            Component* raw = go->AttachSilently(std::move(c));
            raw->ApplyAuthored(spec.fields);
        }
        for (const TemplateNode& child : node.children) Build(child, go, depth + 1);
    }
    // For a reference this runs a second time on the same object. The referring node's position,
    // scale and rotation replace the template's, defaults included, while a size or anchor of zero
    // counts as not given and leaves the template's value.
    Transform& t = go->transform();
    t.localPosition = node.position;
    t.localScale = node.scale;
    t.localRotation = node.rotation;
    if (node.size.x != 0 || node.size.y != 0 || node.templateRef.empty()) t.size = node.size;
    if (node.anchor.x != 0 || node.anchor.y != 0 || node.templateRef.empty()) t.anchor = node.anchor;
    // A reference can switch the template's object off but not on: an active node leaves
    // activeSelf_ as the template set it.
    if (!node.active) {
        go->activeSelf_ = false;
        TreeVersion::Bump();
    }
    return go;
}

GameObject* TemplateStore::Instantiate(const TemplateNode& node, GameObject* parent, std::optional<Vector3> position) {
    GameObject* go = Build(node, parent, 0);
    if (!go) return nullptr;
    // Set before the hooks run, so they already see the requested position.
    if (position) go->transform().SetPosition(*position);
    go->RunCreationHooks();
    return go;
}

bool TemplateStore::BuildScene(const std::string& sceneName) {
    const TemplateNode* scene = Load("Scenes/" + sceneName);
    if (!scene) return false;
    // All roots are built before the first hook runs, so a hook can rely on the other roots being
    // there. A root that cannot be built is left out, and the result is still true.
    std::vector<GameObject*> built;
    for (const TemplateNode& root : scene->children)
        if (GameObject* go = Build(root, nullptr, 0)) built.push_back(go);
    // A hook may destroy a root that is still waiting its turn, hence the check.
    for (GameObject* go : built)
        if (go->IsAlive()) go->RunCreationHooks();
    return true;
}

}  // namespace platform
