/*
 * Prepares the root as a screen-sized stage node and makes the stage own both root and router.
 */
#include "engine/drawing/stage.h"

namespace mj {

Stage::Stage(Size size, float layoutScale) : m_layoutScale(layoutScale) {
    m_root.m_isStage = true;
    m_root.setSize(size);
    m_root.setOwner(*this);
    m_router.setOwner(*this);
}

} // namespace mj
