/*
 * Shows one red-packet log, received or sent, as a summary above a list bound to the entries held
 * here. The first showing asks for entries 1 to 10; scrolling to the end asks for the ten after
 * those held. Replies come through onPage, which fills the summary and appends the entries.
 * m_waiting keeps one request in flight at a time, and m_init, set by the first page that
 * succeeds, stops later showings from asking again and lets scrolling fetch more.
 */
#include "screens/user/red_packet_log_view.h"

#include "model/player/user_data.h"
#include "net/socket_mgr.h"
#include "screens/common/bound_list.h"
#include "screens/user/user_requests.h"
#include "ui/tool_kit.h"
#include "ui/widgets/button.h"
#include "ui/widgets/image.h"
#include "ui/widgets/mask.h"
#include "ui/widgets/table_view.h"
#include "ui/widgets/text.h"

#include <fmt/format.h>

namespace mj {
namespace {

constexpr const char* kHeadMask = "rank/others_place/head_mask.png";
/// Nicknames and blessings are cut to whole characters within this many bytes.
constexpr std::size_t kNickBytes = 15;
/// The list's background is this much lower than the page, and the list itself a little lower still.
constexpr float kListBgShort = 150;
// The list is 162 - 150 = 12 units shorter than its background, so centring leaves 6 above and 6
// below.
constexpr float kListShort = 162;
constexpr float kRowX = 20;

using GetLogRequest = RedPacketLogRequest<WebCommand::RED_PACKET_GETLOG_PHP_REQUEST>;
using SendLogRequest = RedPacketLogRequest<WebCommand::RED_PACKET_SENDLOG_PHP_REQUEST>;

template <class Request>
void sendRequest(const Request& request, bool shade) {
    GameSocketMgr->sendMsg(request, shade);
}

/// A masked avatar that fills `frame` but for `inset` units, in place of the one before.
void showHead(DrawingBase& frame, const std::string& file, float inset) {
    // An empty name leaves the present picture in place.
    if (file.empty()) return;
    frame.removeAllChildren();
    auto& head = frame.add<Mask>(file, kHeadMask);
    head.setName("img_head");
    head.setSize(frame.getSize().width - inset, frame.getSize().height - inset);
    head.align(kAlignCenter);
}

std::string money(Coins coins) {
    return ToolKit::formatMoney(coins) + "金币";
}

} // namespace

RedPacketLogView::RedPacketLogView(const Owner& owner, DrawingBase& page, RedPacketLog log)
    : m_owner(owner), m_page(page), m_log(log) {
    const Size size = page.getSize();
    auto& background = page.find("list_bg");
    background.setSize(size.width, size.height - kListBgShort);
    // Centred, so that the rows keep their distance from either side.
    auto& list = background.add<ListView>(0, 0, size.width - 2 * kRowX, size.height - kListShort);
    list.setName("list");
    list.align(kAlignCenter);
    m_list = list;
    bindList(list, m_entries, log == RedPacketLog::Received ? "redPacketGetLog" : "redPacketSendLog",
             [this](BaseLayer& row, const std::shared_ptr<RedPacketHistory>& entry) { fillRow(row, entry); });
    list.setOnScroll(whileAlive(owner, [this](const TableScroll& scroll) {
        // With 10 entries and 4 rows in view, firstIndex 6 gives 6 + 4 >= 10, which is the end; 5
        // gives 9, which is not.
        const bool atEnd = scroll.firstIndex + scroll.viewCount >= static_cast<int>(m_entries.count());
        // Once for each arrival at the end.
        if (atEnd && !m_atEnd) onReachEnd();
        m_atEnd = atEnd;
    }));

    auto& frame = page.find("mine_bg/btn_portrait_bg");
    MyUserData->bindHead(owner, [&frame](const std::string& file) { showHead(frame, file, 10); });
    page.find<Text>("mine_bg/nick_text").setText(textOrSpace(ToolKit::subStr(MyUserData->nick.get(), kNickBytes)));
    page.find<Text>("mine_bg/desc_text").setText(" ");
    page.find<Text>("mine_bg/money_text").setText(" ");
}

void RedPacketLogView::onShown() {
    // After a failed first page both flags are false, so the next showing tries again.
    if (!m_init && !m_waiting) request(1, true);
}

void RedPacketLogView::onReachEnd() {
    // A `next` of 0 or less means that nothing follows the entries held.
    if (!m_init || m_waiting || m_entries.next <= 0) return;
    request(static_cast<int>(m_entries.count()) + 1, false);
}

void RedPacketLogView::request(int first, bool shade) {
    m_waiting = true;
    // Both bounds are included: from 11 the page runs to 11 + 10 - 1 = 20.
    const int last = first + kPageSize - 1;
    if (m_log == RedPacketLog::Received) {
        sendRequest(GetLogRequest{.pstart = first, .pend = last}, shade);
    } else {
        sendRequest(SendLogRequest{.pstart = first, .pend = last}, shade);
    }
}

void RedPacketLogView::onPage(const RedPacketLogPage& page) {
    // A reply for the other log must not clear this one's wait or join its entries.
    if (page.log != m_log) return;
    // Cleared before the success check, so that a failed reply does not block later requests.
    m_waiting = false;
    if (!page.succeeded) return;
    m_entries.next = page.next;
    m_init = true;
    m_page.find<Text>("mine_bg/nick_text").setText(textOrSpace(ToolKit::subStr(MyUserData->nick.get(), kNickBytes)));
    m_page.find<Text>("mine_bg/desc_text")
        .setText(m_log == RedPacketLog::Received ? fmt::format("收到{}个红包", page.num)
                                                 : fmt::format("发出{}个红包", page.num));
    m_page.find<Text>("mine_bg/money_text").setText(money(page.money));
    for (const auto& entry : page.entries) m_entries.insert(m_entries.count(), entry);
}

void RedPacketLogView::fillRow(BaseLayer& row, const std::shared_ptr<RedPacketHistory>& entry) const {
    row.find<Text>("nick_text").setText(textOrSpace(ToolKit::subStr(entry->nick, kNickBytes)));
    row.find<Text>("desc_text").setText(textOrSpace(entry->desc));
    row.find<Text>("money_text").setText(money(entry->money));
    if (m_log == RedPacketLog::Received) {
        auto& frame = row.find("btn_portrait_bg");
        // Bound to the row, since the captured frame is a child of that row.
        entry->bindHead(row, [&frame](const std::string& file) { showHead(frame, file, 12); });
        return;
    }
    auto& touch = row.find<Button>("touch_bg");
    touch.enableAnim(false);
    // The id is copied, so the tap needs neither the entry nor this view.
    touch.setOnClick([id = entry->packetId] { sendRequest(RedPacketSendDetailRequest{.id = id}, true); });
}

} // namespace mj
