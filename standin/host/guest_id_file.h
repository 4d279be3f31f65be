// The file beside the state that keeps how far the ids of new guests may have gone: an id is kept there before a new
// guest is shown it, so that a run which ends before its state is saved gives that id to no other, and so are the ids
// of the accounts in every state file that was set aside, so that such a file can be mended and put back.
#pragma once

#include "standin/accounts.h"

#include <functional>
#include <string>
#include <string_view>

namespace mj::standin {

/// One past the highest guest id of an account in a state file that could not be read whole, as far as it can be
/// read at all; 0 when it names none. What it names past the ids that a `UserId` holds is nobody's.
std::int64_t guestIdsHeldBy(std::string_view text);

class GuestIdFile {
public:
    /// `statePath` is the state file's: the ids lie beside it, and the files set aside beside it too.
    GuestIdFile(const std::string& statePath, std::function<void(const std::string&)> log);

    /// What the accounts must keep to: what the file holds, or when it holds nothing that can be read, the ids of the
    /// state files set aside beside it.
    GuestIds load();
    /// Adds the ids of the state file set aside as `path` to `ids`, and keeps them.
    void addSetAside(GuestIds& ids, const std::string& path);
    /// Writes `end` whole and synced, and logs why when it cannot.
    bool keep(std::int64_t end);

private:
    std::string m_path;
    std::string m_statePath;
    std::function<void(const std::string&)> m_log;
};

} // namespace mj::standin
