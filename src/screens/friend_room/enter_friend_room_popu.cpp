/*
 * Gathers a room number one digit at a time and asks to enter the room as soon as the last box is
 * filled. A single cursor keeps the boxes and the typed string in step, so each change moves all
 * three together.
 */
#include "screens/friend_room/enter_friend_room_popu.h"

#include "app/app.h"
#include "ui/widgets/text.h"

#include <charconv>
#include <fmt/format.h>

namespace mj {

void EnterFriendRoomPopu::fill(const NoData& /*data*/) {
    m_curNumIndex = 1;
    m_roomNumStr.clear();
    for (int index = 1; index <= kDigits; ++index) box(index).setText("");
    for (int digit = 0; digit <= 9; ++digit)
        find<Button>(fmt::format("img_bg/btn_input_num_{}", digit)).setOnClick([this, digit] { inputDigit(digit); });
    find<Button>("img_bg/btn_input_num_d").setOnClick([this] { deleteDigit(); });
}

Text& EnterFriendRoomPopu::box(int index) {
    return find<Text>(fmt::format("img_bg/image_room_num_bg_{0}/text_room_num_{0}", index));
}

void EnterFriendRoomPopu::inputDigit(int digit) {
    // After the sixth digit the cursor stands at 7, so further taps do nothing until a digit is
    // deleted.
    if (m_curNumIndex > kDigits) return;
    box(m_curNumIndex).setText(std::to_string(digit));
    ++m_curNumIndex;
    m_roomNumStr += static_cast<char>('0' + digit);
    if (m_curNumIndex > kDigits) requestEnterRoom();
}

// With four digits typed the cursor is 5: it steps back to 4, box 4 is emptied, and the string is
// cut to three digits.
void EnterFriendRoomPopu::deleteDigit() {
    if (m_curNumIndex <= 1) return;
    --m_curNumIndex;
    box(m_curNumIndex).setText("");
    m_roomNumStr.resize(static_cast<std::size_t>(m_curNumIndex - 1));
}

void EnterFriendRoomPopu::requestEnterRoom() {
    int roomId = 0;
    const char* end = m_roomNumStr.data() + m_roomNumStr.size();
    if (std::from_chars(m_roomNumStr.data(), end, roomId).ptr != end) return;
    // Sent as a whole number: leading zeros are lost, and the server decides whether the room exists.
    app->rooms.requestLoginFriendRoomByRoomId(roomId);
}

} // namespace mj
