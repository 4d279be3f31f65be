/*
 * Builds a shade and a centred row of digit and coin pictures, then pops the row up with three
 * delayed motions. Loading lays the row out and hides it; playing shows it and starts the motions.
 * Stopping removes the row only, so a later load reuses the shade and builds a new row.
 */
#include "screens/table/anim/upgrade_coin_show.h"

#include "anim/keyframe/atom_anim_node.h"
#include "engine/screen_metrics.h"
#include "screens/table/anim/add_money_anim.h"
#include "ui/widgets/image.h"

namespace mj {
namespace {

// Within the level-up animation's 600 × 150, below its plate.
constexpr Vec2 kCoinsPos{300, 250};
constexpr Coins kCoinsPerLevel = 100;

} // namespace

std::vector<std::string> upgradeCoinImages(Coins money) {
    std::vector<std::string> images = moneyDigitImages(money);
    images.emplace_back(Upgradecoinshow::kCoin);
    return images;
}

void Upgradecoinshow::load(const UpgradeCoinParams& params) {
    const UpgradeCoinParams& shown = params;
    if (shown.pos) setPos(*shown.pos);
    // The whole screen darkens, wherever the node stands.
    if (!m_shadeBg) m_shadeBg = add<Image>(kShade);
    m_shadeBg->setSize(display::width(), display::height());
    // Taking away the node's own position puts the shade at the screen's origin: a node at (300,
    // 250) gets it at (-300, -250). The position must therefore be set first.
    m_shadeBg->setPos(Vec2{} - getAbsolutePos());

    auto& row = add<Node>();
    row.setAlign(kAlignCenter);
    float width = 0;
    for (const std::string& file : upgradeCoinImages(shown.money)) {
        auto& picture = row.add<Image>(file);
        // Each picture starts where the one before it ended; the sum becomes the row's width,
        // which centring needs.
        picture.align(kAlignLeft, width, 0);
        width += picture.getSize().width;
    }
    row.setSize(width, 0);
    row.hide();
    m_imgNode = row;
}

void Upgradecoinshow::play(const UpgradeCoinParams& params) {
    Animation::play(params);
    Node& row = *m_imgNode;
    row.show();
    // A motion holds its start during its delay, so the row shows nothing for the first second.
    row.addPropTransparency(kShowSlot, 0, 1, {.duration = 1ms, .delay = kPopDelay});
    row.addPropScale(kGrowSlot, 1, kGrowTo, {.duration = kPop, .delay = kPopDelay}, kCenterDrawing);
    // Growing runs from 1000 to 1100 ms and shrinking from 1100 to 1200 ms, in slots of their own.
    // Together they give 1.3 × 0.77, about 1, so the row ends near its natural size.
    row.addPropScale(kShrinkSlot, 1, kShrinkTo, {.duration = kPop, .delay = kPopDelay + kPop}, kCenterDrawing);
}

void Upgradecoinshow::stop() {
    m_imgNode.destroy();
    m_imgNode = nullptr;
}

Handle<Upgradecoinshow> playUpgradeCoins(AtomAnimNode& upgrade, int level) {
    auto& coins = upgrade.add<Upgradecoinshow>();
    coins.setLevel(-1);
    // Level 5, for example, shows 500 coins.
    coins.play(UpgradeCoinParams{.money = level * kCoinsPerLevel, .pos = kCoinsPos});
    return coins;
}

} // namespace mj
