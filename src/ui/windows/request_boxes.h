// The questions that another player puts: a friend request and an invitation to a table. Requests that arrive while one
// is open wait, and whoever opens the box says what follows it.
#pragma once

#include "protocol/user_id.h"
#include "ui/windows/message_box.h"

namespace mj {

/// The box of a friend request, opened by `WindowTag::AddFriendPopu`.
struct AddFriendData : MessageBoxData {
    UserId fromId;
    /// Runs when the box has finished hiding: the next waiting request may open.
    std::function<void()> afterHidden;
};

class AddFriendPopu : public MessageBox {
public:
    using MessageBox::MessageBox;

    void initWindow(const std::any& data) override;

    /// Who asks.
    UserId getFromId() const { return m_fromId; }
    void setFromId(UserId id) { m_fromId = id; }

protected:
    void onHidenEnd(bool isOtherDismiss) override;

private:
    UserId m_fromId;
    std::function<void()> m_afterHidden;
};

/// The box of an invitation to a table, opened by `WindowTag::InviteGamePopu`.
struct InviteGameData : MessageBoxData {
    UserId fromId;
    std::optional<int> roomId;
    /// Runs once the box has gone, however it went, but not when the game ends: the next invitation may open.
    std::function<void()> afterGone;
};

class InviteGamePopu : public MessageBox {
public:
    using MessageBox::MessageBox;

    void initWindow(const std::any& data) override;
    void onUnlisted() override;

    /// The inviter and the room, against which a new invitation is told from a repeat.
    UserId getFromId() const { return m_fromId; }
    void setFromId(UserId id) { m_fromId = id; }
    std::optional<int> getRoomId() const { return m_roomId; }
    void setRoomId(std::optional<int> id) { m_roomId = id; }

private:
    UserId m_fromId;
    std::optional<int> m_roomId;
    std::function<void()> m_afterGone;
};

} // namespace mj
