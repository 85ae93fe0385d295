/*
 * Runs picture recipes through a PictureBook: LoadFile reads and checks a JSON file, then Render
 * draws one picture by name, with a function passed in for emoji. Faults in a recipe's fields show
 * up at load, while a missing emoji renderer or a circle of references shows up only at render.
 * Both calls report failure through their result and an error text that names the culprit. The
 * authored recipes come from the source assets; the rest are written to temporary files by the
 * tests.
 */
#include "platform/pictures/PictureBook.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

// The assets folder is fixed at build time by a macro, so the tests do not depend on the working
// directory.
const fs::path kPictures = fs::path(TILESTACK_SOURCE_ASSETS) / "pictures";

// Stands in for the font: a filled square of the asked size, so emoji recipes can be drawn headless.
std::optional<Image> StubEmoji(const std::string&, int px) {
    Image image(px, px);
    // Pixels are four bytes each; setting the first and the fourth gives full red and full alpha.
    for (size_t k = 0; k < image.pixels.size(); k += 4) image.pixels[k] = image.pixels[k + 3] = 255;
    return image;
}

// Counts pixels with an alpha above 0, so faint ones count as well as fully opaque ones.
int OpaquePixels(const Image& image) {
    int count = 0;
    for (size_t k = 3; k < image.pixels.size(); k += 4) count += image.pixels[k] > 0;
    return count;
}

// A recipe file of its own per test, so parallel and repeated runs never share one.
class TempFile {
public:
    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before LoadFile opens the path.
    explicit TempFile(const std::string& text) : path_(fs::temp_directory_path() / UniqueName()) { std::ofstream(path_) << text; }
    ~TempFile() { fs::remove(path_); }
    const fs::path& path() const { return path_; }

private:
    static std::string UniqueName() {
        // GoogleTest gives null here when no test is running, so a TempFile must be made inside a
        // test.
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("picturebook_") + test->test_suite_name() + "_" + test->name() + ".json";
        // Names of parameterised tests contain slashes, which would turn into folders that do not
        // exist: "Recipes/PictureBookBroken" becomes "Recipes_PictureBookBroken". The dot is kept
        // for the extension.
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) || c == '.' ? c : '_';
        return name;
    }
    fs::path path_;
};

TEST(PictureBook, EveryAuthoredPictureRendersWithoutError) {
    PictureBook book;
    int files = 0;
    for (const auto& entry : fs::directory_iterator(kPictures)) {
        if (entry.path().extension() != ".json") continue;
        std::string error;
        ASSERT_TRUE(book.LoadFile(entry.path(), &error)) << error;
        ++files;
    }
    // Without this an empty folder would pass, since both loops would have nothing to check.
    EXPECT_GE(files, 3);
    for (const std::string& name : book.Names()) {
        std::string error;
        std::optional<Image> image = book.Render(name, StubEmoji, &error);
        ASSERT_TRUE(image.has_value()) << name << ": " << error;
        EXPECT_FALSE(image->Empty()) << name;
        // More than one pixel in fifty must show: a 100 x 100 picture needs at least 201.
        EXPECT_GT(OpaquePixels(*image), image->width * image->height / 50) << name << " is nearly invisible";
    }
}

TEST(PictureBook, TheTileKeepsItsAgreedSize) {
    PictureBook book;
    std::string error;
    ASSERT_TRUE(book.LoadFile(kPictures / "tile.json", &error)) << error;
    for (const char* name : {"tile_body", "tile_bg"}) {
        // No emoji renderer is passed, so these two must be drawable without one.
        std::optional<Image> image = book.Render(name, nullptr, &error);
        ASSERT_TRUE(image) << error;
        EXPECT_EQ(image->width, 88) << name;
        EXPECT_EQ(image->height, 96) << name;
    }
}

TEST(PictureBook, LayersReferToOtherPicturesAndScaleThem) {
    TempFile file(R"({"pictures":[
        {"name":"dot","kind":"circle","w":10,"h":10,"fill":"#FF0000"},
        {"name":"pair","kind":"layers","w":40,"h":20,"layers":[
            {"kind":"picture","ref":"dot","w":20,"h":20},
            {"kind":"picture","ref":"dot","x":20,"w":20,"h":20}]}]})");
    PictureBook book;
    std::string error;
    ASSERT_TRUE(book.LoadFile(file.path(), &error)) << error;
    std::optional<Image> pair = book.Render("pair", nullptr, &error);
    ASSERT_TRUE(pair) << error;
    // The 10 x 10 dot is drawn twice at 20 x 20, so the centres fall at (10, 10) and (30, 10).
    // Pixel (20, 0) is the corner of the second box, outside its circle, and stays clear.
    EXPECT_EQ(pair->At(10, 10)[0], 255);
    EXPECT_EQ(pair->At(30, 10)[3], 255);
    EXPECT_EQ(pair->At(20, 0)[3], 0);
}

