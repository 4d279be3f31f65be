// The lobby's level page: one card for each coin level of a rule set, the one that suits the player's coins framed,
// and a button that starts a quick game.
#pragma once

#include "model/table/level_config_data.h"
#include "ui/widgets/button.h"
#include "ui/widgets/node.h"

namespace mj {

class LobbyMidView : public Node {
public:
    static constexpr char kSuggestName[] = "__suggest_kuang";
    static constexpr float kCardGap = 20;

    explicit LobbyMidView(GameType type);

    /// Frames the card of the level that suits the player's coins, and only that one.
    void freshSuggestKuang(GameType type);
    /// Where the layout keeps room for the marquee, on the screen.
    Vec2 getAnnounceAnimPos() const { return m_announcePos; }
    GameType gameType() const { return m_type; }

    /// The card's background repeats every four levels; its title shows the level's last digit, at most 5.
    static std::string cardBackground(std::size_t index);
    static std::string levelTitle(int level);
    /// "%s金币以上" for a level without a real top, else "%s-%s金币".
    static std::string entryRange(const LevelConfig& level);

protected:
    void initView() override;

private:
    struct Card {
        LevelConfig level;
        Handle<Button> button;
    };

    void addCard(DrawingBase& list, const LevelConfig& level, std::size_t index, float x);
    static void writeStake(DrawingBase& card, Coins di);

    GameType m_type;
    std::vector<Card> m_cards;
    Vec2 m_announcePos;
};

} // namespace mj
