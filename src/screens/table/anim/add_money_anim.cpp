/*
 * Shows a signed amount as a row of digit pictures that moves in with a bounce, stays, fades and
 * ends. `load` builds the row and `play` moves it, so `play` counts on the base class having run
 * `load` before `m_row` is used.
 */
#include "screens/table/anim/add_money_anim.h"

#include "ui/widgets/image.h"

#include <string>

namespace mj {
namespace {

enum Slot : std::uint8_t { kRiseSlot = 1, kFadeSlot };
constexpr float kFrom = 100;
constexpr float kTo = 30;

} // namespace

// Zero counts as a gain and gives "win+" and "win0". A loss of 250 gives "lose-", "lose2", "lose5"
// and "lose0", each behind the folder and before ".png".
std::vector<std::string> moneyDigitImages(Coins money) {
    const std::string prefix = money >= 0 ? "room/awardNum/win" : "room/awardNum/lose";
    std::vector<std::string> images{prefix + (money >= 0 ? "+" : "-") + ".png"};
    // Through the unsigned type, so that the lowest amount has digits too.
    const auto amount = money >= 0 ? static_cast<std::uint64_t>(money) : 0 - static_cast<std::uint64_t>(money);
    for (const char digit : std::to_string(amount)) images.push_back(prefix + digit + ".png");
    return images;
}

void AnimAddMoney::load(const AddMoneyParams& params) {
    m_params = params;
    // A second `play` builds a new row, so the former one must go or the two numbers would
    // overlap.
    if (m_row) m_row->destroy();
    setPos(m_params.pos);
    auto& row = add<Node>();
    float width = 0;
    float height = 0;
    for (const std::string& file : moneyDigitImages(m_params.money)) {
        auto& digit = row.add<Image>(file);
        // `width` is both the total so far and the next digit's offset: with digits 20 wide, the
        // third starts at 40.
        digit.align(kAlignLeft, width, 0);
        width += digit.getSize().width;
        height = std::max(height, digit.getSize().height);
    }
    // The size has to be known before the row can be centred on the position.
    row.setSize(width, height);
    row.align(kAlignCenter, 0, 0);
    m_row = row;
}

void AnimAddMoney::play(const AddMoneyParams& params) {
    Animation::play(params);
    const auto rise = m_row->addPropTranslate(kRiseSlot, {0, kFrom}, {0, kTo},
                                              {.duration = kRise, .ease = Ease::BounceOut, .delay = kRiseDelay});
    // The fade hangs on the end of the rise: 200 + 300 ms, then 700 ms of hold and 300 ms of fade,
    // 1500 ms in all before the release.
    rise.setEvent([this] {
        m_row->addPropTransparency(kFadeSlot, 1, 0, {.duration = kFade, .delay = kHold}).setEvent([this] {
            release();
        });
    });
}

void AnimAddMoney::stop() {
    if (m_row) m_row->stopAllActions();
}

} // namespace mj
