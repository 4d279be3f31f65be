// The signed amount that rises over a seat when its money changes during a hand, gold for a gain and pale for a loss.
#pragma once

#include "anim/animation_base.h"
#include "protocol/coins.h"

#include <string>
#include <vector>

namespace mj {

/// What `AnimAddMoney::play` takes.
struct AddMoneyParams {
    Coins money = 0;
    /// The middle of the number, in the parent's frame.
    Vec2 pos{};
};

/// The pictures of a signed amount, sign first: "room/awardNum/win+.png", "room/awardNum/win1.png", ...
std::vector<std::string> moneyDigitImages(Coins money);

class AnimAddMoney : public Animation<AddMoneyParams> {
public:
    static constexpr Millis kRiseDelay = 200ms;
    static constexpr Millis kRise = 300ms;
    static constexpr Millis kHold = 700ms;
    static constexpr Millis kFade = 300ms;

    void play(const AddMoneyParams& params) override;
    void stop() override;

protected:
    void load(const AddMoneyParams& params) override;

private:
    AddMoneyParams m_params;
    Handle<Node> m_row;
};

} // namespace mj
