// What pages furnish the stage with.
#pragma once

#include "engine/drawing/drawing_image.h"
#include "engine/drawing/stage.h"
#include "engine/res_sprite.h"
#include "engine/res_text.h"
#include "platform/bitmap.h"
#include "ui/widgets/text.h"

namespace mj {

inline constexpr Color kJade{31, 92, 78};

inline DrawingImage& addPlate(Color color, const Rect& box) {
    const auto texture = std::make_shared<const Texture>(Texture{[color] { return Bitmap::filled({1, 1}, color); }});
    auto& plate = stageRoot().add<DrawingImage>(std::make_shared<ResSprite>(Sprite{texture, {0, 0, 1, 1}, box.size()}));
    plate.setPos(box.origin());
    return plate;
}

inline void addBackdrop() {
    addPlate(kJade, Rect::at({}, Stage::getInstance().size()));
}

inline DrawingImage& addText(const std::string& text, const Rect& box, const TextStyle& style) {
    auto& drawing = stageRoot().add<DrawingImage>(std::make_shared<ResText>(text, box.size(), style));
    drawing.setPos(box.origin());
    return drawing;
}

} // namespace mj
