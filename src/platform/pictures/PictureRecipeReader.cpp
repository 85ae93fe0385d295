/*
 * Turns the members of one JSON object into a PictureRecipe by looking each name up in a table
 * that pairs it with the function that checks and stores its value. Read walks the members in file
 * order and checks the needs of the kind only at the end, because the kind may be written after
 * the fields it governs. A layers list calls Read again for each part, so nesting follows the
 * JSON. Errors travel upwards as text, with an empty string for success, and the first one stops
 * the reading.
 */
#include "platform/pictures/PictureRecipeReader.h"

#include <cmath>

#include <array>
#include <string_view>

namespace platform {
namespace {

using simdjson::dom::element;

constexpr std::array<std::string_view, 12> kKinds = {"roundrect", "circle", "ring",     "arc",  "star",   "polygon",
                                                     "stroke",    "emoji",  "gradient", "rays", "layers", "picture"};

// Each reader returns an empty string on success or the reason the value is unusable.
using FieldReader = std::string (*)(element, PictureRecipe&);

// simdjson's get returns an error code, so a true condition means the value is not a number; whole
// numbers are accepted too. Both bounds are inclusive, and `out` keeps its old value when the
// number is refused.
std::string ReadNumber(element value, float& out, float low, float high) {
    double number = 0;
    if (value.get_double().get(number)) return "expected a number";
    if (number < low || number > high) return "out of range [" + std::to_string(low) + ", " + std::to_string(high) + "]";
    out = static_cast<float>(number);
    return {};
}

// The range is checked before the fraction is cut off: with a range of 1 to 4096, 2.7 becomes 2
// while 0.5 is refused. The bounds pass through float, which holds the small whole numbers used in
// the table exactly.
std::string ReadInt(element value, int& out, int low, int high) {
    float number = 0;
    std::string why = ReadNumber(value, number, static_cast<float>(low), static_cast<float>(high));
    if (why.empty()) out = static_cast<int>(number);
    return why;
}

std::string ReadText(element value, std::string& out) {
    std::string_view text;
    if (value.get_string().get(text)) return "expected a string";
    out = std::string(text);
    return {};
}

std::string ReadColor(element value, Color& out) {
    std::string text;
    if (!ReadText(value, text).empty() || !Color::Parse(text.c_str(), out)) return "expected \"#RRGGBB\" or \"#RRGGBBAA\"";
    return {};
}

constexpr double kMaxPointOffset = 8192;

// Points are appended as they pass, so a failure leaves the earlier ones in `out`. The size test
// has to come before at(0) and at(1): [[0, 0], [10]] is refused at its second entry for having one
// number.
std::string ReadPath(element value, std::vector<Vector2>& out) {
    simdjson::dom::array list;
    if (value.get_array().get(list)) return "expected a list of [x, y] points";
    for (element point : list) {
        simdjson::dom::array pair;
        double x = 0, y = 0;
        if (point.get_array().get(pair) || pair.size() != 2 || pair.at(0).get_double().get(x) ||
            pair.at(1).get_double().get(y))
            return "expected a list of [x, y] points";
        // Pictures are at most 2048 pixels wide; a point far off the canvas is a typo.
        if (std::abs(x) > kMaxPointOffset || std::abs(y) > kMaxPointOffset)
            return "a point lies more than " + std::to_string(static_cast<int>(kMaxPointOffset)) + " pixels off the picture";
        out.push_back({static_cast<float>(x), static_cast<float>(y)});
    }
    return {};
}

// Giving a shadow at all switches it on, even as an empty object {}, which then keeps the defaults
// of PictureShadow: 4 px down with a blur of 6.
std::string ReadShadow(element value, PictureRecipe& r) {
    simdjson::dom::object object;
    if (value.get_object().get(object)) return "expected an object {dx, dy, blur, color}";
    r.hasShadow = true;
    for (auto member : object) {
        std::string_view key = member.key;
        std::string why = key == "dx"      ? ReadNumber(member.value, r.shadow.dx, -200, 200)
                          : key == "dy"    ? ReadNumber(member.value, r.shadow.dy, -200, 200)
                          : key == "blur"  ? ReadNumber(member.value, r.shadow.blur, 0, 100)
                          : key == "color" ? ReadColor(member.value, r.shadow.color)
                                           : "unknown member '" + std::string(key) + "'";
        if (!why.empty()) return why;
    }
    return {};
}

// Declared ahead of the table because the two need each other: the table holds ReadLayers, which
// calls Read, which searches the table.
std::string ReadLayers(element value, PictureRecipe& r);

struct Field {
    std::string_view name;
    FieldReader read;
};

// The lambdas capture nothing, so they convert to plain function pointers and fit in a constexpr
// table. A new recipe field needs an entry here, or Read refuses it as unknown. Either `top` or
// `bottom` alone turns the gradient on, and the end left out stays white.
constexpr Field kFields[] = {
    {"name", [](element v, PictureRecipe& r) { return ReadText(v, r.name); }},
    {"kind", [](element v, PictureRecipe& r) { return ReadText(v, r.kind); }},
    {"w", [](element v, PictureRecipe& r) { return ReadInt(v, r.w, 1, 4096); }},
    {"h", [](element v, PictureRecipe& r) { return ReadInt(v, r.h, 1, 4096); }},
    {"x", [](element v, PictureRecipe& r) { return ReadInt(v, r.x, -4096, 4096); }},
    {"y", [](element v, PictureRecipe& r) { return ReadInt(v, r.y, -4096, 4096); }},
    {"margin", [](element v, PictureRecipe& r) { return ReadNumber(v, r.margin, 0, 2048); }},
    {"fill", [](element v, PictureRecipe& r) { return ReadColor(v, r.fill); }},
    {"top", [](element v, PictureRecipe& r) { r.hasGradient = true; return ReadColor(v, r.top); }},
    {"bottom", [](element v, PictureRecipe& r) { r.hasGradient = true; return ReadColor(v, r.bottom); }},
    {"radius", [](element v, PictureRecipe& r) { return ReadNumber(v, r.radius, 0, 2048); }},
    {"border", [](element v, PictureRecipe& r) { return ReadNumber(v, r.border, 0, 512); }},
    {"borderColor", [](element v, PictureRecipe& r) { return ReadColor(v, r.borderColor); }},
    {"width", [](element v, PictureRecipe& r) { return ReadNumber(v, r.width, 0, 2048); }},
    {"from", [](element v, PictureRecipe& r) { return ReadNumber(v, r.from, -720, 720); }},
    {"to", [](element v, PictureRecipe& r) { return ReadNumber(v, r.to, -720, 720); }},
    {"points", [](element v, PictureRecipe& r) {
         // A number is a star's tip count, a list is the corners of a polygon or stroke.
         if (v.is_array()) return ReadPath(v, r.path);
         return ReadInt(v, r.points, 2, 64);
     }},
    {"inner", [](element v, PictureRecipe& r) { return ReadNumber(v, r.inner, 0.05f, 1); }},
    {"rotation", [](element v, PictureRecipe& r) { return ReadNumber(v, r.rotation, -360, 360); }},
    {"closed", [](element v, PictureRecipe& r) {
         return v.get_bool().get(r.closed) ? std::string("expected true or false") : std::string();
     }},
    {"text", [](element v, PictureRecipe& r) { return ReadText(v, r.text); }},
    {"size", [](element v, PictureRecipe& r) { return ReadInt(v, r.size, 4, 1024); }},
    {"padding", [](element v, PictureRecipe& r) { return ReadInt(v, r.padding, 0, 512); }},
    {"pattern", [](element v, PictureRecipe& r) { return ReadText(v, r.pattern); }},
    {"patternColor", [](element v, PictureRecipe& r) { return ReadColor(v, r.patternColor); }},
    {"spacing", [](element v, PictureRecipe& r) { return ReadNumber(v, r.spacing, 4, 2048); }},
    {"count", [](element v, PictureRecipe& r) { return ReadInt(v, r.count, 2, 128); }},
    {"ref", [](element v, PictureRecipe& r) { return ReadText(v, r.ref); }},
    {"opacity", [](element v, PictureRecipe& r) { return ReadNumber(v, r.opacity, 0, 1); }},
    {"cornerRadius", [](element v, PictureRecipe& r) { return ReadNumber(v, r.cornerRadius, 0, 2048); }},
    {"shadow", ReadShadow},
    {"layers", ReadLayers},
    // Designers leave notes beside a recipe; they are not drawn.
    {"comment", [](element, PictureRecipe&) { return std::string(); }},
};

// The layers are read in full here so that an error deep inside names its own path.
std::string ReadLayers(element value, PictureRecipe& r) {
    simdjson::dom::array list;
    if (value.get_array().get(list)) return "expected a list of recipes";
    size_t index = 0;
    for (element item : list) {
        // `file` and `where` must be set before Read, which puts them in its messages and builds
        // deeper paths on them: the third part of "coin" is "coin.layers[2]", and the first part
        // inside that is "coin.layers[2].layers[0]".
        PictureRecipe part;
        part.file = r.file;
        part.where = r.where + ".layers[" + std::to_string(index++) + "]";
        simdjson::dom::object object;
        // `index` has already moved on, hence the minus one. This message has no line break in
        // front, so Read adds the parent's file and path to it.
        if (item.get_object().get(object)) return "entry " + std::to_string(index - 1) + " is not an object";
        std::string error;
        // The leading line break marks a message that is already complete. Each enclosing Read
        // strips it and each enclosing ReadLayers puts it back, so the path of the innermost part
        // reaches the top unchanged.
        if (!PictureRecipeReader::Read(object, part, &error)) return "\n" + error;
        r.layers.push_back(std::move(part));
    }
    return {};
}

// Which fields a kind cannot do without.
std::string CheckKind(const PictureRecipe& r) {
    // Fields with a usable default are not checked, so a star passes with nothing but its kind. A
    // polygon with "points": 5 fails below, since a number goes to the tip count and leaves the
    // path empty.
    if (r.kind.empty()) return "field 'kind': missing";
    if (!PictureRecipeReader::IsKnownKind(r.kind)) return "field 'kind': unknown kind \"" + r.kind + "\"";
    if (r.kind == "emoji" && r.text.empty()) return "field 'text': an emoji needs its text";
    if (r.kind == "polygon" && r.path.size() < 3) return "field 'points': a polygon needs at least 3 points";
    if (r.kind == "stroke" && r.path.size() < 2) return "field 'points': a stroke needs at least 2 points";
    if (r.kind == "layers" && r.layers.empty()) return "field 'layers': needs at least one part";
    if (r.kind == "picture" && r.ref.empty()) return "field 'ref': names no picture";
    // An empty pattern passes, and the pattern text of other kinds is not looked at.
    if (r.kind == "gradient" && !r.pattern.empty() && r.pattern != "dots" && r.pattern != "stripes" &&
        r.pattern != "waves" && r.pattern != "hills" && r.pattern != "bubbles" && r.pattern != "stars")
        return "field 'pattern': unknown pattern \"" + r.pattern + "\"";
    return {};
}

}  // namespace

bool PictureRecipeReader::IsKnownKind(const std::string& kind) {
    for (std::string_view known : kKinds)
        if (known == kind) return true;
    return false;
}

// Members read before a failure stay in `out`, so after false the recipe is only partly filled and
// should be dropped.
bool PictureRecipeReader::Read(simdjson::dom::object object, PictureRecipe& out, std::string* error) {
    auto fail = [&](const std::string& what) {
        // A nested failure already carries its own file and path.
        if (error) *error = what.starts_with("\n") ? what.substr(1) : out.file + ": " + out.where + ": " + what;
        return false;
    };
    for (auto member : object) {
        std::string_view key = member.key;
        const Field* field = nullptr;
        for (const Field& candidate : kFields)
            if (candidate.name == key) field = &candidate;
        if (field == nullptr) return fail("field '" + std::string(key) + "': unknown field");
        std::string why = field->read(member.value, out);
        if (why.starts_with("\n")) return fail(why);
        if (!why.empty()) return fail("field '" + std::string(key) + "': " + why);
    }
    // CheckKind names the field in its own message, so the result goes to `fail` without the
    // prefix used in the loop.
    std::string why = CheckKind(out);
    return why.empty() ? true : fail(why);
}

}  // namespace platform
