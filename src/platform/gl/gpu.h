// Draws recorded lists with OpenGL ES 2. Neighbouring runs that agree in GL texture and state become one draw call;
// nothing is reordered. A `GlContext` must be current for the whole life of a `Gpu`.
#pragma once

#include "platform/bitmap.h"
#include "platform/draw_list.h"
#include "platform/gl/draw_breakdown.h"
#include "platform/gl/programs.h"
#include "platform/gl/texture_store.h"

#include <chrono>
#include <optional>

namespace mj {

class Gpu {
public:
    Gpu();

    /// Draws into the `viewport` pixels of a black window.
    void drawToWindow(const DrawList& list, const Rect& viewport);
    /// Draws over black into a buffer of the list's size, and waits until that is finished.
    void drawOffscreen(const DrawList& list);
    /// The pixels of the last `drawOffscreen`.
    Bitmap readOffscreen() const;

    /// Of the last frame.
    int drawCalls() const { return m_drawCalls; }
    /// Of the last frame: the CPU's time for turning the list into batches, texture uploads included.
    std::chrono::duration<double, std::milli> batchingTime() const { return m_batchingTime; }
    std::size_t textureCount() const { return m_textures.textureCount(); }
    TextureStore::HeldBytes textureBytes() const { return m_textures.heldBytes(); }
    /// While on, each frame keeps the figures of its draw calls, paintings' included, for `breakdown`.
    void keepBreakdown(bool keep) { m_keepBreakdown = keep; }
    const std::vector<DrawCallFigures>& breakdown() const { return m_breakdown; }
    /// Of the last frame: what went into `batchingTime` for getting pixels onto the GPU.
    const TextureWork& textureWork() const { return m_textures.lastWork(); }
    /// From now on, sheets are made ahead with this context, which shares the current one's textures, on a thread of
    /// their own.
    void makeSheetsWith(std::unique_ptr<SharedGlContext> context);
    /// Returns when every GL command given so far has been carried out.
    static void finish();
    /// Copies the window's `size` pixels into `frame`, in the layout that the driver reads fastest, and so returns
    /// once the frame is drawn.
    static void copyWindow(PixelSize size, std::vector<std::uint32_t>& frame);

private:
    struct Target {
        unsigned framebuffer = 0;
        Rect viewport;
        /// A window's rows run from the bottom, our textures' from the top.
        bool bottomUp = false;
        float clearAlpha = 1;
        /// A texture's painting, drawn while the frame's list is batched.
        bool painting = false;
    };
    struct Batch {
        const DrawState* state = nullptr;
        std::shared_ptr<GlTexture> texture;
        Placement shape;
        bool opaque = false;
        /// Of plain colour: drawn without sampling its texture, which is white.
        bool plain = false;
        std::size_t first = 0;
        std::size_t count = 0;
    };
    struct Batches {
        std::vector<Vertex> vertices;
        std::vector<Batch> batches;
    };

    void drawFrame(const DrawList& list, const Target& target);
    void draw(const DrawList& list, const Target& target);
    /// Fills `batches` anew.
    void batch(const DrawList& list, Batches& batches);
    void drawBatches(const DrawList& list, const std::vector<Vertex>& vertices, const std::vector<Batch>& batches,
                     const Target& target);
    void drawBatch(const Batch& batch, const Matrix& projection, const Matrix& toPixels);

    Programs m_programs;
    TextureStore m_textures;
    /// The frame's list without what it covers, when something is.
    DrawList m_shown;
    Batches m_batches;
    std::optional<GlTexture> m_offscreen;
    std::optional<GlFramebuffer> m_offscreenFramebuffer;
    int m_drawCalls = 0;
    bool m_keepBreakdown = false;
    std::vector<DrawCallFigures> m_breakdown;
    std::chrono::duration<double, std::milli> m_batchingTime{};
};

} // namespace mj
