/*
 * A click on a rule set's button pulses its picture and asks for the level page by message;
 * setSelected separately records the rule set as the last one chosen.
 */
#include "screens/lobby/lobby_majhong_button.h"

#include "anim/anim_fade.h"
#include "anim/anim_manager.h"
#include "engine/event_dispatcher.h"
#include "model/game_types.h"
#include "model/settings/game_config.h"
#include "screens/lobby/lobby_messages.h"

namespace mj {

std::string gameButtonFile(GameType type) {
    return std::string(ruleSetRow(type).lobbyButton);
}

LobbyMajhongButton::LobbyMajhongButton(GameType type) : Button(gameButtonFile(type)), m_type(type) {}

void LobbyMajhongButton::initView() {
    Button::initView();
    setOnClick([this] {
        AnimManager::getInstance().play<AnimFade>(
            FadeParams{.file = getFile(), .node = *this, .fadeTime = kFadeTime, .fadeSize = kFadeSize});
        dispatch(EnterGameType{m_type});
    });
}

void LobbyMajhongButton::setSelected(bool selected) {
    GameConfig& config = GameConfig::getInstance();
    // Nothing is written for a deselection, an unchanged choice or a rule set not on offer, which
    // spares a save and keeps the last type playable.
    if (!selected || m_type == config.getLastType() || !GameSupportStateMap->contains(m_type)) return;
    config.setLastType(m_type);
    config.save();
}

} // namespace mj
