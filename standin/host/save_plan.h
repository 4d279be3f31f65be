// When the host writes its state: soon after a change, one save at a time, and again on its own after one that failed.
#pragma once

#include "base/time.h"

#include <optional>

namespace mj::standin {

/// Saves begin at most this often, so that a busy server does not spend itself on its file.
inline constexpr Millis kSaveEvery = 250ms;
/// A save that failed is tried again on its own this long after it ended, and twice as long after each further
/// failure, up to `kRetryAtMost`: a disk that has room again soon holds what was acknowledged with no change to set a
/// save off, and one that stays full costs a child now and then.
inline constexpr Millis kRetryFirst = 1s;
inline constexpr Millis kRetryAtMost = 10s;

/// Holds no clock: the caller tells it the time, as the time since it started, and asks when the next save is due.
/// A change while a save is being written is saved after that one ended, so a kill loses what changed within
/// `kSaveEvery` and a save, or within about two saves when a save takes longer than `kSaveEvery`.
class SavePlan {
public:
    /// What is saved may have changed.
    void changed() { m_changed = true; }
    /// A save began; what it saves is what there is now.
    void began(Millis now);
    /// The save that began last has ended, `failed` or not; a save that found the file holding what it would write
    /// did not fail.
    void ended(Millis now, bool failed);
    /// When the next save should begin, which may have passed; nothing while a save is being written, or when none is
    /// needed until the next change.
    std::optional<Millis> due() const;

private:
    bool m_changed = false;
    bool m_writing = false;
    Millis m_began = -kSaveEvery; ///< so that the first change is saved at once
    Millis m_ended{};
    int m_failures = 0; ///< one after another, until a save that did not fail
};

} // namespace mj::standin
