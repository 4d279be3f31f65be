// Draws recorded lists with OpenGL ES 2. Neighbouring runs that agree in GL texture and state become one draw call;
// nothing is reordered. A `GlContext` must be current for the whole life of a `Gpu`.
#pragma once

#include "platform/bitmap.h"
#include "platform/draw_list.h"
#include "platform/gl/draw_breakdown.h"
#include "platform/gl/programs.h"
#include "platform/gl/texture_store.h"

#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <tuple>

namespace mj {

class Gpu {
public:
    Gpu();

    /// Draws into the `viewport` pixels of a black window.
    void drawToWindow(const DrawList& list, const Rect& viewport);
    /// Once the window shows the frame: what the store leaves for then (`TextureStore::afterShown`).
    void afterShown() { m_textures.afterShown(); }
    /// Whether the store has left something for then.
    bool workAfterShown() const { return m_textures.trimPending(); }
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
    /// See `TextureStore::workSteadily`: for screenshots that must come out the same on a busy machine.
    void workSteadily(bool steady) { m_textures.workSteadily(steady); }
    const std::vector<DrawCallFigures>& breakdown() const { return m_breakdown; }
    /// Of the last frame: what went into `batchingTime` for getting pixels onto the GPU.
    const TextureWork& textureWork() const { return m_textures.lastWork(); }
    /// Of the last frame: whether a draw call read from a texture that was drawn into (`GlTexture::drawnInto`).
    bool readTextureDrawnInto() const { return m_readDrawnInto; }
    /// Of the last frame: the runs of its list whose batches were those of the frame before, which drew the same.
    std::size_t runsReused() const { return m_runsReused; }
    /// On by default. Off, every frame batches all of its list afresh, which gives the same batches.
    void reuseBatches(bool reuse) { m_reuse = reuse; }
    /// The vertices of the last frame's batches, and for each batch its GL texture's name, whether it blends and how
    /// many vertices it draws.
    struct Batched {
        std::vector<Vertex> vertices;
        std::vector<std::tuple<unsigned, bool, std::size_t>> batches;
    };
    Batched lastBatches() const;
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
    /// Where a run's items lie in one of the kept lists.
    struct Slice {
        std::size_t first = 0;
        std::size_t count = 0;

        std::size_t end() const { return first + count; }
        /// From the first of `from` to the last of `to`.
        static Slice spanning(const Slice& from, const Slice& to) { return {from.first, to.end() - from.first}; }
        /// Where the same items lie once the list from `was` on is copied to `at`.
        Slice moved(std::size_t was, std::size_t at) const { return {at + first - was, count}; }
        template <class T>
        std::span<const T> of(const std::vector<T>& items) const {
            return std::span(items).subspan(first, count);
        }
    };
    /// What batching a run of a frame's list gave, which the next frame takes over for a run that is the same: the
    /// same texture, state and recorded vertices, while the texture store's revision holds.
    struct KeptRun {
        std::weak_ptr<const Texture> texture;
        const Texture* textureAt = nullptr;
        std::size_t state = 0;
        /// In the list's vertices, which are kept too.
        Slice recorded;
        std::uint64_t revision = 0;
        /// Its batched vertices, in the frame's.
        Slice shown;
        /// Its batches, without their state and first vertex; the first may have been added to the batch before it.
        Slice pieces;
        /// What placing it marked as drawn.
        Slice marks;
        /// Of a run whose quads are batched one by one: where each quad's vertices, marks and batch are.
        Slice quads;
    };
    /// A quad batched on its own, counting from its run's first vertex, mark and batch: its vertices up to `split` were
    /// added to the batch `piece`, the rest to `second`.
    struct KeptQuad {
        std::uint32_t shown = 0;
        std::uint32_t split = 0;
        std::uint32_t shownEnd = 0;
        std::uint32_t marks = 0;
        std::uint32_t marksEnd = 0;
        std::uint32_t piece = 0;
        std::uint32_t second = 0;
    };
    /// A frame's list as it was batched, for the next frame to take over what stays the same.
    struct Kept {
        Size size;
        PixelSize pixels;
        std::vector<Vertex> recorded;
        std::vector<DrawState> states;
        std::vector<KeptRun> runs;
        std::vector<Batch> pieces;
        std::vector<TextureStore::DrawnMark> marks;
        std::vector<KeptQuad> quads;
        Batches batches;

