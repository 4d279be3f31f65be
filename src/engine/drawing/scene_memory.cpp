/*
 * Opens and closes a recording: begin turns the last recording's notes into the previous ones and
 * decides whether its list may be copied from, and end gives the number that the new list must
 * carry to be accepted next time.
 */
#include "engine/drawing/scene_memory.h"

namespace mj {
namespace {

/// Shared by every memory, so that a list never passes for another memory's.
std::uint64_t s_recordings = 0;

} // namespace

void SceneMemory::begin(const Renderer& renderer, const DrawList* previous) {
    const DrawList& list = renderer.list();
    const bool continues = previous && m_recording != 0 && previous->recording == m_recording &&
                           previous->size == list.size && previous->pixels == list.pixels;
    m_previous = continues ? previous : nullptr;
    m_previousRecording = continues ? m_recording : 0;
    m_recording = ++s_recordings;
    // Swapping before clearing reuses the storage of both vectors.
    std::swap(m_seen, m_previousSeen);
    m_seen.clear();
    std::swap(m_parts, m_previousParts);
    m_parts.clear();
    m_changing = false;
    m_copied = 0;
}

std::uint64_t SceneMemory::end() {
    m_previous = nullptr;
    return m_recording;
}

} // namespace mj
