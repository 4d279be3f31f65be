// Sending a red packet: the slider picks a share of the player's coins from the configured stops, and a wish goes
// with it; the server splits the coins into the configured number of shares and announces the packet to everyone.
#pragma once

#include "base/property.h"
#include "protocol/coins.h"
#include "ui/windows/popup.h"

#include <vector>

namespace mj {

class EditText;

class RedPacketSendPopu : public Popup<RedPacketSendPopu, NoData> {
public:
    static constexpr WindowTag kTag = WindowTag::RedPacketSendPopu;
    static constexpr std::size_t kMaxWishBytes = 30;
    /// At a table the player keeps this many base stakes after sending.
    static constexpr int kStakesKept = 50;
    /// Outside a table the player keeps this many coins.
    static constexpr Coins kCoinsKept = 2000;
    using Popup::Popup;

    /// The coins of a stop, from 1: the player's share brought down to hundreds, and 88 more.
    static Coins amountOf(Coins coins, double fraction);
    /// The stop that a slider's progress chooses among `stops`, from 1: the highest one that it has reached.
    static int stopAt(float progress, std::size_t stops);
    /// Where stop `stop` of `stops` lies on the slider.
    static float positionOf(int stop, std::size_t stops);

    int stop() const { return m_stop; }
    Coins amount() const { return m_amount.get(); }

protected:
    void fill(const NoData& data) override;

private:
    void chooseStop(int stop);
    void recompute();
    void onWishConfirmed(const std::string& text);
    void send();

    std::vector<double> m_fractions;
    int m_stop = 1;
    Property<Coins> m_amount{0};
    Handle<EditText> m_wish;
};

} // namespace mj
