// What the lobby, the friend rooms, the guide, the table and the result know about each rule set that is a value
// rather than a behaviour, one row a set, and which of the sets are on offer. What a set does differently lives in
// its folder under src/screens/rules.
#pragma once

#include "base/global.h"
#include "model/sound/sound_type.h"
#include "protocol/game_type.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace mj {

/// The rule set that a new player is offered first, and that stands in for one that is not on offer.
inline constexpr GameType kFirstGameType = GameType::GBMJ;

/// When the best hand's patterns begin with a cell "小胡": never, for a hand of one fan or none, or for a hand without
/// patterns.
enum class BestLittleHu { Never, AtOneFan, WithoutPatterns };

struct RuleSetRow {
    GameType type{};
    std::string_view name;
    /// The word that the set's pictures are named by.
    std::string_view artTag;
    /// The place in lists, from 1.
    std::optional<int> listPlace;
    std::optional<int> friendRoomLevel;
    /// The lobby's button for the set.
    std::string_view lobbyButton;
    /// The plate on the table that names the set, and, where the set has one, the plate of its rich-kong tables.
    std::string_view namePlate;
    std::string_view richKongPlate;
    /// The guide's carousel: the set's place in its ring from 0, its circle and the figure on it, the question the
    /// bubble asks and the greeting that plays.
    int guidePlace = 0;
    std::string_view guideCircle;
    std::string_view guideFigure;
    std::string_view guideQuestion;
    std::string_view welcomeSound;
    /// The file of the set's help and the prefix of its tables' names inside it.
    std::string_view helpModule;
    std::string_view helpPrefix;
    /// The voice that the table offers besides Mandarin, and its label on the table's settings.
    Dialect dialect;
    /// The titles of the friend room's choices of play type that the set asks for when a room is opened, first and
    /// second; empty for a choice that it does not ask.
    std::array<std::string_view, 2> roomChoosers{};
    /// Whether the set's play type carries the choices of naming a suit to play out and of swapping three tiles, which
    /// a friend room of the set is opened with.
    bool roomLackAndSwap = false;
    /// How long the deal takes on the table, so that a swap of tiles that the server starts waits for its end.
    int dealSeconds = 0;
    /// Whether the set counts a hand's worth: the result's header tells the shown hand's fan after its "胡", and the
    /// player's best hand is given by its score rather than named by its chief pattern.
    bool countsFans = false;
    /// Whether the result lists the shown hand's patterns, three to a row, rather than the players.
    bool resultListsPatterns = false;
    /// Whether the hostess steps into the result popup.
    bool resultHostess = false;
    /// The name that a jump from outside the game, such as an activity's link, opens the set's level page by; empty
    /// for a set that no jump opens.
    std::string_view jumpName;
    /// Whether the table's information calls its base a base score and, while a hand is on, tells the flower score,
    /// the doubling after a drawn hand and whether the treasure is open.
    bool tableStakes = false;
    /// Whether the deal's dice show what the server threw, rather than a throw that points at the banker.
    bool diceFromServer = false;
    /// Whether the winner of a hand may buy horses, whose draw the table animates before the result.
    bool buysHorses = false;
    /// Whether a kong is paid at once as wind, for an open one, or rain, for a concealed one, with its own animation.
    bool kongWeather = false;
    /// What a seat that has won does while the others play on: nothing more, its hand standing as it won, and the
    /// player may leave the table; or it goes on drawing and throwing, its won tiles dark and its throws taken back
    /// from the river when claimed, while a tile won off a throw stays in the thrower's river.
    bool winnerStops = false;
    bool winnerPlaysOn = false;
    /// Whether a tile drawn from the sea bottom, the wall's last, ends the player's turn: he throws nothing after it.
    bool seaBottomEndsTurn = false;
    /// Whether the table's information tells the round of winds while a hand is on.
    bool windRounds = true;
    /// Whether the table warns, over the last four tiles of the wall, that a hu offered must be taken.
    bool mustHuAtWallEnd = false;
    /// Whether a hand sorts its wildcards to its front.
    bool wildcardsLead = false;
    /// The marks of a seat's in-game view: the count of its flowers; its multiple, its kong counters and, at the
    /// player's own seat, the wildcard's tag; the suit that it lacks.
    bool flowerBadge = false;
    bool wildcardBadges = false;
    bool lackSuitBadge = false;
    /// Whether a hu and a self-drawn win are called out by the winner's voice.
    bool voicesHu = true;
    /// Whether a ready hand is declared with the discard that makes it, rather than shown by markers on the tiles
    /// that would make it.
    bool declaresReady = false;
    /// Whether each player names a suit that he must play out, and his hand sorts that suit to its end.
    bool lacksSuit = false;
    /// Whether every seat's concealed kong shows its fourth tile face up, the facing seat's drawn a size larger.
    bool concealedKongsShown = false;
    /// The player's choice of voice for the set, by its key in the game's settings; empty for a set whose voice is
    /// the one of every table.
    std::string_view voiceKey;
    /// The hostess who waits in the private chat while no friend is chosen, and whether her picture faces the list
    /// already rather than being turned to it.
    std::string_view chatHostess;
    bool chatHostessFacesList = false;
    /// The name that an invitation to the set's table gives the game, and that of its rich-kong tables; empty for a
    /// set that goes by its name.
    std::string_view shareName;
    std::string_view richKongShareName;
    /// The player's best hand: the unit of its score (a set that does not count fan names the hand by its chief
    /// pattern instead), whether a hand without fan shows as one, when "小胡" heads its patterns, and the counts that
    /// follow them.
    std::string_view bestUnit = "番";
    bool bestNoFanIsOne = false;
    BestLittleHu bestLittleHu = BestLittleHu::Never;
    bool bestShowsKongs = false;
    bool bestShowsRoots = false;
    bool bestShowsWins = false;
};

/// The row of a type; an empty row, with no pictures, for an unknown type.
const RuleSetRow& ruleSetRow(GameType type);
/// The rows of every type, in no order.
std::span<const RuleSetRow> ruleSetRows();

/// What the rule sets make of one kind, by game type: each registers its maker at the start of the game.
template <class T>
class RuleSetMakers {
public:
    using Maker = std::function<std::unique_ptr<T>()>;

    void add(GameType type, Maker maker) { m_makers.insert_or_assign(type, std::move(maker)); }
    /// None for a type that registered none.
    std::unique_ptr<T> make(GameType type) const {
        const auto found = m_makers.find(type);
        return found == m_makers.end() ? nullptr : found->second();
    }

private:
    std::map<GameType, Maker> m_makers;
};

/// The display name; empty for an unknown type.
std::string_view GameTypeNameTb(GameType type);
/// The word that a rule set's pictures are named by; empty for an unknown type.
std::string_view GameTagImageTb(GameType type);
/// The place in lists, from 1.
std::optional<int> GameTypeSortTb(GameType type);
/// The level of the type's friend rooms.
std::optional<int> FriendRoomLevel(GameType type);
/// The label picture of the set's button on the menus of the help and of the best hands, plain or chosen. A type
/// that is not on offer is labelled as the first set.
std::string menuLabel(GameType type, bool chosen);
/// The type whose friend rooms have this level; nothing for a coin level.
std::optional<GameType> gameTypeOfFriendRoomLevel(int level);

/// Whether this client can play a type.
constexpr bool LocalGameSupportStateMap(GameType type) {
    return isKnown(type);
}

/// The types on offer: all of them, until the list of room levels says otherwise.
extern Global<std::set<GameType>> GameSupportStateMap;

} // namespace mj