TEST(PictureBook, EmojiWithoutRendererFailsNamingTheField) {
    TempFile file(R"({"pictures":[{"name":"face","kind":"emoji","text":"x","size":32}]})");
    PictureBook book;
    std::string error;
    // Loading needs no renderer, so the same book can fail to draw the face and then succeed once
    // a renderer is given.
    ASSERT_TRUE(book.LoadFile(file.path(), &error)) << error;
    EXPECT_FALSE(book.Render("face", nullptr, &error));
    // The error comes from Render, yet it names the file, so the book has to remember where each
    // recipe came from.
    EXPECT_NE(error.find(file.path().string()), std::string::npos) << error;
    EXPECT_NE(error.find("'text'"), std::string::npos) << error;
    std::optional<Image> drawn = book.Render("face", StubEmoji, &error);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->width, 32);
}

// One faulty recipe file; `what` also becomes the name of its test, so it must be unique among the
// cases.
struct BrokenCase {
    const char* what;
    const char* json;
    const char* field;  // must appear in the error
};

class PictureBookBroken : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(PictureBookBroken, LoadFailsNamingFileAndFieldAndKeepsTheBook) {
    TempFile file(GetParam().json);
    PictureBook book;
    std::string error;
    EXPECT_FALSE(book.LoadFile(file.path(), &error));
    EXPECT_NE(error.find(file.path().string()), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().field), std::string::npos) << error;
    // In the "same name twice" case the first picture is valid by itself, and it must not stay
    // either: a file is taken whole or not at all.
    EXPECT_TRUE(book.Names().empty());
}

// The expected fields include their quotes, so 'w' cannot be met by a stray letter w in the
// message. The deep layer case also expects the path to the layer, starting from the end of the
// quoted picture name.
INSTANTIATE_TEST_SUITE_P(
    Recipes, PictureBookBroken,
    ::testing::Values(
        BrokenCase{"bad colour", R"({"pictures":[{"name":"a","kind":"circle","w":9,"h":9,"fill":"#12345"}]})", "'fill'"},
        BrokenCase{"misspelt field", R"({"pictures":[{"name":"a","kind":"circle","w":9,"h":9,"radus":3}]})", "'radus'"},
        BrokenCase{"unknown kind", R"({"pictures":[{"name":"a","kind":"blob","w":9,"h":9}]})", "'kind'"},
        BrokenCase{"no size", R"({"pictures":[{"name":"a","kind":"circle"}]})", "'w'"},
        BrokenCase{"size not a number", R"({"pictures":[{"name":"a","kind":"circle","w":"big","h":9}]})", "'w'"},
        BrokenCase{"emoji without text", R"({"pictures":[{"name":"a","kind":"emoji"}]})", "'text'"},
        BrokenCase{"deep layer", R"({"pictures":[{"name":"a","kind":"layers","w":9,"h":9,"layers":[{"kind":"ring","width":-1}]}]})",
                   "a'.layers[0]: field 'width'"},
        BrokenCase{"same name twice", R"({"pictures":[{"name":"a","kind":"circle","w":9,"h":9},{"name":"a","kind":"ring","w":9,"h":9}]})",
                   "'name'"},
        BrokenCase{"unknown pattern", R"({"pictures":[{"name":"a","kind":"gradient","w":9,"h":9,"pattern":"plaid"}]})", "'pattern'"},
        BrokenCase{"no list", R"({"pics":[]})", "'pictures'"},
        BrokenCase{"not json", R"({"pictures":[)", "JSON"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) {
        std::string name = info.param.what;
        // GoogleTest accepts only letters, digits and underscores in these names, so "bad colour"
        // becomes "bad_colour".
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(PictureBook, MissingFileAndUnknownPictureAreErrors) {
    PictureBook book;
    std::string error;
    EXPECT_FALSE(book.LoadFile("/nonexistent/pictures.json", &error));
    EXPECT_NE(error.find("/nonexistent/pictures.json"), std::string::npos);
    EXPECT_FALSE(book.Render("nothing", nullptr, &error));
    EXPECT_NE(error.find("nothing"), std::string::npos);
}

TEST(PictureBook, PicturesThatReferToEachOtherInACircleFail) {
    TempFile file(R"({"pictures":[{"name":"a","kind":"picture","ref":"b","w":4,"h":4},
                                  {"name":"b","kind":"picture","ref":"a","w":4,"h":4}]})");
    PictureBook book;
    std::string error;
    // Each reference names a picture in the same file, so loading succeeds; the circle from a to b
    // and back to a is met only when drawing, and must end in an error instead of endless
    // recursion.
    ASSERT_TRUE(book.LoadFile(file.path(), &error)) << error;
    EXPECT_FALSE(book.Render("a", nullptr, &error));
    EXPECT_NE(error.find("'ref'"), std::string::npos) << error;
}

}  // namespace
}  // namespace platform
