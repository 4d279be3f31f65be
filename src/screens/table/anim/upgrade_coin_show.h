// The coins that come with a level gained: a signed amount and a coin over a shade, inside the level-up animation,
// that pop up after a second.
#pragma once

#include "anim/animation_base.h"
#include "protocol/coins.h"

#include <optional>
#include <string>
#include <vector>

namespace mj {

class AtomAnimNode;
class Image;

/// What `Upgradecoinshow::play` takes.
struct UpgradeCoinParams {
    Coins money = 0;
    /// In the parent's frame; where it stands when not given.
    std::optional<Vec2> pos{};
};

/// The pictures of the row: the amount's sign and digits, then the coin.
std::vector<std::string> upgradeCoinImages(Coins money);

/// Lives as long as the animation it sits in: whoever else knows of it keeps a handle.
class Upgradecoinshow : public Animation<UpgradeCoinParams> {
public:
    static constexpr int kShowSlot = 121;
    static constexpr int kGrowSlot = 122;
    static constexpr int kShrinkSlot = 123;
    static constexpr Millis kPopDelay = 1000ms;
    static constexpr Millis kPop = 100ms;
    static constexpr float kGrowTo = 1.3F;
    static constexpr float kShrinkTo = 0.77F;
    static constexpr const char* kShade = "ui/shade.png";
    static constexpr const char* kCoin = "room/awardNum/coin.png";

    void play(const UpgradeCoinParams& params) override;
    /// Takes the row away; the shade stays with the node.
    void stop() override;

    /// The row of pictures, while there is one.
    Node* row() const { return m_imgNode.get(); }

protected:
    void load(const UpgradeCoinParams& params) override;

private:
    Handle<Image> m_shadeBg;
    Handle<Node> m_imgNode;
};

/// Adds the coin show of a level gained to the level-up animation's node, behind its pictures, and plays it with
/// the coins of `level`.
Handle<Upgradecoinshow> playUpgradeCoins(AtomAnimNode& upgrade, int level);

} // namespace mj
