// Makes large empty textures ahead, on a thread of its own: a software driver clears the memory of a new texture, which
// for a sheet takes longer than a frame may.
#pragma once

#include "platform/geometry.h"
#include "platform/gl/gl_context.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace mj {

class GlTexture;

class SheetMaker {
public:
    /// Every texture that it makes has this `size`. `context` shares the textures of the context current here.
    SheetMaker(std::unique_ptr<SharedGlContext> context, PixelSize size);
    ~SheetMaker();
    SheetMaker(const SheetMaker&) = delete;
    SheetMaker& operator=(const SheetMaker&) = delete;

    /// Starts making one, unless one is being made or waits to be taken.
    void order();
    /// The one made, once it is ready; nothing before.
    std::shared_ptr<GlTexture> take();
    /// Whether one is being made, which is never so when its context could not be bound.
    bool making();
    /// Whether it makes what is ordered: not when its context could not be bound.
    bool canMake() const { return *m_bound; }
    /// Returns once what was ordered is ready, for tests.
    void wait();
    /// What the textures made and not yet taken hold, of every maker.
    static std::size_t readyBytes() { return s_readyBytes.load(std::memory_order_relaxed); }

private:
    void run();

    static inline std::atomic<std::size_t> s_readyBytes = 0;

    std::unique_ptr<SharedGlContext> m_context;
    const PixelSize m_size;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    /// Whether its context could be bound on its thread, once it has tried.
    std::optional<bool> m_bound;
    bool m_ordered = false;
    std::optional<unsigned> m_made;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace mj
