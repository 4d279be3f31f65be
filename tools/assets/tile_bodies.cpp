#include "tools/assets/tile_bodies.h"

#include "screens/table/tile_offsets.h"

#include <fmt/core.h>

#include <cmath>

namespace mj::assets {
namespace {

using namespace tile_offsets;

/// The table's lines meet this far above the screen, over its middle.
constexpr double kVanishingHeight = 930;
constexpr int kSideFrameHeight = 58;
constexpr int kSideRiverWidths[kRiverLines] = {126, 104, 86, 86};
constexpr int kSideMeldWidth = 174;

/// A body in its frame. `x` and `y` are the centre of its top; `slant` is how far its sides run right for each unit
/// down.
struct Body {
    int frameWidth = 0, frameHeight = 0;
    double x = 0, y = 0;
    double width = 0, depth = 0, thickness = 0;
    double slant = 0;
};

/// A river line of the bottom or the top seat.
struct CrossLine {
    int seat = 0, line = 0;
    /// From one frame to the next.
    double step = 0;
    /// On a screen 720 high.
    double screenY = 0;
    Body body;
};

Row rowOf(const std::string& frame, Body body, bool faceDown = false) {
    body.y = std::max(body.y, body.depth / 2);
    return {.name = "card_pin/" + frame + ".png",
            .width = body.frameWidth,
            .height = body.frameHeight,
            .source = "tiles/lying",
            .parameters = {{"cx", toText(body.x)},
                           {"cy", toText(body.y)},
                           {"wide", toText(body.width)},
                           {"deep", toText(body.depth)},
                           {"thick", toText(body.thickness)},
                           {"slant", toText(body.slant)},
                           {"back", faceDown ? "1" : "0"}},
            .group = "tiles",
            .origin = "tile_bodies.cpp"};
}

/// The faces of a line are not evenly spaced, so each body reaches halfway to its neighbours' faces.
Body crossBody(const CrossLine& line, int place) {
    const int count = riverCapacity(line.line);
    const auto faceX = [&](int at) {
        return line.step * at + riverShift(line.seat, line.line, at).x + riverFace(line.seat, line.line, at).x;
    };
    const double usual = (faceX(count) - faceX(1)) / (count - 1);
    const double before = place > 1 ? faceX(place) - faceX(place - 1) : usual;
    const double after = place < count ? faceX(place + 1) - faceX(place) : usual;
    const Offset face = riverFace(line.seat, line.line, place);

    Body body = line.body;
    body.x = body.frameWidth / 2.0 + face.x + (after - before) / 4;
    body.y = body.frameHeight / 2.0 + face.y;
    body.width = std::abs(before + after) / 2;
    body.slant = (place - (count + 1) / 2.0) * usual / (line.screenY + kVanishingHeight);
    return body;
}

/// Bodies on the straight line that passes closest to the faces. `stepY` is from one frame to the next.
std::vector<Body> sideBodies(int frameWidth, double stepY, const std::vector<Offset>& faces,
                             const std::vector<Offset>& shifts) {
    const double count = static_cast<double>(faces.size());
    const double middle = (count - 1) / 2;
    double meanX = 0, meanY = 0, moment = 0, spread = 0;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        meanX += (faces[i].x + shifts[i].x) / count;
        meanY += faces[i].y / count;
        moment += (i - middle) * (faces[i].x + shifts[i].x);
        spread += (i - middle) * (i - middle);
    }
    const double stepX = moment / spread;

    std::vector<Body> bodies;
    double overhang = 0;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const double x = frameWidth / 2.0 + meanX + (i - middle) * stepX - shifts[i].x;
        const Body& body = bodies.emplace_back(Body{frameWidth, kSideFrameHeight, x, kSideFrameHeight / 2.0 + meanY, 46,
                                                    std::abs(stepY), 14, stepX / stepY});
        // The rounded corner gives back about a unit.
        const double reach = (body.width + std::abs(stepX)) / 2 - 1;
        if (const double over = x - std::clamp(x, reach, frameWidth - reach); over != 0) overhang = over;
    }
    for (Body& body : bodies) body.x -= overhang;
    return bodies;
}

void addRiverLine(std::vector<Row>& rows, const char* side, int line, const std::vector<Body>& bodies, int lastPlace) {
    for (int place = 1; place <= lastPlace; ++place)
        rows.push_back(rowOf(fmt::format("{}_out_bg_{}-{}", side, line, place),
                             bodies[std::min<std::size_t>(place, bodies.size()) - 1]));
}

/// Tiles beyond the fourth line go on using its names.
int lastPlaceOf(int line) {
    return line == kRiverLines ? kLastRiverBody : riverCapacity(line);
}

void addCrossRivers(std::vector<Row>& rows) {
    constexpr double kFarDepths[kRiverLines] = {28.5, 29.5, 31.5, 32.5};
    for (int line = 1; line <= kRiverLines; ++line) {
        const CrossLine near{1, line, 0.85 * 56, 534.0 - 42 * line, {56, 74, 0, 0, 0, 41.6, 16}};
        const CrossLine far{3, line, -0.88 * 46, 170.0 + 31 * line, {46, 58, 0, 0, 0, kFarDepths[line - 1], 12}};
        for (const CrossLine& each : {near, far}) {
            std::vector<Body> bodies;
            for (int place = 1; place <= riverCapacity(line); ++place) bodies.push_back(crossBody(each, place));
            // The top seat's melds borrow the bodies of its first line.
            const bool servesMelds = each.seat == 3 && line == 1;
            addRiverLine(rows, each.seat == 1 ? "my" : "oppo", line, bodies,
                         servesMelds ? kLastMeldBody : lastPlaceOf(line));
            for (int place = 1; servesMelds && place <= kLastMeldBody; ++place)
                rows.push_back(
                    rowOf(fmt::format("oppo_extra_an_{}", place), bodies[std::min(place, riverCapacity(1)) - 1], true));
        }
    }
}

void addSideSeat(std::vector<Row>& rows, int seat, const char* side) {
    const double down = seat == 4 ? kSideFrameHeight : -kSideFrameHeight;
    for (int line = 1; line <= kRiverLines; ++line) {
        std::vector<Offset> faces, shifts;
        for (int place = 1; place <= riverCapacity(line); ++place) {
            faces.push_back(riverFace(seat, line, place));
            shifts.push_back(riverShift(seat, line, place));
        }
        addRiverLine(rows, side, line, sideBodies(kSideRiverWidths[line - 1], 0.42 * down, faces, shifts),
                     lastPlaceOf(line));
    }

    std::vector<Offset> faces;
    for (int place = 1; place <= kLastMeldBody; ++place) faces.push_back(meldFace(seat, place));
    const auto bodies = sideBodies(kSideMeldWidth, 0.43 * down, faces, std::vector<Offset>(faces.size()));
    for (int place = 1; place <= kLastMeldPlace; ++place) {
        const Body& body = bodies[std::min(place, kLastMeldBody) - 1];
        rows.push_back(rowOf(fmt::format("{}_extra_bg_{}", side, place), body));
        rows.push_back(rowOf(fmt::format("{}_extra_an_{}", side, place), body, true));
    }
}

} // namespace

std::vector<Row> tileBodies() {
    std::vector<Row> rows;
    addCrossRivers(rows);
    addSideSeat(rows, 2, "right");
    addSideSeat(rows, 4, "left");
    return rows;
}

} // namespace mj::assets
