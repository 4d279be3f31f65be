// The popups that wait for the player in the lobby after a login: the guide, the update, the notices, the sign-in
// award and the invitation to bind a phone. They come one at a time, in a fixed order, each once per user and run.
#pragma once

#include "protocol/game_type.h"
#include "ui/windows/window_door.h"

#include <array>
#include <optional>

namespace mj {

struct ClosePopu;

/// What the rule-set chooser opens on, when the lobby's order opens it for a player who has played before; a new
/// player's starts where a new player starts.
struct GuidePopuData {
    std::optional<GameType> gameType;
};
using GuideDoor = Door<WindowTag::GuidePopu, GuidePopuData>;

class PopupPriority {
public:
    static constexpr std::array kPopups{WindowTag::UpdatePopu, WindowTag::NoticePopu, WindowTag::SignAwardPopu,
                                        WindowTag::GuidePopu, WindowTag::TelRegisterPopu};

    /// One of the five that has not been shown yet.
    bool checkPopu(WindowTag tag) const;
    /// Marks one of the five shown or not; another tag is a mistake of the caller's.
    void setPopuStatus(WindowTag tag, bool shown);
    void clearPopu();

    /// A popup has closed, or the lobby came back: in the lobby and with no popup showing, the next one due opens.
    void onClosePopu(const ClosePopu& closed);

private:
    /// The popup for the player's kind that is due now, if any, marked shown.
    std::optional<WindowTag> next();
    std::size_t slot(WindowTag tag) const;

    std::array<bool, kPopups.size()> m_shown{};
};

} // namespace mj
