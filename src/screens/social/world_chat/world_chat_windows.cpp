/*
 * Declares the window rows of the world chat and the three red-packet popups, each with its
 * layout, its stacking order and the ways it closes, together with sample content for it. The
 * constants are initialised by calling windowRow, so the calls run when this unit's globals are
 * set up. The sample functions are handed over uncalled.
 */
#include "model/economy/item_data.h"
#include "model/economy/red_packet_data.h"
#include "model/player/user_data.h"
#include "model/social/world_chat.h"
#include "screens/social/world_chat/red_packet_get_popu.h"
#include "screens/social/world_chat/red_packet_send_detail_popu.h"
#include "screens/social/world_chat/red_packet_send_popu.h"
#include "screens/social/world_chat/world_chat_popu.h"
#include "ui/windows/window_config.h"

namespace mj {
namespace {

// A fixed time keeps the sample the same from run to run, though the clock drawn from it still
// follows the device's time zone.
constexpr Timestamp kSampleTime = 1'798'560'300;

// Replaces the history with lines of each type, long and short, so that wrapping, names, clocks
// and the grab button can all be seen. Clearing first keeps a second staging from doubling the
// lines.
void stageHistory() {
    MyPackageData->trumpetNum.set(999);
    RedPacketConfig::getInstance().open.set(true);
    WorldChatHistory& history = WorldChatHistory::getInstance();
    history.clear();
    history.add(
        {.type = WorldChatType::GongGao, .title = "公告", .msg = "新春活动开启，每日登录即可领取幸运红包与十个喇叭"});
    history.add({.type = WorldChatType::System,
                 .title = "系统",
                 .msg = "恭喜欧阳长长的名字在血战到底中胡出清一色十八罗汉，赢得99,999,999金币"});
    history.add({.type = WorldChatType::Player,
                 .title = "世界",
                 .name = "欧阳长长的名字",
                 .msg = "有没有人一起打广东麻将，三缺一快来",
                 .userId = UserId{10'086},
                 .time = kSampleTime});
    history.add({.type = WorldChatType::RedPacket,
                 .title = "红包",
                 .name = "司马大大的名字很长",
                 .msg = "恭喜发财，大吉大利，新年快乐万事如意",
                 .userId = UserId{10'087},
                 .time = kSampleTime,
                 .packetId = 7,
                 .fromId = UserId{10'087}});
    history.add(
        {.type = WorldChatType::Player, .title = "世界", .name = "小明", .msg = "好", .userId = UserId{10'088}});
}

// Carries the same packet id and sender as the red-packet line in stageHistory.
std::shared_ptr<RedPacket> samplePacket() {
    auto packet = std::make_shared<RedPacket>();
    packet->packetId = 7;
    packet->fromId = UserId{10'087};
    packet->nick = "司马大大的名字很长很长";
    packet->msg = "恭喜发财，大吉大利，新年快乐万事如意";
    packet->status = RedPacketStatus::Grabbed;
    packet->money = 123'456'789;
    return packet;
}

RedPacketSendDetail sampleDetail() {
    RedPacketSendDetail detail;
    // Odd rows take the long name and even ones the short. The minutes run from 20:21 to 20:28, so
    // `i` must stay a single digit.
    for (int i = 1; i <= 8; ++i)
        detail.list.push_back({.nick = i % 2 ? "欧阳长长的名字很长很长" : "小明",
                               .time = "12-29 20:2" + std::to_string(i),
                               .money = i * 12'345'678});
    return detail;
}

} // namespace

// Over the table's chat, which opens it; what it opens stands above it.
const bool kWorldChatRow = windowRow<WorldChatPopu>(
    {.layout = "worldChatPopu", .zOrder = 38, .bgTouchHide = true, .backHide = true, .stateRemove = true}, {},
    stageHistory);
const bool kRedPacketSendRow = windowRow<RedPacketSendPopu>(
    {.layout = "redPacketSendPopu", .zOrder = 42, .bgTouchHide = true, .backHide = true, .stateRemove = true}, {}, [] {
        // More than 32 bits can hold, so the popup is shown with a really wide amount.
        MyUserData->setMoney(9'876'543'210);
        RedPacketConfig::getInstance().packetNum.set(8);
    });
// This popup takes its content as data, so the function that makes it stands where the two rows
// above pass {}.
const bool kRedPacketGetRow = windowRow<RedPacketGetPopu>(
    {.layout = "redPacketGetPopu", .zOrder = 44, .bgTouchHide = true, .backHide = true, .stateRemove = true},
    samplePacket);
// Over the player's page, whose log opens it.
const bool kRedPacketSendDetailRow = windowRow<RedPacketSendDetailPopu>(
    {.layout = "redPacketSendDetailPopu", .zOrder = 42, .bgTouchHide = true, .backHide = true, .stateRemove = true},
    sampleDetail);

} // namespace mj
