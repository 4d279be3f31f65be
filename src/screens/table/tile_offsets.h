// Where the tiles of rivers and melds lie, and where their faces lie on them. The hand panel places faces by these
// tables and the asset builder paints the bodies under them, so this header depends on nothing of the game.
// Seats are local (1 bottom, 2 right, 3 top, 4 left); lines and places count from 1.
#pragma once

#include <algorithm>
#include <array>

namespace mj::tile_offsets {

struct Offset {
    int x = 0;
    int y = 0;
};

inline constexpr int kRiverLines = 4;
/// The highest place in the name of a river tile's body.
inline constexpr int kLastRiverBody = 11;
/// The highest place in the name of a meld tile's body, and the highest place of a row of melds and laid-down tiles.
inline constexpr int kLastMeldBody = 12;
inline constexpr int kLastMeldPlace = 14;

/// How many tiles a line holds: 10, 8, 6, 4, 2.
constexpr int riverCapacity(int line) {
    return 10 - 2 * (line - 1);
}

namespace detail {

using Places = std::array<int, kLastMeldPlace>;
using Lines = std::array<Places, kRiverLines>;

// clang-format off
inline constexpr Lines kRiverShiftX[] = {
    {{{0, -3, -3, -4, -8, -11, -5, -8, -10, -13}, {0, 0, -2, -4, -6, -1, -4, -5}, {0, -1, -3, -4, -1, -1}, {3, 1, -1, -2}}},
    {{{}, {}, {}, {-10, -9, -8, -7}}},
    {{{0, 3, 3, 5, 8, 11, 12, 12, 14, 15}, {0, 0, 1, 3, 5, 3, 4, 4}, {0, -2, -2, -2, -2, -2}, {1, -1, -2, -3}}},
    {{{}, {}, {}, {-17, -16, -15, -14}}},
};
/// Only the last line is shifted up or down.
inline constexpr Places kLastLineShiftY[] = {{4, 4, 4, 4}, {0, 0, -1, -2}, {13, 13, 13, 13}, {2}};

inline constexpr Lines kRiverFaceX[] = {
    {{{1, 2, 2, 3, 4, 4, -3, -2, -2, -1}, {1, 1, 3, 4, 4, -2, -1, -1}, {1, 2, 3, 4, -1, -1}, {2, 1, 2, 1}}},
    {{{30, 23, 15, 8, 0, -8, -15, -22, -30, -37}, {19, 13, 6, 0, -7, -13, -20, -26}, {10, 4, -2, -7, -11, -16}, {5, -1, -7, -12}}},
    {{{0, -1, 0, -1, -2, -2, -1, 0, 0, 0}, {0, 0, 0, -1, -2, 1, 0, 1}, {0, 1, 1, 1, 0, 0}, {0, 1, 1, 1}}},
    {{{37, 30, 22, 15, 7, -1, -8, -14, -22, -29}, {26, 19, 14, 7, 1, -6, -12, -19}, {17, 12, 7, 2, -3, -9}, {12, 8, 2, -3}}},
};
inline constexpr Lines kRightRiverFaceY = {{
    {-15, -16, -16, -16, -16, -16, -16, -16, -17, -17}, {-15, -16, -16, -16, -16, -16, -17, -17},
    {-15, -16, -16, -17, -17, -16}, {-17, -18, -18, -19}}};
inline constexpr Lines kLeftRiverFaceY = {{
    {-17, -17, -17, -16, -16, -16, -16, -16, -16, -16}, {-17, -17, -16, -16, -16, -16, -16, -15},
    {-17, -17, -17, -16, -16, -15}, {-17, -17, -17, -16}}};

inline constexpr Offset kRiverLineShift[][kRiverLines] = {
    {{0, 0}, {3, 0}, {6, 3}}, {{-1, 0}}, {{-8, 1}, {-3, 1}, {0, 6}}, {{0, 0}, {0, 0}, {-2, 0}}};

inline constexpr Lines kNearFaceIndex = {{{1, 2, 3, 4, 5, 5, 7, 8, 9, 10}, {2, 3, 4, 5, 5, 7, 8, 9}, {3, 4, 5, 5, 7, 8}, {4, 5, 5, 7}}};
inline constexpr Lines kFarFaceIndex = {{{10, 10, 10, 9, 5, 5, 2, 1, 1, 0}, {10, 10, 9, 5, 5, 2, 1, 1}, {10, 9, 5, 5, 2, 1}, {9, 5, 5, 2}}};
inline constexpr Places kFarMeldFaceIndex = {11, 11, 10, 9, 8, 7, 5, 5, 5, 0, 0, 0, 0, 0};

inline constexpr Places kMeldShiftX[] = {
    {},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -9, -15},
    {-1, -1, -1, -1, -1, -1, -1, -2, -2, -2, -1, -1, -1, -1},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -9, -15},
};
inline constexpr Places kMeldFaceX[] = {
    {},
    {50, 42, 34, 25, 18, 9, 1, -9, -16, -25, -34, -43, -43, -46},
    {0, 0, 0, 0, -1, -1, -2, -1, -1, 0, 0, 1, 1, 1},
    {63, 53, 44, 37, 28, 18, 10, 0, -9, -17, -25, -34, -35, -35},
};
// clang-format on

/// A tile beyond the fourth line has that line's body, so it takes that line's entry too.
constexpr int ofBody(const Lines& table, int line, int place) {
    line = std::min(line, kRiverLines);
    return table[line - 1][std::min(place, riverCapacity(line)) - 1];
}

constexpr int ofMeld(const Places& table, int place) {
    return table[std::min(place, kLastMeldPlace) - 1];
}

} // namespace detail

/// Added to the start of a river line.
constexpr Offset riverLineShift(int seat, int line) {
    return line > kRiverLines ? Offset{} : detail::kRiverLineShift[seat - 1][line - 1];
}

/// Added to the river's cursor.
constexpr Offset riverShift(int seat, int line, int place) {
    if (line > kRiverLines) return {};
    return {detail::kRiverShiftX[seat - 1][line - 1][place - 1],
            line == kRiverLines ? detail::kLastLineShiftY[seat - 1][place - 1] : 0};
}

/// From the centre of the body's frame to the centre of the face.
constexpr Offset riverFace(int seat, int line, int place) {
    const int x = detail::ofBody(detail::kRiverFaceX[seat - 1], line, place);
    if (seat == 1) return {x, line <= 2 ? -16 : -17};
    if (seat == 3) return {x, line <= 2 ? -7 : -9};
    return {x, detail::ofBody(seat == 2 ? detail::kRightRiverFaceY : detail::kLeftRiverFaceY, line, place)};
}

/// The first number in the name of the face, which chooses its slant.
constexpr int riverFaceIndex(int seat, int line, int place) {
    if (seat % 2 == 0) return 1;
    return detail::ofBody(seat == 1 ? detail::kNearFaceIndex : detail::kFarFaceIndex, line, place);
}

/// Added to the x of the meld cursor.
constexpr int meldShift(int seat, int place) {
    return detail::ofMeld(detail::kMeldShiftX[seat - 1], place);
}

constexpr Offset meldFace(int seat, int place) {
    const int x = detail::ofMeld(detail::kMeldFaceX[seat - 1], place);
    if (seat % 2 == 1) return {x, seat == 1 ? -14 : -8};
    return {x, place >= 2 && place <= (seat == 2 ? 4 : 2) ? -15 : -16};
}

constexpr int meldFaceIndex(int seat, int place) {
    return seat == 3 ? detail::ofMeld(detail::kFarMeldFaceIndex, place) : 1;
}

} // namespace mj::tile_offsets
