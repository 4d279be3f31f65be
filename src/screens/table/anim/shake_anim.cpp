#include "screens/table/anim/shake_anim.h"

#include "base/random.h"
#include "screens/table/anim/table_anims.h"

namespace mj {

void AnimShake::play(const Handle<DrawingBase>& target) {
    if (!target || !target->getParent()) {
        // Nothing to shake: it goes on the next tick rather than stay under the manager for good.
        runAfter(m_steps, 0ms, [this] { release(); });
        return;
    }
    stop();
    m_target = target;
    m_at = m_target->getPos();
    m_count = 1;
    runEvery(m_steps, kTick, [this] {
        if (!m_target) {
            release();
            return;
        }
        Random& random = animRandom();
        m_target->setPos(m_at.x + static_cast<float>(random.between(1, 4) - 2),
                         m_at.y + static_cast<float>(random.between(1, 4) - 2));
        if (m_count <= kTicks - 1) {
            ++m_count;
        } else {
            release();
        }
    });
}

void AnimShake::stop() {
    m_steps.reset();
    if (m_target) m_target->setPos(m_at);
}

} // namespace mj
