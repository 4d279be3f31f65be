// A picture made at run time, such as the result of `Renderer::renderToTexture`.
#pragma once

#include "engine/res_base.h"
#include "platform/renderer.h"

namespace mj {

class ResSprite : public ResBase {
public:
    explicit ResSprite(Sprite sprite) : m_sprite(std::move(sprite)) {}

    Size getSize() const override { return m_sprite.size; }
    void draw(Renderer& renderer, Size size, const Matrix& matrix, const Paint& paint,
              const std::optional<Insets>& grid) const override {
        renderer.drawSprite(m_sprite, size, matrix, paint, grid);
    }

private:
    Sprite m_sprite;
};

} // namespace mj
