// What the walk over the stage keeps of one frame for the next, so that a subtree that nothing changed since is
// copied from the list before rather than walked again.
#pragma once

#include "engine/revision.h"
#include "platform/renderer.h"

#include <vector>

namespace mj {

/// Where a drawing's subtree lies in the list of the recording that last walked it.
struct RecordedPart {
    Matrix parent;
    Tint tint;
    Renderer::Setting setting;
    Renderer::Mark begin;
    Renderer::Mark end;
    /// Its span of `SceneMemory::m_seen`.
    std::size_t firstSeen = 0;
    std::size_t lastSeen = 0;
};

/// One recording after another, each given the list that the one before made, which the caller still holds as it was.
/// A drawing that changes while it draws (a live prop, a mask, geometry of its own) is walked in every frame, and so
/// is whatever holds it; its untouched neighbours are copied.
class SceneMemory {
public:
    /// `previous` is the list that this memory's last recording made, or nothing. A list that some other recording
    /// made is not copied from.
    void begin(const Renderer& renderer, const DrawList* previous);
    /// Gives the number of the recording, for the list it made to keep.
    std::uint64_t end();
    /// How many subtrees the last recording copied.
    std::size_t copied() const { return m_copied; }

private:
    friend class SceneWalk;

    /// A revision as the recording found it.
    struct Seen {
        const Revision* revision;
        std::uint64_t value;
    };

    std::uint64_t m_recording = 0;
    /// Zero when there is nothing to copy from.
    std::uint64_t m_previousRecording = 0;
    const DrawList* m_previous = nullptr;
    /// In the order of the walk, a drawing before everything that it draws.
    std::vector<Seen> m_seen;
    std::vector<Seen> m_previousSeen;
    /// Of each drawing walked that could be copied, or copied; a drawing knows its place here.
    std::vector<RecordedPart> m_parts;
    std::vector<RecordedPart> m_previousParts;
    /// Whether something drawn since the innermost drawing began changes while it draws.
    bool m_changing = false;
    std::size_t m_copied = 0;
};

} // namespace mj
