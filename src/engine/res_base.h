// What an image drawing shows: a picture, a text or a snapshot.
#pragma once

#include "engine/revision.h"
#include "platform/paint.h"

#include <optional>
#include <string>

namespace mj {

class Renderer;

/// A resource keeps its identity when it is given other content, and whatever shows it then shows the new content.
class ResBase {
public:
    virtual ~ResBase() = default;

    /// The natural size in layout units.
    virtual Size getSize() const = 0;
    float getWidth() const { return getSize().width; }
    float getHeight() const { return getSize().height; }

    /// Draws the content stretched over (0, 0, size).
    virtual void draw(Renderer& renderer, Size size, const Matrix& matrix, const Paint& paint,
                      const std::optional<Insets>& grid) const = 0;

    void setDebugName(std::string name) { m_debugName = std::move(name); }
    const std::string& getDebugName() const { return m_debugName; }

    /// Moves on whenever what `draw` records changes.
    const Revision& revision() const { return m_revision; }

protected:
    /// Every change to what `draw` records calls this.
    void changed() { m_revision.bump(); }

private:
    std::string m_debugName;
    Revision m_revision;
};

} // namespace mj
