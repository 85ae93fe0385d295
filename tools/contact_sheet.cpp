// Writes every authored picture onto one sheet, to look at them all at once:
//   build/contact_sheet [out.png]        (default /tmp/sheet.png)
// Faces are drawn on a tile as the board shows them; emoji come from the real font when it
// can be opened, so faces look as they will in the game.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "platform/pictures/ImageDraw.h"
#include "platform/pictures/PictureBook.h"
#include "platform/pictures/PngFile.h"
#include "platform/sdl/SdlFontRasterizer.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;

// Lays pictures out left to right in rows, each scaled down to fit a cell.
class Sheet {
public:
    // The height is working room that the rows must fit into; Finish cuts the sheet down to the
    // part used.
    Sheet(int width, int cell) : image_(width, 5200), cell_(cell) {
        FillRoundRect(image_, {0, 0, static_cast<float>(width), 5200}, 0, Paint::Solid({0.86f, 0.84f, 0.8f, 1}));
    }
    // Takes up the given number of cells in the row and leaves a margin of 4 pixels around the
    // picture. With 116-pixel cells, three cells give 348 - 8 = 340 pixels of room, so a 720 x
    // 1280 picture is drawn at 191 x 340. Smaller pictures keep their size, since fit is capped at
    // 1.
    void Put(const Image& picture, int cells = 1) {
        int room = cell_ * cells - 8;
        float fit = std::min(1.0f, static_cast<float>(room) / static_cast<float>(std::max(picture.width, picture.height)));
        // A very thin picture could round down to zero on one side, hence the minimum of 1.
        int w = std::max(1, static_cast<int>(picture.width * fit)), h = std::max(1, static_cast<int>(picture.height * fit));
        if (x_ + cell_ * cells > image_.width) NewRow();
        CompositeOver(image_, fit < 1 ? ScaleImage(picture, w, h) : picture, x_ + 4, y_ + 4);
        x_ += cell_ * cells;
        // The tallest picture so far decides where the next row starts.
        rowHeight_ = std::max(rowHeight_, h + 8);
    }
    // On an empty row this adds no height, so calling it twice leaves no gap.
    void NewRow() { x_ = 0; y_ += rowHeight_; rowHeight_ = 0; }
    // Closes the open row first, because y_ only includes rows that have ended.
    Image Finish() {
        NewRow();
        Image out(image_.width, y_);
        CompositeOver(out, image_, 0, 0);
        return out;
    }

private:
    Image image_;
    int cell_;
    int x_ = 0, y_ = 0, rowHeight_ = 0;
};

// Names that must not be drawn as faces on a tile. A picture matching none of these patterns is
// taken for a face, so a new kind of picture needs an entry here.
bool Hidden(const std::string& name) {
    return name.starts_with("tile_") || name.starts_with("bg_") || name.starts_with("btn_") || name.starts_with("icon_") ||
           name == "panel" || name == "panel_small" || name.starts_with("button") || name.starts_with("level_cell") ||
           name == "coin" || name.starts_with("star_") || name.starts_with("loading") || name == "pointer" ||
           name == "victory_banner" || name == "failure_tile" || name == "light_rays" || name == "panel_header";
}

}  // namespace

int main(int argc, char** argv) {
    const std::string target = argc > 1 ? argv[1] : "/tmp/sheet.png";
    PictureBook book;
    std::string error;
    for (const char* file : {"tile.json", "ui.json", "faces.json"})
        if (!book.LoadFile(fs::path(TILESTACK_SOURCE_ASSETS) / "pictures" / file, &error)) {
            std::cerr << "contact_sheet: " << error << "\n";
            return 1;
        }
    std::unique_ptr<SdlFontRasterizer> font;
    // Without the font the tool still runs: the pointer stays null and the emoji callback below
    // draws a disc instead.
    try {
        font = std::make_unique<SdlFontRasterizer>();
    } catch (const std::exception& e) {
        std::cerr << "contact_sheet: no emoji font, faces are placeholders: " << e.what() << "\n";
    }
    std::function<std::optional<Image>(const std::string&, int)> emoji = [&](const std::string& text, int px) -> std::optional<Image> {
        if (font) return font->RenderEmoji(text, px);
        Image square(px, px);
        // The radius is px / 2.5, so at 50 pixels the disc is 40 across.
        FillCircle(square, {px / 2.0f, px / 2.0f}, px / 2.5f, Paint::Solid({0.9f, 0.3f, 0.3f, 1}));
        return square;
    };
    bool failed = false;
    // A picture that fails is reported and replaced by a single pixel, so the rest of the sheet
    // still gets made; the failure comes back in the exit code.
    auto render = [&](const std::string& name) {
        std::optional<Image> image = book.Render(name, emoji, &error);
        if (!image) {
            std::cerr << "contact_sheet: " << name << ": " << error << "\n";
            failed = true;
        }
        return image.value_or(Image(1, 1));
    };
    Sheet sheet(1400, 116);
    // Tiles as the board shows them: covered (body only) next to uncovered (body, bright bg, face).
    Image body = render("tile_body"), bg = render("tile_bg");
    for (const std::string& name : book.Names()) {
        if (Hidden(name)) continue;
        // A fresh copy for each face, as the compositing below draws into it.
        Image tile = body;
        CompositeOver(tile, bg, 0, 0);
        Image face = render(name);
        // Centres the face in the 88 x 88 square at the tile's top left: a face 60 wide starts at
        // x = 14, and one wider than 88 starts at a negative offset.
        CompositeOver(tile, face, (88 - face.width) / 2, (88 - face.height) / 2);
        sheet.Put(tile);
    }
    sheet.NewRow();
    for (int k = 0; k < 6; ++k) sheet.Put(body);
    sheet.NewRow();
    for (const std::string& name : book.Names())
        if (name.starts_with("icon_") || name.starts_with("btn_") || name == "coin" || name.starts_with("star_")) sheet.Put(render(name));
    sheet.NewRow();
    for (const char* name : {"button_primary", "button_secondary", "button_disabled", "panel_header", "loading_track", "loading_fill",
                             "tile_tray", "level_cell", "level_cell_locked", "pointer", "failure_tile"})
        sheet.Put(render(name), 3);
    sheet.NewRow();
    for (const char* name : {"panel", "panel_small", "victory_banner", "light_rays"}) sheet.Put(render(name), 3);
    sheet.NewRow();
    for (const std::string& name : book.Names())
        if (name.starts_with("bg_")) sheet.Put(render(name), name.ends_with("_thumb") ? 2 : 3);
    if (!SavePng(sheet.Finish(), target, &error)) {
        std::cerr << "contact_sheet: " << target << ": " << error << "\n";
        return 1;
    }
    std::cout << "wrote " << target << "\n";
    // The sheet has been saved even if some pictures failed, but the exit code still tells a
    // calling script.
    return failed ? 1 : 0;
}
