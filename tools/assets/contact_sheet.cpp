/*
 * Lays pictures out in rows from left to right, each with its label beneath, as one SVG that
 * refers to the drawings by file name. The sheet is laid out at double size first and again at
 * single size if that grows too large, and then takes over the drawings as its bitmaps.
 */
#include "tools/assets/contact_sheet.h"

#include <fmt/core.h>

namespace mj::assets {
namespace {

constexpr int kSheetWidth = 1800;
constexpr int kTallestZoomedSheet = 1400;
constexpr int kGap = 10;
constexpr int kLabelHeight = 16;
constexpr int kLetterWidth = 6;

Drawing layOut(const std::vector<Row>& rows, const std::vector<Drawing>& drawings, int zoom) {
    std::string body;
    int x = kGap, y = kGap, right = 0, bottom = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string label = std::filesystem::path(rows[i].name).stem();
        const int width = rows[i].width * zoom;
        const int height = rows[i].height * zoom;
        // A cell is as wide as its picture or its label, whichever is wider: a picture 20 wide
        // with a label of 6 letters takes max(20, 36) + 10 = 46.
        const int cell = std::max(width, static_cast<int>(label.size()) * kLetterWidth) + kGap;
        // The first cell of a row never wraps, so a picture too wide for the sheet leaves no empty
        // row and widens the sheet instead.
        if (x > kGap && x + cell > kSheetWidth) {
            x = kGap;
            y = bottom;
        }
        body += fmt::format(R"(<rect x="{0}" y="{1}" width="{2}" height="{3}" fill="#fff" opacity=".08"/>)"
                            R"(<image x="{0}" y="{1}" width="{2}" height="{3}" href="{4}"/>)"
                            R"(<text x="{0}" y="{5}" font-size="11" fill="#fff">{6}</text>)",
                            x, y, width, height, drawings[i].fileName(), y + height + kLabelHeight - 4, label);
        x += cell;
        right = std::max(right, x);
        bottom = std::max(bottom, y + height + kLabelHeight + kGap);
    }
    return {
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}" font-family="Noto Sans CJK SC">)"
                    R"(<rect width="{0}" height="{1}" fill="#3d6b66"/>{2}</svg>)",
                    right, bottom, body),
        right, bottom};
}

} // namespace

Drawing contactSheet(const std::vector<Row>& rows, std::vector<Drawing> drawings) {
    Drawing sheet = layOut(rows, drawings, 2);
    // The width passes the limit only when a single cell is too wide for a row. The layout at
    // single size is kept whatever its size.
    if (sheet.height > kTallestZoomedSheet || sheet.width > kSheetWidth) sheet = layOut(rows, drawings, 1);
    // Moved last, since both layouts read the file names from `drawings`.
    sheet.bitmaps = std::move(drawings);
    return sheet;
}

} // namespace mj::assets
