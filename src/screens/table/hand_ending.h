// The end of a hand: every seat lays its hand open, the record is completed with what only the table knows, and after
// the end's sound and animations the result popup gets it.
#pragma once

#include "anim/keyframe/atom_anim_node.h"
#include "base/owner.h"
#include "engine/motion/timer.h"
#include "protocol/command.h"
#include "screens/table/hand_record.h"

#include <functional>
#include <vector>

namespace mj {

class RoomController;
class Upgradecoinshow;

class HandEnding {
public:
    /// Before the rest of the end, after a hand that the player won; and more while a win's banner plays.
    static constexpr Millis kWinDelay = 1500ms;
    static constexpr Millis kHuBannerDelay = 500ms;
    /// The level-up, drawn-hand and lose animations play over the table at this level.
    static constexpr int kEndAnimLevel = 51;

    explicit HandEnding(RoomController& room);
    ~HandEnding();

    void initCommandFuncMap(Owner& commands);
    /// Ends each hand with the result that the rule set sends under `command`, for as long as `commands` lives.
    void endHandsOn(Owner& commands, Command command);

    /// Gives the winning tile that a user's hand is laid open with, if any.
    using WinningTileOf = std::function<std::optional<Tile>(UserId user)>;

    void onStopRoundBd(const StopRoundBd& end);
    /// Ends the hand with the server's result in `record`, which the table completes; the rule sets that settle
    /// hands in packets of their own come in here.
    void endHand(const std::shared_ptr<HandRecord>& record, const WinningTileOf& huCardOf = {});
    void onStopGameBd();
    /// Ends what is still to come of the last hand's end.
    void cancel();

    /// The record of the last hand, until the next one starts.
    const std::shared_ptr<HandRecord>& lastRecord() const { return m_record; }

private:
    void afterDelay(bool levelUp);
    void endStep();
    /// The rule set may show something first.
    void openResult();
    void showResult();
    /// Plays the animation of the table `path` over the table, then goes on with `then`.
    void playEndAnim(std::string_view path, Size size, std::function<void()> then);
    /// Reads the pages of the pictures under `prefix` ahead, unless they were read before, and notes it in `art`.
    static void readAhead(std::vector<std::string_view>& art, std::string_view prefix);
    /// Drops what was read ahead for `art` and is still undrawn.
    static void forget(std::vector<std::string_view>& art);

    RoomController& m_room;
    Handle<Timer> m_delay;
    Handle<AtomAnimNode> m_anim;
    /// Lives in the level-up animation and goes with it.
    Handle<Upgradecoinshow> m_coinShow;
    std::shared_ptr<HandRecord> m_record;
    bool m_won = false;
    /// The pictures read ahead for this end's animations, and for its result.
    std::vector<std::string_view> m_animArt;
    std::vector<std::string_view> m_resultArt;
    /// The timers' and the animations' ends, which end with this or with the room.
    Scope m_own;
    Tie m_commands;
};

} // namespace mj
