#include "tools/gallery/table_props.h"

#include "anim/anim_manager.h"
#include "main/registries.h"
#include "model/player/user_data.h"
#include "model/table/room_config.h"
#include "screens/results/result_windows.h"
#include "screens/table/table_coord.h"
#include "tools/gallery/props.h"
#include "tools/props/sample_edition.h"
#include "tools/props/sample_models.h"
#include "ui/ui_services.h"

namespace mj {

TablePageServices::TablePageServices(GameType type) {
    createUiServices(services);
    createAnimServices(services);
    registerResults();
    createSampleModels(services, host);
    createSampleEditionAtTable(services);
    MyUserData->id.set(UserId{1001});
    G_RoomCfg->gameType.set(type);
}

void addTable() {
    DrawingBase& root = stageRoot();
    const Size screen = Stage::getInstance().size();
    Image& left = root.add<Image>("room/table.png");
    Image& right = root.add<Image>("room/table.png");
    left.setSize(screen.width / 2, screen.height);
    right.setSize(screen.width / 2, screen.height);
    right.setPos(screen.width / 2, 0);
    right.setMirror(true, false);
}

const std::array<const char*, 4> kSampleNicks{"一二三四五六七八九十", "稳坐钓鱼台的老茶客", "江南烟雨", "Wanderer"};

SampleSeats::SampleSeats(const MakePanel& makePanel, std::optional<LocalSeat> readyStarter,
                         const std::function<void(LocalSeat, UserData&, GameData&)>& furnish) {
    for (const LocalSeat seat : kLocalSeats) {
        GameData& game = data[seat.index()];
        UserData& user = users[seat.index()];
        user.nick.set(kSampleNicks[seat.index()]);
        game.isPlaying.set(true);
        game.isExist.set(true);
        if (furnish) furnish(seat, user, game);
        auto& holder = stageRoot().add<Node>();
        holder.setFillParent(true, true);
        holder.setLevel(RoomCoord::of(seat).playerLevel);
        holders.push_back(holder);
        CardPanel& panel = makePanel(holder, seat, game, host);
        panel.setLevel(RoomCoord::of(seat).cardPanelLayer);
        panels.push_back(&panel);
        auto& seatViews = holder.add<UserPanel>(seat, user, game);
        seatViews.setLevel(RoomCoord::of(seat).userPanelLayer);
        seatViews.onEnterRoom();
        seatViews.onGameReadyStart(readyStarter == seat);
        views.push_back(seatViews);
    }
}

void SampleSeats::lay(const Tiles& river, Tile meld, OpValue operation) {
    for (CardPanel* panel : panels) {
        panel->reDrawOutCards(river);
        panel->reDrawHandCards(Tiles(10, kHiddenTile));
        panel->onOperateCard(meld, operation);
    }
}

void SampleSeats::clear() {
    for (Handle<Node>& holder : holders)
        if (holder) holder->destroy();
}

std::shared_ptr<HandRecord> sampleRecord(GameType type, int endType, const std::array<Coins, 4>& amounts) {
    auto made = fourSeatRecord(type, endType, amounts, kSampleNicks);
    made->iResult.iHuCard = parseTile("5p");
    return made;
}

} // namespace mj
