/*
 * Loads named picture recipes from JSON and paints them on request. LoadFile parses a file,
 * ReadAll checks its entries into a separate map, and only a fully accepted file is merged into
 * recipes_, so a failed load changes nothing. Render and SizeOf find a recipe there and hand it to
 * PicturePainter together with Lookup, through which one recipe reaches others in the book by
 * name.
 */
#include "platform/pictures/PictureBook.h"

#include <simdjson.h>

#include "platform/pictures/PicturePainter.h"
#include "platform/pictures/PictureRecipeReader.h"

namespace platform {
namespace {

// The name first, so that every later message can say which picture is at fault.
std::string PeekName(simdjson::dom::object object) {
    // The view points into the parser's memory, so a copy is returned. A missing name and one that
    // is not a string both give an empty string, which ReadAll rejects.
    std::string_view name;
    if (object["name"].get_string().get(name)) return {};
    return std::string(name);
}

bool ReadAll(const std::string& file, simdjson::dom::array list, std::map<std::string, PictureRecipe>& out,
             const std::map<std::string, PictureRecipe>& existing, std::string* error) {
    size_t index = 0;
    for (simdjson::dom::element item : list) {
        PictureRecipe recipe;
        recipe.file = file;
        recipe.where = "pictures[" + std::to_string(index++) + "]";
        simdjson::dom::object object;
        if (item.get_object().get(object)) {
            if (error) *error = file + ": " + recipe.where + ": not an object";
            return false;
        }
        std::string name = PeekName(object);
        if (name.empty()) {
            if (error) *error = file + ": " + recipe.where + ": field 'name': missing";
            return false;
        }
        recipe.where = "picture '" + name + "'";
        if (!PictureRecipeReader::Read(object, recipe, error)) return false;
        // Emoji and picture kinds may leave the size out, since the painter can take it from the
        // glyph size or from the recipe referred to.
        if (recipe.w <= 0 && recipe.kind != "emoji" && recipe.kind != "picture") {
            if (error) *error = file + ": " + recipe.where + ": field 'w': missing size";
            return false;
        }
        // Both sizes or neither: an emoji with w 0 and h 50 passes the check above but is refused
        // here, naming 'w'.
        if ((recipe.w > 0) != (recipe.h > 0)) {
            if (error) *error = file + ": " + recipe.where + ": field '" + (recipe.w > 0 ? "h" : "w") + "': missing size";
            return false;
        }
        // merge leaves behind an entry whose key is already taken, so without the test against the
        // book a repeated name would be dropped silently.
        if (out.count(name) || existing.count(name)) {
            if (error) *error = file + ": " + recipe.where + ": field 'name': the name is used twice";
            return false;
        }
        out.emplace(name, std::move(recipe));
    }
    return true;
}

}  // namespace

bool PictureBook::LoadFile(const std::filesystem::path& jsonFile, std::string* error) {
    const std::string file = jsonFile.string();
    simdjson::padded_string text;
    if (simdjson::padded_string::load(file).get(text)) {
        if (error) *error = file + ": cannot be read";
        return false;
    }
    // The parser owns the parsed document, so it must stay alive until ReadAll is done with the
    // list.
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (auto code = parser.parse(text).get(root)) {
        if (error) *error = file + ": not valid JSON (" + simdjson::error_message(code) + ")";
        return false;
    }
    simdjson::dom::array list;
    if (root["pictures"].get_array().get(list)) {
        if (error) *error = file + ": field 'pictures': missing or not a list";
        return false;
    }
    std::map<std::string, PictureRecipe> added;
    if (!ReadAll(file, list, added, recipes_, error)) return false;
    recipes_.merge(added);
    return true;
}

bool PictureBook::Has(const std::string& name) const { return recipes_.count(name) != 0; }

std::vector<std::string> PictureBook::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : recipes_) names.push_back(entry.first);
    return names;
}

std::optional<Image> PictureBook::Render(const std::string& name,
                                         const std::function<std::optional<Image>(const std::string&, int)>& emoji,
                                         std::string* error, float scale) const {
    auto found = recipes_.find(name);
    if (found == recipes_.end()) {
        if (error) *error = "no picture named \"" + name + "\"";
        return std::nullopt;
    }
    PicturePainter painter(emoji, Lookup(), scale);
    return painter.Paint(found->second, 0, 0, error);
}

Vector2Int PictureBook::SizeOf(const std::string& name) const {
    auto found = recipes_.find(name);
    return found == recipes_.end() ? Vector2Int{} : PicturePainter::OwnSize(found->second, Lookup());
}

// The function captures this book and hands out pointers into its map, so it must not outlive the
// book. Map nodes stay put when others are added, so later loads leave the pointers valid.
PicturePainter::RecipeLookup PictureBook::Lookup() const {
    return [this](const std::string& ref) -> const PictureRecipe* {
        auto it = recipes_.find(ref);
        return it == recipes_.end() ? nullptr : &it->second;
    };
}

}  // namespace platform
