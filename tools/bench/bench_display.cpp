/*
 * Passes drawing and input on to a window and records how long each call takes, while the other
 * methods hand out figures kept by the window's gpu. Present and show times hold the latest call
 * only.
 */
#include "tools/bench/bench_display.h"

#include "platform/gl/gpu.h"

namespace mj {

void BenchDisplay::present(const DrawList& list) {
    const auto started = std::chrono::steady_clock::now();
    m_window.present(list);
    // Taken before the list is compared and copied, so that this bookkeeping is not counted.
    m_presentTime = std::chrono::steady_clock::now() - started;
    if (m_presented == list) ++m_repeats;
    m_presented = list;
}

FineMillis BenchDisplay::presentFinished(const DrawList& list) {
    const auto started = std::chrono::steady_clock::now();
    m_window.drawFinished(list);
    const auto drawn = std::chrono::steady_clock::now();
    m_window.show();
    m_showTime = std::chrono::steady_clock::now() - drawn;
    // Leaves out `show`, which has its own time; `present` measures its whole call in the same
    // field.
    return m_presentTime = drawn - started;
}

std::vector<Input> BenchDisplay::takeInput() {
    const auto started = std::chrono::steady_clock::now();
    std::vector<Input> inputs = m_window.takeInput();
    m_lastInputTime = std::chrono::steady_clock::now() - started;
    // Adds up over all calls, beside the time of the latest one.
    m_inputTime += m_lastInputTime;
    return inputs;
}

FineMillis BenchDisplay::batchingTime() const {
    return m_window.gpu().batchingTime();
}

const TextureWork& BenchDisplay::textureWork() const {
    return m_window.gpu().textureWork();
}

int BenchDisplay::drawCalls() const {
    return m_window.gpu().drawCalls();
}

void BenchDisplay::keepBreakdown(bool keep) {
    m_window.gpu().keepBreakdown(keep);
}

const std::vector<DrawCallFigures>& BenchDisplay::breakdown() const {
    return m_window.gpu().breakdown();
}

TextureStore::HeldBytes BenchDisplay::textureBytes() const {
    return m_window.gpu().textureBytes();
}

std::size_t BenchDisplay::textureCount() const {
    return m_window.gpu().textureCount();
}

} // namespace mj
