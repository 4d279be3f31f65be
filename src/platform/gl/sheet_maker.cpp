/*
 * Runs a worker thread that creates empty textures of one size in its own GL context and hands
 * them over one at a time. An order sets a flag that wakes the thread; the finished name is kept
 * until it is taken or the maker is destroyed. One mutex guards this state, and one condition
 * variable announces its changes in both directions.
 */
#include "platform/gl/sheet_maker.h"

#include "platform/gl/gl_texture.h"

#include <GLES2/gl2.h>

#include <utility>

namespace mj {

SheetMaker::SheetMaker(std::unique_ptr<SharedGlContext> context, PixelSize size)
    : m_context(std::move(context)), m_size(size), m_thread([this] { run(); }) {
    // The thread binds its context while this one waits, as a display's connection may not be used by two at once.
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_bound.has_value(); });
}

SheetMaker::~SheetMaker() {
    {
        // Set under the mutex, so that the thread cannot miss it between testing its condition and
        // going to sleep.
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void SheetMaker::order() {
    {
        const std::lock_guard lock(m_mutex);
        // Without a bound context the thread has ended, and an order left standing would make wait
        // block forever.
        if (!*m_bound || m_ordered || m_made) return;
        m_ordered = true;
    }
    m_changed.notify_all();
}

std::shared_ptr<GlTexture> SheetMaker::take() {
    const std::lock_guard lock(m_mutex);
    if (!m_made) return nullptr;
    s_readyBytes -= sizeof(Color) * m_size.width * m_size.height;
    // Emptying m_made hands the name over: the thread no longer deletes it on leaving, and a new
    // order is accepted.
    return std::make_shared<GlTexture>(*std::exchange(m_made, std::nullopt), m_size);
}

bool SheetMaker::making() {
    const std::lock_guard lock(m_mutex);
    return m_ordered;
}

void SheetMaker::wait() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_ordered; });
}

void SheetMaker::run() {
    std::unique_lock lock(m_mutex);
    m_bound = m_context->makeCurrent(true);
    m_changed.notify_all();
    if (!*m_bound) {
        m_context->makeCurrent(false);
        return;
    }
    for (;;) {
        m_changed.wait(lock, [this] { return m_ordered || m_stopping; });
        if (m_stopping) break;
        // Released during the slow GL work, so that order, take and making do not block a frame.
        lock.unlock();
        GLuint name = 0;
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_size.width, m_size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glBindTexture(GL_TEXTURE_2D, 0);
        // Whole before another context draws from it.
        glFinish();
        lock.lock();
        m_made = name;
        s_readyBytes += sizeof(Color) * m_size.width * m_size.height;
        // Cleared under the same lock that stored the name, so whoever sees the order finished
        // also finds the texture.
        m_ordered = false;
        m_changed.notify_all();
    }
    // A texture that was never taken is deleted here, while the thread's context is still current.
    if (m_made) {
        const GLuint left = *m_made;
        glDeleteTextures(1, &left);
        s_readyBytes -= sizeof(Color) * m_size.width * m_size.height;
    }
    glFinish();
    m_context->makeCurrent(false);
}

} // namespace mj
