// A friend room's score sheet at the table's left edge, closed to its tab and slid out, with long names, a long series
// and large scores.
#include "engine/drawing/stage.h"
#include "screens/table/friend_room_bill_detail_view.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/table_props.h"

namespace mj {
namespace {

BillPtr sampleSheet() {
    auto bill = std::make_shared<FriendRoomBillInfo>();
    bill->nicks = {"长长的麻友昵称九个字", "东风不败", "WWWWWWWWWWWW", "清一色小王子"};
    bill->roundNum = 16;
    for (int hand = 1; hand <= 5; ++hand) {
        const Coins big = 1'234'567LL * hand;
        bill->addScores(std::array<Coins, PLAYER_COUNT>{big, -big / 2, 0, -big / 2});
    }
    return bill;
}

const GalleryPage friendSheet("friend_sheet", [](Studio& studio) {
    const TablePageServices services(GameType::GBMJ);
    addTable();
    auto& sheet = stageRoot().add<FriendRoomBillDetailView>(sampleSheet());
    sheet.setLevel(50);
    studio.advance(100ms);
    studio.shoot("closed");
    sheet.toggle();
    studio.advance(400ms);
    studio.shoot("open");
});

} // namespace
} // namespace mj
