// What both pattern lists share, the help page's and the table's: a list built a chunk of records at a time as the
// player scrolls, and an example hand drawn in real tiles.
#pragma once

#include "protocol/tile.h"
#include "ui/widgets/node.h"
#include "ui/widgets/scroll_view.h"

namespace mj {

/// How an example hand is drawn: the tiles' scale and their faces' within them, how much of a tile the next covers,
/// how far the strip drops when a kong's fourth stands above it, and how high that fourth stands.
struct TileStripLook {
    float tileScale = 0.9F;
    float faceScale = 0.7F;
    float faceLift = 15;
    float overlap = 5;
    float kongRoom = 10;
    float kongLift = 22;
};

/// Draws an example hand into `parent` and gives its strip, which is as tall as the hand and 0 wide; null for no
/// tiles. A tile equal to the three before it is a kong's fourth and lies on the second of them.
DrawingBase* createCards(DrawingBase& parent, const Tiles& cards, const TileStripLook& look = {});

/// A chunk holds at least this many records, and goes on until it is taller than its list.
inline constexpr int kChunkRecords = 10;

/// The next records of `data`, from the first not drawn, as one container below what the list holds: at least
/// `kChunkRecords` of them, and more until the chunk is taller than `area`. `draw(chunk, record, top, width, last)`
/// draws one record, `last` for the list's very last, and gives its height. Null once every record is drawn.
template <class Data, class Draw>
DrawingBase* loadChunk(ScrollViewEx& list, Data& data, Size area, const Draw& draw) {
    const int count = static_cast<int>(data.count());
    if (data.load >= count) return nullptr;
    const float top = list.getNodeSize().height;
    auto& chunk = list.add<Node>();
    float height = 0;
    const int first = data.load + 1;
    int next = first;
    for (; next <= count; ++next) {
        if (next - first >= kChunkRecords && height > area.height) break;
        height += draw(chunk, *data.get(static_cast<std::size_t>(next - 1)), height, area.width, next == count);
    }
    chunk.setSize(area.width, height);
    chunk.setPos(0, top);
    list.setNodeSize({list.getSize().width, top + height});
    data.load = next - 1;
    return &chunk;
}

} // namespace mj
