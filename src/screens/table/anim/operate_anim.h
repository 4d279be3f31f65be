// The banner that announces a claim or a declaration at a seat: the operation's word pops out of a plate and the
// meld's tiles slide together with a burst where they meet. Sichuan rooms announce a kong by wind or rain instead.
#pragma once

#include "anim/animation_base.h"
#include "protocol/operation.h"
#include "protocol/tile.h"

#include <functional>
#include <optional>

namespace mj {

class Card;

/// What `OperateAnim::play` takes.
struct OperateParams {
    OpValue opValue = kOpeCancel;
    /// The claimed or declared tile.
    Tile cardValue{};
    /// The meld as the card panel lists it: a chow's three tiles in rank order, a pung's three equal ones.
    Tiles cards;
    /// The banner's origin, in its parent's frame.
    Vec2 pos{};
    /// Sichuan rooms only: 1 wind, 2 rain.
    std::optional<int> gangType;
    /// When the banner has ended by itself, after it has gone.
    std::function<void()> onComplete;
};

/// Which banner an operation shows; 5 is not used.
enum class OperateKind : std::uint8_t {
    chi = 1,
    peng = 2,
    gang = 3,
    angang = 4,
    ting = 6,
    hu = 7,
    gameStart = 8,
    kaiBao = 9,
    hongzhongGang = 10,
    facaiGang = 11,
    laiziGang = 12,
};

/// The banner of the first operation bit, in order of precedence, that the value carries; none for a value that
/// carries none of them (a flower kong, an eight-flower win, a flower replacement alone).
std::optional<OperateKind> operateKindOf(OpValue value);
/// The word's picture for a banner kind.
std::string operateWordImage(OperateKind kind);

class OperateAnim : public Animation<OperateParams> {
public:
    static constexpr AnimationTag kTag = AnimationTag::Operate;
    static constexpr Millis kPopTime = 300ms;
    static constexpr Millis kHoldTime = 1000ms;
    static constexpr Millis kShakeTime = 100ms;

    void play(const OperateParams& params) override;
    void stop() override;
    /// The value given to `play`; 0 for wind and rain, and before `play`.
    OpValue getOpValue() const { return m_params.opValue; }
    std::optional<OperateKind> kind() const { return m_kind; }
    /// The meld's tiles, left to right as built.
    const std::vector<Handle<Card>>& tiles() const { return m_tiles; }

protected:
    void load(const OperateParams& params) override;

private:
    bool isSichuanKong() const;
    void loadBanner();
    void pop();
    void collide();
    void burst(Card& arriving);
    void finish();

    OperateParams m_params;
    std::optional<OperateKind> m_kind;
    float m_step = 0;
    Handle<Node> m_root;
    Handle<DrawingBase> m_plate;
    Handle<DrawingBase> m_echo;
    Handle<DrawingBase> m_word;
    std::vector<Handle<Card>> m_tiles;
    Scope m_steps{*this};
};

} // namespace mj
