// Records sprites, text and geometry into a `DrawList`. It makes no GL call, so it works without a display.
// Every `matrix` leads from the coordinates of the thing drawn to the surface's layout units.
#pragma once

#include "platform/draw_list.h"

#include <functional>
#include <optional>
#include <vector>

namespace mj {

struct TextLayout;

class Renderer {
public:
    /// For a surface of `size` layout units that covers `pixels`.
    Renderer(Size size, PixelSize pixels);
    /// The same, recording into `recycled` as into a new list, so that the room it has is used again.
    Renderer(Size size, PixelSize pixels, DrawList recycled);

    /// A picture of what `draw` records now; later changes to what was drawn do not show in it.
    static Sprite renderToTexture(Size size, PixelSize pixels, const std::function<void(Renderer&)>& draw);

    /// Stretches the sprite over (0, 0, size). The borders of a nine-`grid` keep their width, or shrink in proportion
    /// where the size is too small for them.
    void drawSprite(const Sprite& sprite, Size size, const Matrix& matrix, const Paint& paint = {},
                    const std::optional<Insets>& grid = {});
    /// Draws white text in its box at (0, 0); the tint gives it its colour.
    void drawText(const TextLayout& text, const Matrix& matrix, const Paint& paint = {});
    void drawMesh(const Mesh& mesh, const Matrix& matrix, const Paint& paint = {});
    void fillRect(const Rect& rect, const Matrix& matrix, const Paint& paint);

    /// Until the matching pop, draws only inside the rectangle, and inside all clips and masks pushed before.
    void pushClip(const Rect& rect, const Matrix& matrix);
    void popClip();
    /// Until the matching pop, draws only where `drawShape` drew a texel that is not fully transparent. The shape
    /// itself does not show.
    void pushMask(const std::function<void()>& drawShape);
    void popMask();

    /// How far the list has come: what it holds, and the vertices of its last run.
    struct Mark {
        std::size_t vertices = 0;
        std::size_t states = 0;
        std::size_t runs = 0;
        std::size_t lastRunVertices = 0;
    };
    Mark mark() const;
    /// What else decides what a drawing records: the clips' area, whether a clip is open, the masks open and whether
    /// a mask's shape is being recorded.
    struct Setting {
        Rect area;
        std::size_t masks = 0;
        bool clipped = false;
        bool drawingMask = false;

        bool operator==(const Setting&) const = default;
    };
    Setting setting() const;
    /// Whether the list now ends as `from` did at `at`, so that what was recorded there next, in the same setting,
    /// would be recorded alike here.
    bool endsLike(const DrawList& from, const Mark& at) const;
    /// Appends what `from` recorded from `begin` to `end`, as recording it again gives where `endsLike(from, begin)`.
    void repeat(const DrawList& from, const Mark& begin, const Mark& end);

    /// The part of the surface that the clips leave, for skipping what cannot show.
    const Rect& visibleArea() const { return m_clips.back().area; }
    /// Pixels per layout unit.
    float pixelScale() const { return m_pixelScale; }
    void reserve(const DrawListSize& size);
    const DrawList& list() const { return m_list; }
    DrawList takeList() && { return std::move(m_list); }

private:
    struct Clip {
        Rect area;
        bool masked = false;
    };

    bool hides(const Paint& paint, const Matrix& matrix) const;
    /// Makes the state current that the following vertices are drawn with; gives their colour.
    Color use(const Paint& paint, const Matrix& matrix, Size box, Filter filter,
              std::optional<Primitive> meshPrimitive = {});
    void setState(const DrawState& state);
    void addQuad(const std::shared_ptr<const Texture>& texture, Rect rect, Rect region, const Matrix& matrix,
                 Color color);
    void addRun(const std::shared_ptr<const Texture>& texture, std::size_t vertexCount);

    DrawList m_list;
    float m_pixelScale;
    std::vector<Clip> m_clips;
    /// The surface area that each open mask's shape touches.
    std::vector<Rect> m_masks;
    bool m_drawingMask = false;
    /// The state of a sprite with a plain paint, but for its filter, blend, grey and masks.
    DrawState m_plainState;
};

} // namespace mj
