// The GPU programs. One source is compiled, on demand, into a variant for each combination of features in use, so the
// common variant does nothing but sample and tint.
#pragma once

#include "platform/draw_list.h"

#include <map>
#include <string>

namespace mj {

enum VertexAttribute : unsigned { kPositionAttribute, kTexCoordAttribute, kColorAttribute };

class Programs {
public:
    Programs() = default;
    ~Programs();
    Programs(const Programs&) = delete;
    Programs& operator=(const Programs&) = delete;

    /// Selects the state's variant and sets its parameters. The texture is on unit 0; the shape is on unit 1 and
    /// covers `shapeRegion` of it. A `plain` variant samples nothing and draws the vertices' colours, as the white
    /// texture that a quad of plain colour reads would give them.
    void use(const DrawState& state, const Matrix& projection, const Rect& shapeRegion, bool plain = false);

private:
    /// By the variant's #define lines.
    std::map<std::string, unsigned> m_variants;
};

} // namespace mj
