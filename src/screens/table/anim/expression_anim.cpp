/*
 * Plays one looping strip of pictures per seat, with all seats under one root made on first use.
 * `play` replaces the seat's sprite, and the loop's event ends it after the wanted number of
 * cycles. `m_sprites` is indexed by seat minus one, and an empty handle means that no face plays
 * there.
 */
#include "screens/table/anim/expression_anim.h"

#include "screens/table/anim/face_anim.h"
#include "ui/widgets/images.h"
#include "ui/widgets/node.h"

#include <cstdio>

namespace mj {

std::optional<ExpressionAnim::Placement> ExpressionAnim::placementOf(int seat) {
    if (seat == 1) return Placement{{70, 200}, {120, 120}};
    if (seat == 2) return Placement{{70, 90}, {120, 120}};
    return std::nullopt;
}

ExpressionAnim::~ExpressionAnim() {
    release();
}

Node* ExpressionAnim::play(int seat, const Face& face) {
    // Comes before anything is released, so a refused call leaves the seat's present face playing.
    if (seat < 1 || seat > 4 || face.count < 1) return nullptr;
    const std::optional<Placement> placed = placementOf(seat);
    releaseSprite(seat);
    if (!m_root) {
        auto& root = create<Node>(*this);
        root.setLevel(kLevel);
        m_root = root;
    }

    FileList frames;
    for (int number = face.first; number < face.first + face.count; ++number) {
        char name[96];
        // The format must hold exactly one integer field, and a name longer than 95 characters is
        // cut.
        std::snprintf(name, sizeof name, face.format.c_str(), number);
        frames.push_back(std::string{AnimFace::kAtlas} + name);
    }
    auto& drawing = m_root->add<Images>(frames);
    const Size natural = drawing.getSize();
    // Width and height are chosen separately: the caller's value, then the seat's placement, then
    // the first frame's size. A caller who gives just `w` at seat 1 still gets the height 120.
    drawing.setSize(face.w.value_or(placed ? placed->size.width : natural.width),
                    face.h.value_or(placed ? placed->size.height : natural.height));
    // The position is set on the shared root, so it holds for the faces of all seats: the latest
    // call decides.
    m_root->setPos(face.x.value_or(placed ? placed->pos.x : 0), face.y.value_or(placed ? placed->pos.y : 0));

    Sprite& sprite = m_sprites[static_cast<std::size_t>(seat - 1)];
    // Filled before the event is attached, because the event reads `playCount` from here.
    sprite = {drawing, face.playCount};
    drawing
        .addPropImageIndex(kFrameSlot, 0, face.count - 1,
                           {.duration = face.cycle, .delay = FineMillis{-1}, .type = kAnimRepeat})
        .setEvent([this, seat](int count) {
            // Cycles count from 0: with a `playCount` of 1 the first event ends the face, with 3
            // the third.
            if (count >= m_sprites[static_cast<std::size_t>(seat - 1)].playCount - 1) releaseSprite(seat);
        });
    return m_root.get();
}

void ExpressionAnim::releaseSprite(int seat) {
    Sprite& sprite = m_sprites[static_cast<std::size_t>(seat - 1)];
    // The frame value belongs to the drawing and ends with it.
    sprite.drawing.destroy();
    sprite = {};
}

void ExpressionAnim::stop() {
    for (int seat = 1; seat <= 4; ++seat) releaseSprite(seat);
}

void ExpressionAnim::release() {
    // The sprites go before the root that holds their drawings, which leaves every seat empty for
    // a later `play`.
    stop();
    m_root.destroy();
}

Images* ExpressionAnim::faceAt(int seat) const {
    if (seat < 1 || seat > 4) return nullptr;
    return m_sprites[static_cast<std::size_t>(seat - 1)].drawing.get();
}

} // namespace mj
