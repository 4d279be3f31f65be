// One of the two red-packet logs of the player's page: a summary with the player's avatar, and the entries, fetched
// ten at a time as the list is scrolled to its end. The entries live as long as the page.
#pragma once

#include "app/replies/reply_messages.h"
#include "model/economy/red_packet_data.h"
#include "ui/layers/base_layer.h"

namespace mj {

class ListView;

class RedPacketLogView {
public:
    static constexpr int kPageSize = 10;

    /// `page` is the layout's "red_get_view" or "red_send_view". The view's callbacks end with `owner`, which
    /// outlives it.
    RedPacketLogView(const Owner& owner, DrawingBase& page, RedPacketLog log);

    /// A log that has no first page yet asks for it.
    void onShown();
    void onPage(const RedPacketLogPage& page);
    /// The list was scrolled to its end: the next page, if the server has more and none is on its way.
    void onReachEnd();

    RedPacketLog log() const { return m_log; }
    const RedPacketHistoryData& entries() const { return m_entries; }
    bool hasFirstPage() const { return m_init; }
    bool waiting() const { return m_waiting; }

private:
    void request(int first, bool shade);
    void fillRow(BaseLayer& row, const std::shared_ptr<RedPacketHistory>& entry) const;

    const Owner& m_owner;
    DrawingBase& m_page;
    RedPacketLog m_log;
    RedPacketHistoryData m_entries;
    Handle<ListView> m_list;
    bool m_init = false;
    bool m_waiting = false;
    bool m_atEnd = false;
};

} // namespace mj
