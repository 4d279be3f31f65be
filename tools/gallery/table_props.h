// What table pages share: the table's cloth across the screen, four seats in play over it, and a hand's record to
// settle.
#pragma once

#include "base/global.h"
#include "base/owner.h"
#include "engine/drawing/stage.h"
#include "model/player/user_data.h"
#include "screens/results/result_windows.h"
#include "screens/table/hand/card_panel.h"
#include "screens/table/hand_record.h"
#include "screens/table/seat/user_panel.h"
#include "tools/gallery/gallery.h"
#include "tools/props/quiet_model_host.h"
#include "tools/props/quiet_panel_host.h"
#include "ui/widgets/image.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace mj {

/// The services and models that a table page's seats, animations and result popups read, for as long as it lives:
/// the popups registered, the player signed in as user 1001, at a table of `type`.
struct TablePageServices {
    explicit TablePageServices(GameType type);
    QuietModelHost host;
    PageServices services;
};

void addTable();

/// Long names, as the views must take them, by local seat.
extern const std::array<const char*, 4> kSampleNicks;

/// Four seats in play, each a holder with a hand panel and the seat's views, at the levels where the table puts them.
/// The seats' records live here, so it must outlast the page's shots.
struct SampleSeats {
    using MakePanel = std::function<CardPanel&(Node& holder, LocalSeat seat, GameData& game, CardPanelHost& host)>;
    /// Makes each seat's panel with `makePanel`; a seat's records may be furnished in `furnish` before its views are
    /// made. `readyStarter` is the seat whose views start the hand as the one who readied first.
    SampleSeats(const MakePanel& makePanel, std::optional<LocalSeat> readyStarter,
                const std::function<void(LocalSeat, UserData&, GameData&)>& furnish);
    SampleSeats(const SampleSeats&) = delete;
    SampleSeats& operator=(const SampleSeats&) = delete;

    /// Every panel gets the river, ten hidden tiles in hand and one meld of `meld`.
    void lay(const Tiles& river, Tile meld, OpValue operation);
    /// Takes the seats off the stage.
    void clear();

    QuietPanelHost host;
    std::array<GameData, 4> data;
    std::array<UserData, 4> users;
    std::vector<CardPanel*> panels;
    std::vector<Handle<UserPanel>> views;
    std::vector<Handle<Node>> holders;
};

/// A record of four players with these changes of money, named by `kSampleNicks`, won on 5p; the player is the first.
/// `seatOf` reaches an entry.
std::shared_ptr<HandRecord> sampleRecord(GameType type, int endType, const std::array<Coins, 4>& amounts);

} // namespace mj
