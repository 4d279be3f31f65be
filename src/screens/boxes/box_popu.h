// The treasure boxes side by side: each with its task, its progress, what it holds and the one button that opens it,
// claims it or offers coins. The boxes are drawn afresh whenever the server's list comes.
#pragma once

#include "app/popup_doors.h"
#include "ui/windows/popup.h"

namespace mj {

class BaseLayer;
struct BoxInfo;

class BoxPopu : public Popup<BoxPopu, BoxDoor> {
public:
    static constexpr WindowTag kTag = WindowTag::BoxPopu;
    /// How long after a refused claim the list is asked for again.
    static constexpr Millis kReloadDelay = 1000ms;
    using Popup::Popup;

    /// Asks for the list a second later; a second call meanwhile starts nothing.
    void requestBoxInfo();

protected:
    void fill(const LobbyPopupData& data) override;

private:
    void initContentView();
    /// Fills one box's view and keeps it up with the box.
    static void initItem(BaseLayer& view, const std::shared_ptr<BoxInfo>& box);

    Handle<Timer> m_reload;
};

} // namespace mj
