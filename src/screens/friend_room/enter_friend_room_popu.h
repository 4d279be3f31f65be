// The room-number keypad: a friend room is joined by its six digits, and the sixth one starts the entry at once.
#pragma once

#include "app/popup_doors.h"
#include "ui/windows/popup.h"

#include <string>

namespace mj {

class Text;

class EnterFriendRoomPopu : public Popup<EnterFriendRoomPopu, EnterFriendRoomDoor> {
public:
    static constexpr WindowTag kTag = WindowTag::EnterFriendRoomPopu;
    static constexpr int kDigits = 6;
    using Popup::Popup;

    /// The digits typed so far.
    const std::string& roomNumStr() const { return m_roomNumStr; }
    /// A digit 0 to 9; nothing once six are typed.
    void inputDigit(int digit);
    /// Empties the last box that holds a digit.
    void deleteDigit();

protected:
    void fill(const NoData& data) override;

private:
    void requestEnterRoom();
    Text& box(int index);

    /// The box that the next digit goes into, 1 to 6, and 7 when all are filled.
    int m_curNumIndex = 1;
    std::string m_roomNumStr;
};

} // namespace mj
