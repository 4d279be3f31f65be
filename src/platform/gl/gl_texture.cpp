/*
 * Ties GL textures and framebuffers to C++ objects, so that each name is deleted with its owner.
 * Every call works on the current context, which must be one that knows the names, at destruction
 * too. All textures share one plain byte count, raised by both constructors and lowered by the
 * destructor, so they should be made and destroyed on one thread. `copy` and `read` attach a
 * texture to a passing framebuffer and leave framebuffer 0 bound, so drawing elsewhere needs its
 * own bound again afterwards.
 */
#include "platform/gl/gl_texture.h"

#include "platform/bitmap.h"

#include <GLES2/gl2.h>

namespace mj {

GlTexture::GlTexture(PixelSize size, const Color* pixels) : m_size(size) {
    // Four bytes a texel: 256 by 256 adds 262144.
    s_totalBytes += bytes();
    glGenTextures(1, &m_name);
    bind(true);
    // ES 2 samples a texture whose sides are not powers of two only with clamped edges and no
    // mipmaps; `bind` sets the filters for the latter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

GlTexture::GlTexture(unsigned name, PixelSize size) : m_name(name), m_size(size) {
    // Counted because the destructor subtracts it whoever made the texture. The wrap modes stay as
    // its maker set them.
    s_totalBytes += bytes();
}

GlTexture::~GlTexture() {
    s_totalBytes -= bytes();
    glDeleteTextures(1, &m_name);
}

void GlTexture::write(const Bitmap& bitmap, int x, int y) const {
    glBindTexture(GL_TEXTURE_2D, m_name);
    // The bitmap must fit inside the texture at (x, y), or GL reports an error and writes nothing.
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.size.width, bitmap.size.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

void GlTexture::copy(const GlTexture& source, int sourceX, int sourceY, PixelSize size, int x, int y) const {
    GLuint reader = 0;
    glGenFramebuffers(1, &reader);
    glBindFramebuffer(GL_FRAMEBUFFER, reader);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, source.name(), 0);
    glBindTexture(GL_TEXTURE_2D, m_name);
    // Reads from the bound framebuffer, which holds `source`, and writes to the bound texture, so
    // the two must be different textures.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, x, y, sourceX, sourceY, size.width, size.height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &reader);
}

Bitmap GlTexture::read(int x, int y, PixelSize size) const {
    // Filled to its full size first, as `glReadPixels` writes straight into its memory.
    Bitmap bitmap = Bitmap::filled(size, {});
    GLuint reader = 0;
    glGenFramebuffers(1, &reader);
    glBindFramebuffer(GL_FRAMEBUFFER, reader);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_name, 0);
    glReadPixels(x, y, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &reader);
    return bitmap;
}

void GlTexture::bind(bool linear) const {
    glBindTexture(GL_TEXTURE_2D, m_name);
    // Filters belong to the texture and not to the binding, so they are set on each bind for the
    // draw that follows.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
}

GlFramebuffer::GlFramebuffer(const GlTexture& target) {
    target.m_drawnInto = true;
    glGenRenderbuffers(1, &m_stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, m_stencil);
    // ES 2 requires attachments of equal size, so the stencil takes the texture's.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, target.size().width, target.size().height);
    glGenFramebuffers(1, &m_name);
    glBindFramebuffer(GL_FRAMEBUFFER, m_name);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.name(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_stencil);
}

GlFramebuffer::~GlFramebuffer() {
    // The texture stays with its owner; only the framebuffer and its stencil go.
    glDeleteFramebuffers(1, &m_name);
    glDeleteRenderbuffers(1, &m_stencil);
}

} // namespace mj
