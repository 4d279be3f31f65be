// The questions that another player puts: a friend request, an invitation to a table and a request to leave a friend
// room. Requests that arrive while one is open wait, and whoever opens the box says what follows it.
#pragma once

#include "protocol/user_id.h"
#include "ui/windows/message_box.h"

namespace mj {

/// The box of a friend request.
struct AddFriendData : MessageBoxData {
    UserId fromId;
    /// Runs when the box has finished hiding: the next waiting request may open.
    std::function<void()> afterHidden;
};

class AddFriendPopu : public Popup<AddFriendPopu, AddFriendData, MessageBox> {
public:
    static constexpr WindowTag kTag = WindowTag::AddFriendPopu;

    using Popup::Popup;

    /// Who asks.
    UserId getFromId() const { return m_fromId; }
    void setFromId(UserId id) { m_fromId = id; }

protected:
    void fill(const AddFriendData& data) override;
    void onHidenEnd(bool isOtherDismiss) override;

private:
    UserId m_fromId;
    std::function<void()> m_afterHidden;
};

/// The box of an invitation to a table.
struct InviteGameData : MessageBoxData {
    UserId fromId;
    std::optional<int> roomId;
    /// Runs once the box has gone, however it went, but not when the game ends: the next invitation may open.
    std::function<void()> afterGone;
};

class InviteGamePopu : public Popup<InviteGamePopu, InviteGameData, MessageBox> {
public:
    static constexpr WindowTag kTag = WindowTag::InviteGamePopu;

    using Popup::Popup;

    void onUnlisted() override;

    /// The inviter and the room, against which a new invitation is told from a repeat.
    UserId getFromId() const { return m_fromId; }
    void setFromId(UserId id) { m_fromId = id; }
    std::optional<int> getRoomId() const { return m_roomId; }
    void setRoomId(std::optional<int> id) { m_roomId = id; }

protected:
    void fill(const InviteGameData& data) override;

private:
    UserId m_fromId;
    std::optional<int> m_roomId;
    std::function<void()> m_afterGone;
};

/// Another player of the friend room asks to leave it, or, as its master, to break it up. The room waits for every
/// answer, so only the box's buttons close it; the next request opens once it has gone.
class FriendRoomLeaveApplyPopu : public InviteGamePopu {
public:
    static constexpr WindowTag kTag = WindowTag::FriendRoomLeaveApplyPopu;

    using InviteGamePopu::InviteGamePopu;

    bool awaitsAnswer() const override { return true; }
};

} // namespace mj
