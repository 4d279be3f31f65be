// Guangdong's push-down winner draws horses: a panel over the table turns the horse tiles up one by one, counts the
// hits, lets the hits flash, and then hands over to the result.
#pragma once

#include "anim/animation_base.h"
#include "engine/motion/timer.h"
#include "protocol/packets/hand_result.h"

#include <functional>

namespace mj {

class Card;
class Images;
class Node;

/// What `BuyHorseAnim::play` takes.
struct BuyHorseParams {
    /// The middle of the panel, in the parent's frame.
    Vec2 pos{};
    /// In the order they are turned up; at least one.
    std::vector<Horse> horseResult;
    /// Once, after the reveal and the hold. Never when the panel goes before.
    std::function<void()> callback;
    std::string tip;
};

class BuyHorseAnim : public Animation<BuyHorseParams> {
public:
    static constexpr AnimationTag kTag = AnimationTag::BuyHorseAnim;
    static constexpr Millis kTick = 300ms;
    /// After the last tile, while the hits flash.
    static constexpr Millis kHold = 3000ms;
    static constexpr Millis kFlashStep = 100ms;
    static constexpr float kPanelHeight = 400;
    /// The panel has room for this many tiles at least.
    static constexpr int kLeastTiles = 8;

    void play(const BuyHorseParams& params) override;
    void stop() override;

    int hits() const { return m_hits; }
    /// The tiles in their order.
    std::vector<Card*> tiles() const;
    float panelWidth() const;
    /// The flashes over the hits, while they play.
    std::vector<Images*> flashes() const;

private:
    void build();
    void tick();
    void reveal(std::size_t index);
    void showCount();
    void flash(const Card& tile);

    BuyHorseParams m_params;
    Handle<Node> m_panel;
    Handle<Node> m_count;
    Handle<Node> m_row;
    std::vector<Handle<Card>> m_tiles;
    std::vector<Handle<Images>> m_flashes;
    Handle<Timer> m_ticker;
    std::size_t m_shown = 0;
    int m_hits = 0;
    Millis m_held{};
    float m_step = 0;
};

} // namespace mj
