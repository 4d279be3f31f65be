// The server's notices, newest reply first as it came, one below the other. A notice's link closes the list and has
// the lobby go where the link's kind leads.
#pragma once

#include "app/popup_doors.h"
#include "model/welfare/lobby_news.h"
#include "ui/windows/popup.h"

namespace mj {

class NoticePopu : public Popup<NoticePopu, NoticeDoor> {
public:
    static constexpr WindowTag kTag = WindowTag::NoticePopu;
    using Popup::Popup;

protected:
    void fill(const NoData& data) override;

private:
    void initNotice();
    /// The notice's item, placed at `top` and centred; returns its height.
    float createItem(const Notice& notice, float top);
};

} // namespace mj