        /// Keeps the room.
        void clear();
    };

    void drawFrame(const DrawList& list, const Target& target);
    void draw(const DrawList& list, const Target& target);
    /// Fills `batches` anew.
    void batch(const DrawList& list, Batches& batches);
    /// Batches a frame's own list into `m_kept`, taking over from what was kept of the frame before what is the same.
    void batchReusing(const DrawList& list);
    /// Batches one run of the list at the end of `result`. Given `made`, notes there where each quad went when they are
    /// batched one by one, and takes over those that are the same as in the kept run `like`.
    void batchRun(const DrawList& list, const DrawRun& run, std::span<const Vertex> recorded, Batches& result,
                  Kept* made = nullptr, const KeptRun* like = nullptr);
    /// The kept run at `next` when only its vertices differ from the run, so that its quads may be taken over.
    const KeptRun* likeRun(const DrawList& list, const DrawRun& run, std::size_t next);
    /// The run of the frame before that the run is the same as, looked for from `next` on, where the last one found
    /// was followed.
    const KeptRun* sameRun(const DrawList& list, const DrawRun& run, std::span<const Vertex> recorded,
                           std::size_t& next);
    /// Whether a state of the list is the kept one of that index.
    bool sameState(const DrawList& list, std::size_t state, std::size_t kept);
    /// The batch after which a frame's first calls are handed to the driver, that its threads may start on them while
    /// the rest is given: a software rasteriser starts on nothing before, and its threads wait meanwhile. Once, when
    /// they cover a screen, and not after the last: each hand-over costs the driver more than the waiting it saves.
    static std::optional<std::size_t> handOverAfter(const std::vector<Vertex>& vertices,
                                                    const std::vector<Batch>& batches, Size size);
    void drawBatches(const DrawList& list, const std::vector<Vertex>& vertices, const std::vector<Batch>& batches,
                     const Target& target);
    void drawBatch(const Batch& batch, const Matrix& projection, const Matrix& toPixels);
    /// Draws a texture's painting on the canvas and copies it to the texture, which so is never drawn into.
    void paint(const DrawList& painting, const GlTexture& texture);

    /// Where paintings are drawn, as large as the largest since it was made.
    struct Canvas {
        std::unique_ptr<GlTexture> texture;
        std::unique_ptr<GlFramebuffer> framebuffer;
    };

    Programs m_programs;
    TextureStore m_textures;
    /// The frame's list without what it covers, when something is.
    DrawList m_shown;
    /// For paintings.
    Batches m_batches;
    bool m_reuse = true;
    /// The last frame's, and the room for the next one's.
    Kept m_kept;
    Kept m_making;
    std::size_t m_runsReused = 0;
    static constexpr std::size_t kNoState = -1;
    /// For each state of the frame's list, the kept state found to be the same.
    std::vector<std::size_t> m_sameStates;
    std::optional<Canvas> m_canvas;
    /// Canvases that a painting within a painting outgrew while the outer one was still to be drawn on them; let go
    /// of once the frame is drawn.
    std::vector<Canvas> m_outgrown;
    /// In this frame.
    bool m_painted = false;
    std::optional<GlTexture> m_offscreen;
    std::optional<GlFramebuffer> m_offscreenFramebuffer;
    int m_drawCalls = 0;
    bool m_readDrawnInto = false;
    bool m_keepBreakdown = false;
    std::vector<DrawCallFigures> m_breakdown;
    std::chrono::duration<double, std::milli> m_batchingTime{};
};

} // namespace mj
