// A seat at a Changsha table: its end-of-hand badge, and for the player's own seat the sea-bottom panel that shows
// the wall's last tile while it goes round, and the offer to roam for it.
#pragma once

#include "protocol/packets/play.h"
#include "screens/table/seat/player.h"

namespace mj {

class AnimManyou;

class CsPlayer : public Player {
public:
    CsPlayer(RoomController& room, LocalSeat seat, UserData& user, GameData& game);

    bool onGameOver(const PlayerResult& result, std::optional<Tile> huCard) override;
    void clearTableForGame() override;

    /// One step of the sea-bottom round.
    void showHaiDiManYouPanel(const HaiDiManYouBd& step);
    /// 0 or less shows the tile face down, and makes the panel afresh.
    void createAnimManyou(Tile value);
    void removeManyouAnim();
    AnimManyou* manyouPanel() const { return m_manyou.get(); }

private:
    Handle<AnimManyou> m_manyou;
};

} // namespace mj
