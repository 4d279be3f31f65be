// The framed window with one tile in it and a row of hopping captions above: Wuhan turns up its wildcard in it like a
// slot-machine reel right after the deal, and Changsha shows the sea-bottom tile in it while the last tiles go round.
// The local seat makes and places both at the screen's centre.
#pragma once

#include "anim/animation_base.h"
#include "protocol/tile.h"

#include <functional>
#include <string>
#include <vector>

namespace mj {

class Card;
class Image;

/// What `AnimLaizi::play` takes.
struct LaiziParams {
    Tile cardValue;
    /// After the wildcard has been shown, once.
    std::function<void()> onComplete;
};

/// What `AnimManyou::play` takes: a hidden tile is 0.
struct ManyouParams {
    Tile cardValue;
};

/// A tile as the reels and the bird show it: face up at 0.7 on a plain body, or face down at 0.8, which is also how a
/// byte that names no tile of the atlas shows.
Card& addShownTile(DrawingBase& parent, Tile value);

class TilePanel : public AnimationBase {
public:
    static constexpr int kMotionSlot = 101;
    static constexpr Millis kWaveStep = 100ms;
    static constexpr float kHop = 15;

    /// The window inside the background, once built.
    DrawingBase* window() const { return m_window.get(); }
    float windowWidth() const { return m_windowWidth; }
    /// When each element of the caption row, captions first, starts its hop in a wave.
    std::vector<Millis> waveStarts() const;

protected:
    /// The captions are "tip_N.png" of `folder`, followed by the wildcard's dots when `dots` is set.
    void buildPanel(const std::string& folder, int captions, bool dots);
    void startWave();

private:
    struct Element {
        Handle<Image> image;
        bool isDot = false;
    };
    void restOne();

    std::vector<Element> m_row;
    Handle<DrawingBase> m_window;
    float m_windowWidth = 0;
    int m_resting = 0;
};

class AnimLaizi : public Animation<LaiziParams, TilePanel> {
public:
    static constexpr int kRandomTiles = 5;
    static constexpr Millis kSlideTime = 250ms;
    static constexpr Millis kHoldTime = 2000ms;

    /// Builds the panel on the first call only.
    void play(const LaiziParams& params) override;
    /// The values still to come, the wildcard last.
    const std::vector<Tile>& queue() const { return m_queue; }
    Card* tile() const { return m_tile.get(); }

private:
    void slide();
    void onSlideEnd();

    std::function<void()> m_onComplete;
    std::vector<Tile> m_queue;
    Handle<Card> m_tile;
    float m_tileWidth = 0;
    bool m_built = false;
};

class AnimManyou : public Animation<ManyouParams, TilePanel> {
public:
    /// Builds the panel on the first call only; the panel stays until it is destroyed.
    void play(const ManyouParams& params) override;
    /// Shows another tile: 0 or less shows it face down.
    void updateCardValue(Tile value);
    Card* tile() const { return m_tile.get(); }

private:
    Handle<Card> m_tile;
    bool m_built = false;
};

} // namespace mj
