// GL textures and framebuffers that delete themselves.
#pragma once

#include "platform/geometry.h"

namespace mj {

struct Bitmap;

class GlTexture {
public:
    /// Without `pixels` the content is undefined.
    explicit GlTexture(PixelSize size, const Color* pixels = nullptr);
    /// Takes over the texture `name` of that size, made by a context that shares this one's textures.
    GlTexture(unsigned name, PixelSize size);
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    void write(const Bitmap& bitmap, int x, int y) const;
    /// Copies `size` texels of `source`, from (sourceX, sourceY) on, to (x, y).
    void copy(const GlTexture& source, int sourceX, int sourceY, PixelSize size, int x, int y) const;
    /// Reads back `size` texels from (x, y) on, row by row. It waits for the GPU, so it is for a few texels, seldom.
    Bitmap read(int x, int y, PixelSize size) const;
    /// Binds it to the active unit.
    void bind(bool linear) const;
    unsigned name() const { return m_name; }
    PixelSize size() const { return m_size; }
    std::size_t bytes() const { return sizeof(Color) * m_size.width * m_size.height; }
    /// Of all that exist.
    static std::size_t totalBytes() { return s_totalBytes; }
    /// Whether a framebuffer ever drew into it. The software driver counts such a texture as drawn into by its old
    /// work for as long as it keeps that work's records, and so finishes all the work given so far before every draw
    /// call that reads from it: a texture that frames read is never one that was drawn into.
    bool drawnInto() const { return m_drawnInto; }

private:
    friend class GlFramebuffer;
    static inline std::size_t s_totalBytes = 0;

    unsigned m_name = 0;
    PixelSize m_size;
    mutable bool m_drawnInto = false;
};

/// Draws into a texture, with a stencil buffer for masks.
class GlFramebuffer {
public:
    explicit GlFramebuffer(const GlTexture& target);
    ~GlFramebuffer();
    GlFramebuffer(const GlFramebuffer&) = delete;
    GlFramebuffer& operator=(const GlFramebuffer&) = delete;

    unsigned name() const { return m_name; }

private:
    unsigned m_name = 0;
    unsigned m_stencil = 0;
};

} // namespace mj
