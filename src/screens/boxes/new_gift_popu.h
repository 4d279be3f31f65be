// The new player's gift of the day: its items, the server's word on it, and a claim button whose caption counts down
// the time until the gift may be claimed.
#pragma once

#include "app/popup_doors.h"
#include "ui/windows/popup.h"

namespace mj {

class NewGiftPopu : public Popup<NewGiftPopu, NewGiftDoor> {
public:
    static constexpr WindowTag kTag = WindowTag::NewGiftPopu;
    using Popup::Popup;

    /// Seconds still to wait, as the caption shows them.
    int countdown() const { return m_countdown; }

protected:
    void fill(const NoData& data) override;
    void refill(const NoData& data) override;

private:
    void freshInfo();
    void placeItems();
    void tick();
    void setGray(bool gray);

    int m_countdown = 0;
    Handle<Timer> m_timer;
};

/// "00:02:05": hours are not capped at a day.
std::string giftCountdownText(int seconds);

} // namespace mj
