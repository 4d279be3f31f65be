// The picture of a rule set on the lobby's pages, and a button of its own that asks the lobby for its level page.
#pragma once

#include "protocol/game_type.h"
#include "ui/widgets/button.h"

namespace mj {

/// "lobby/btnGuobiao1.png" and the like; Guobiao's for a type without a picture.
std::string gameButtonFile(GameType type);

/// Pulses and dispatches `EnterGameType` when clicked.
class LobbyMajhongButton : public Button {
public:
    static constexpr Millis kFadeTime = 250ms;
    static constexpr float kFadeSize = 1.3F;

    explicit LobbyMajhongButton(GameType type);

    /// Makes its rule set the last one chosen, if it is on offer, and saves.
    void setSelected(bool selected);
    GameType gameType() const { return m_type; }

protected:
    void initView() override;

private:
    GameType m_type;
};

} // namespace mj
