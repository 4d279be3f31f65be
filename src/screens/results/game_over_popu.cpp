/*
 * Fills and runs the popup shown after a hand, for winner and loser alike, with the rule set's own
 * parts left to a `ResultVariant`. `fill` takes the record, makes the variant, analyses the result
 * and then builds the buttons, the money line, the patterns and the tiles, each step reading what
 * the one before it stored. When the popup has come up, `onShowEnd` runs the entrance effects, the
 * last of which may set the best-win flag that a share reports. Actions that leave by choice set
 * `m_closeFlag` before they close, and `onHidenEnd` reads it to decide what follows. A pending
 * friend room series sends `close` on to the bill.
 */
#include "screens/results/game_over_popu.h"

#include "app/app.h"
#include "app/native/native_event.h"
#include "app/popup_doors.h"
#include "engine/event_dispatcher.h"
#include "model/friend_room/series_end.h"
#include "model/game_types.h"
#include "model/player/base_info_data.h"
#include "model/player/shield_data.h"
#include "model/player/user_data.h"
#include "model/table/room_config.h"
#include "net/php_manager.h"
#include "screens/common/animation_particles.h"
#include "screens/guide/guide_manager.h"
#include "screens/results/result_variant.h"
#include "screens/table/card.h"
#include "screens/table/hand_record.h"
#include "screens/table/meld_tile_row.h"
#include "screens/table/operate_functions.h"
#include "screens/table/room_messages.h"
#include "ui/tool_kit.h"
#include "ui/widgets/button.h"
#include "ui/widgets/image.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace mj {
namespace {

template <class E>
void post(const E& event) {
    EventDispatcher::getInstance().dispatch(event);
}

constexpr Color kYellow{255, 255, 0};
// The four slots share the number 1, and each is used on a node of its own: the hostess, the
// best-win icon, the light and the block of pattern names.
constexpr int kGirlSlot = 1;
constexpr int kBestSlot = 1;
constexpr int kLightSlot = 1;
constexpr int kPatternsScaleSlot = 1;
constexpr float kLightSize = 564;
/// The even title stands this much lower than the others,
constexpr float kDrawTitleDrop = 30;
/// and what lies under a title keeps this far below it.
constexpr float kTitleGap = 10;

// Without a room configuration the answer is false, so the popup then behaves as in a coin room.
bool friendRoom() {
    return G_RoomCfg && G_RoomCfg->isFriendRoom.get();
}

bool seriesResultPending() {
    return MyFriendRoomOverResultData && MyFriendRoomOverResultData->init.get();
}

// Gives 0 when the record holds no result for the player, which callers can't tell from an even
// hand.
Coins myAmount(const ResultAnalysis& analysis) {
    return analysis.myInfo ? analysis.myInfo->result.iTurnMoney : 0;
}

std::string nickOf(const SeatResult& seat, int length) {
    return seat.iUserData ? ToolKit::subStr(seat.iUserData->nick.get(), length) : std::string{};
}

/// The rule set's name, and a line of praise for one that has none.
std::string shareTitle(GameType type) {
    const std::string_view name = GameTypeNameTb(type);
    return name.empty() ? "维伦麻将真好玩" : std::string(name);
}

Json tilesJson(const Tiles& tiles) {
    Json list = Json::array();
    for (const Tile tile : tiles) list.push(Json(static_cast<int>(tile.value())));
    return list;
}

} // namespace

Text& GameOverWinPopu::addListText(DrawingBase& row, std::string text, int size, Color color) {
    return row.add<Text>(TextParams{.text = std::move(text), .size = size, .color = color});
}

Node& GameOverWinPopu::addListRow(ScrollView& list, float height) {
    // Sized before the list takes it, so that the next row goes below it.
    Node& row = create<Node>(list);
    row.setSize(kListWidth, height);
    list.addChild(row);
    return row;
}

ScrollView& GameOverWinPopu::addFanList(float height, float rowHeight) {
    // The room is measured from the present positions, so `makeRoomUnderTitle` has to run before
    // this. When the full height doesn't fit, it is cut to whole rows: with 100 of room and rows
    // of 35, floor(2.86) gives 2 rows, so 70 instead of 140. One row stays even when there is less
    // room than that.
    auto& holder = find<DrawingBase>("img_bg/total_view/fan_listview");
    const float room = find<DrawingBase>("img_bg/total_view/cards_view").getUnalignPos().y - holder.getUnalignPos().y;
    if (room < height) height = std::max(1.0F, std::floor(room / rowHeight)) * rowHeight;
    auto& list = holder.add<ScrollView>(0, 0, kListWidth, height, true);
    list.setScrollBarWidth(8);
    return list;
}

GameOverWinPopu::GameOverWinPopu(std::string_view layout) : Popup(layout) {
    // The share panel reports its end by event, and this listener brings back the buttons that
    // `startGameShare` hid.
    EventDispatcher::getInstance().on<ShareClosed>(*this, [this] { onShareClose(); });
}

// Defined here and not in the header, where `ResultVariant` is only declared: destroying the
// `unique_ptr` needs the complete type.
GameOverWinPopu::~GameOverWinPopu() = default;

void GameOverWinPopu::fill(const std::shared_ptr<HandRecord>& record) {
    if (!record) return;
    // The popup keeps the record alive, because `m_analysis` holds plain pointers to the seats
    // inside it.
    m_record = record;
    m_variant = makeResultVariant(record->gameType);
    initLayoutComponent();
    // This comes before the buttons, since `initButtons` reads the player's amount to decide
    // whether the hand can be shared.
    m_analysis = analysisResult(*record, MyUserData ? MyUserData->id.get() : UserId{});
    initButtons();
    m_variant->initView(*this);
    // The money line needs the player's own result, and the patterns and tiles need a shown
    // winner. The steps below dereference both pointers without checking again, so these returns
    // are their guard.
    if (!m_analysis.myInfo) return;
    freshMyInfoView();
    if (!m_analysis.winPlayer) return;
    freshGameOverInfo();
    if (seriesResultPending())
        m_billDelay = runAfter(*this, kBillDelay, [this] {
            // The one-shot timer gives up its handle first and then closes without the hiding
            // animation's delay being its concern; `close` opens the bill.
            m_billDelay.destroy();
            close(true);
        });
}

void GameOverWinPopu::initLayoutComponent() {
    // The detail page and its button are a rule set's, which shows them.
    if (auto* detailButton = tryFind<DrawingBase>("img_bg/btn_detail")) detailButton->hide();
    if (auto* detail = tryFind<DrawingBase>("img_bg/view_detail")) detail->hide();
    // The layout moves the tiles right, clear of the hostess; a rule set without one keeps them in the middle.
    if (!ruleSetRow(m_record->gameType).resultHostess)
        if (auto* cards = tryFind<DrawingBase>("img_bg/total_view/cards_view"))
            cards->setX(cards->getPos().x - kHostessRoom);
}

void GameOverWinPopu::initButtons() {
    auto& panel = find<DrawingBase>("img_bg");
    panel.find<Button>("close_btn").setOnClick([this] { close(); });
    auto& extra = panel.find<Button>("btn_view/extra_btn");
    auto& again = panel.find<Button>("btn_view/again_btn");
    // The series state is read at the click, not when the button is set up, so a result that
    // arrives while the popup is open still leads to the bill.
    again.setOnClick([this] {
        if (seriesResultPending())
            close(true);
        else
            requestReady();
    });
    // A friend room offers neither sharing nor a change of desk here, so the one button left moves
    // to x 0.
    if (friendRoom()) {
        extra.hide();
        again.setX(0);
        return;
    }
    // An even hand counts as shareable, and a loss does only where the rule set allows it.
    const bool shareable = m_variant->sharesLoss() || myAmount(m_analysis) >= 0;
    auto& text = extra.find<Text>("extra_btn_text");
    if (isShareEdition() && shareable) {
        text.setText("分享一下");
        extra.setOnClick([this] { startGameShare(); });
        return;
    }
    extra.setOnClick([this] { requestChangeDesk(); });
    if (isShareEdition() || !MyUserData) {
        text.setText("换 桌");
        return;
    }
    // Outside the share edition the label depends on the player's money, so it is bound to it and
    // worked out again when the money changes.
    MyUserData->money.bindNow(*this, [this](const Coins&) { freshExtraText(); });
}

// The base platform shares in every case, the Apple one only while `shareFlag` is unset, and other
// platforms not at all.
bool GameOverWinPopu::isShareEdition() const {
    const int edition = PhpManager::getInstance().currPlatform;
    if (edition == static_cast<int>(PlatformConfig::basePlatform)) return true;
    return edition == static_cast<int>(PlatformConfig::applePlatform) && !ShieldData::getInstance().shareFlag.get();
}

void GameOverWinPopu::freshExtraText() {
    bool higher = false;
    if (app) {
        // Either configuration may be null. The label names a higher room only when both exist and
        // the suggested one requires more; an equal requirement keeps the plain text.
        const auto [current, suggested] = app->rooms.findChangeRoomConfig();
        higher = current && suggested && suggested->require > current->require;
    }
    tryFind<Text>("img_bg/btn_view/extra_btn/extra_btn_text")->setText(higher ? "去高倍场" : "换 桌");
}

void GameOverWinPopu::freshMyInfoView() {
    auto& line = find<DrawingBase>("img_bg/total_view/money_view");
    const std::string folder(path());
    std::vector<std::string> pictures{folder + "result_icon.png"};
    // The amount is drawn from one picture per character, and every character that `skipMoney`
    // returns is used as a file name under `num/`. The sign is dropped here, so a gain and a loss
    // differ by the folder that `path` gives.
    for (const char c : ToolKit::skipMoney(std::abs(m_analysis.myInfo->result.iTurnMoney)))
        pictures.push_back(fmt::format("{}num/{}.png", folder, c));
    if (!friendRoom()) {
        pictures.push_back(folder + "jin_icon.png");
        pictures.push_back(folder + "bi_icon.png");
    }
    float x = 0;
    float height = 0;
    for (const std::string& name : pictures) {
        auto& picture = line.add<Image>(name);
        // Each picture starts where the last one ended: widths of 40, 30 and 30 put them at 0, 40
        // and 70, and the line becomes 100 wide. Its height grows to the tallest picture but
        // doesn't shrink below the layout's.
        picture.align(kAlignLeft, x, 0);
        x += picture.getSize().width;
        height = std::max(height, picture.getSize().height);
    }
    line.setSize(x, std::max(height, line.getSize().height));
}

void GameOverWinPopu::freshGameOverInfo() {
    // The title first: the even one stands lower, and the page below it makes room before it is filled.
    freshTitle();
    freshFanxingView();
    freshCardsView(*m_analysis.winPlayer, find<DrawingBase>("img_bg/total_view/cards_view"));
}

// Leaves out `freshTitle`, so the loser's page gets no light and no even title, and nothing on it
// moves down. `fill` has already checked that there is a winner.
void GameOverLosePopu::freshGameOverInfo() {
    freshFanxingView();
    freshCardsView(*analysis().winPlayer, find<DrawingBase>("img_bg/total_view/cards_view"));
}

void GameOverWinPopu::freshTitle() {
    // A hand with a gain or loss keeps the layout's title and gets the light behind it; an amount
    // of exactly 0 swaps in the even title.
    if (myAmount(m_analysis) != 0) {
        showLight();
        return;
    }
    auto& title = find<Image>("img_bg/title_view/title");
    title.setFile(std::string(path()) + "draw_title.png");
    title.setY(title.getPos().y + kDrawTitleDrop);
    // The new picture and position must be set by now, since the room is worked out from the
    // title's lower edge.
    makeRoomUnderTitle(title);
}

void GameOverWinPopu::makeRoomUnderTitle(const DrawingBase& title) {
    const float bottom =
        find<DrawingBase>("img_bg/title_view").getUnalignPos().y + title.getUnalignPos().y + title.getSize().height;
    // What stands under the title on the main page moves down as one, so that the money line keeps clear of the
    // title; the tiles move half as far, into the room that the buttons leave under them, and the list between frames
    // what still fits of it above them.
    auto& total = find<DrawingBase>("img_bg/total_view");
    const auto& money = total.find<DrawingBase>("money_view");
    // With the title ending at 200 and the money line at 180, the room is 200 + 10 - 180 = 30: the
    // upper nodes go down by 30 and the tiles by 15. The space for the list shrinks by 15, which
    // `addFanList` then takes into account. When the line is already clear of the title, nothing
    // moves.
    if (const float room = bottom + kTitleGap - money.getUnalignPos().y; room > 0) {
        for (const std::string_view name : {"money_view", "sep_line", "fan_view", "sep_line_2", "fan_listview"})
            if (auto* node = total.tryFind(name)) node->setY(node->getPos().y + room);
        if (auto* cards = total.tryFind("cards_view")) cards->setY(cards->getPos().y + room / 2);
    }
    // The rows of the detail page, which has room to spare below them, move down whole.
    auto* detail = tryFind<DrawingBase>("img_bg/view_detail");
    if (!detail || detail->getChildren().empty()) return;
    // The search for the topmost child starts from the page's full height, and every child then
    // moves by the same amount, which keeps the spacing between them.
    float top = detail->getSize().height;
    for (const DrawingBase* child : detail->getChildren()) top = std::min(top, child->getUnalignPos().y);
    if (const float room = bottom + kTitleGap - top; room > 0)
        for (DrawingBase* child : detail->getChildren()) child->setY(child->getPos().y + room);
}

void GameOverWinPopu::showLight() {
    auto& holder = find<DrawingBase>("light_view");
    auto& light = holder.add<Image>(std::string(path()) + "light.png");
    light.setSize(kLightSize, kLightSize);
    light.align(kAlignCenter);
    // A linear turn from 0 to 360 ends where it began, so the repeats join without a jump.
    light.addPropRotate(kLightSlot, 0, 360, {kLightTurn, Ease::Linear, {}, kAnimRepeat}, Pivot(kCenterDrawing));
}

void GameOverWinPopu::freshFanxingView() {
    auto& header = find<DrawingBase>("img_bg/total_view/fan_view");
    auto& nick = header.find<Text>("nick_text");
    auto& fan = header.find<Text>("fan_text");
    // A rule set that draws the header itself returns true and ends the work here: `m_fans` isn't
    // filled and the common list isn't built.
    if (m_variant->freshFans(*this, header)) return;
    const RuleSetRow& rules = ruleSetRow(m_record->gameType);
    const SeatResult& shown = *m_analysis.winPlayer;
    // Stored in the popup because the list below and a later share both read it.
    m_fans = m_variant->fans(*m_record, shown);
    nick.setText(nickOf(shown, 12));
    const float nickEnd = nick.getPos().x + nick.getSize().width;
    // Where the list shows the patterns, the header gives only the nick and the total; otherwise
    // the header has to carry the names as well.
    if (rules.resultListsPatterns) {
        fan.setText(fmt::format("胡{}番", m_fans.total));
        fan.setX(nickEnd + 20);
        freshMidFanxingView();
        return;
    }
    fan.setText(rules.countsFans ? fmt::format("胡{}番", m_fans.total) : "胡");
    fan.setX(nickEnd);
    // Six names at most, three to a line.
    std::array<std::string, 2> lines;
    const std::size_t count = m_fans.entries.size();
    // Dividing the index by 3 picks the line: 0 to 2 go to the first, 3 to 5 to the second. A
    // seventh pattern adds only the dots. More than three patterns need both lines, which is why
    // the text below drops from 28 to 24.
    for (std::size_t i = 0; i < count && i < 6; ++i) lines.at(i / 3) += m_fans.entries[i].fanName + "  ";
    if (count > 6) lines[1] += "...";
    auto& block = header.add<Node>();
    Size size;
    for (const std::string& line : lines) {
        if (line.empty()) continue;
        auto& text = block.add<Text>(TextParams{.text = line, .size = count > 3 ? 24 : 28, .color = kYellow});
        text.setPos(0, size.height);
        size = {std::max(size.width, text.getSize().width), size.height + text.getSize().height};
    }
    block.setSize(size.width, size.height);
    const float x = fan.getPos().x + fan.getSize().width + 10;
    block.align(kAlignLeft, x, 0);
    // Long names read wider than the header line leaves them: they narrow, and keep clear of the best-win icon.
    if (const float room = header.getSize().width - x; size.width > room && room > 0)
        block.addPropScaleSolid(kPatternsScaleSlot, room / size.width, room / size.width, Pivot{0, size.height / 2});
    m_variant->freshHeaderExtras(header, shown);
    freshMidFanxingView();
}

void GameOverWinPopu::freshMidFanxingView() {
    ScrollView& list = addFanList(kListHeight, kRowHeight);
    // Two kinds of list share this place: a row for each entry of the variant's `playerRows`, or
    // the shown player's patterns, three to a row.
    if (!ruleSetRow(m_record->gameType).resultListsPatterns) {
        const auto nick = [](const SeatResult& seat, int bytes) { return nickOf(seat, bytes); };
        for (const ResultRow& cells : m_variant->playerRows(*m_record, m_analysis, nick)) {
            auto& row = addListRow(list, kRowHeight);
            float end = 0;
            for (const RowCell& cell : cells) {
                auto& text = addListText(row, cell.text, 28, cell.yellow ? kYellow : kWhite);
                // `end` is the right edge of the text before. After a text at 100 that is 60 wide,
                // an `after` cell with `at` 10 starts at 170, while a plain cell ignores that edge
                // and starts at its own `at`.
                const float x = cell.after ? end + cell.at : cell.at;
                text.align(kAlignLeft, x, 0);
                end = x + text.getSize().width;
            }
        }
        list.showScrollBar();
        return;
    }
    for (const std::vector<FanEntry>& entries : fanRows(m_fans.entries)) {
        auto& row = addListRow(list, kRowHeight);
        for (std::size_t k = 0; k < entries.size(); ++k) {
            // Columns are 260 apart. The count stands 120 into its column so that counts line up,
            // and only a wider name pushes it on: a name 150 wide puts it at 160.
            const float x = 260.0F * static_cast<float>(k);
            auto& name = addListText(row, entries[k].fanName, 28);
            name.align(kAlignLeft, x, 0);
            const float width = name.getSize().width;
            auto& count = addListText(row, fmt::format("{}番", entries[k].fanNum), 28, kYellow);
            count.align(kAlignLeft, width > 120 ? x + width + 10 : x + 120, 0);
        }
    }
    list.showScrollBar();
}

void GameOverWinPopu::freshCardsView(const SeatResult& seat, DrawingBase& view) {
    MeldTileRow row(view);
    for (const MeldEntry& meld : seat.iExtraCards) row.addMeld(getCardsTbByOpAndCard(meld.opValue, meld.card).cards);
    if (!seat.iExtraCards.empty()) row.skip(5);
    // `shownHandCards` puts the winning tile last, and the gap below relies on that order.
    const Tiles hand = shownHandCards(seat.result.iHandCards, m_analysis.huCard);
    for (std::size_t i = 0; i < hand.size(); ++i) {
        // The winning tile stands apart.
        if (i + 1 == hand.size() && i > 0) row.skip(10);
        row.addTile(hand[i]);
    }
    const float x = row.end();
    // The row is centred in its view.
    const float shift = (view.getSize().width - x) / 2;
    // The tiles were laid from the view's left edge, so all children move together: a row of 600
    // in a view of 800 shifts by 100, and a row wider than the view overhangs equally on both
    // sides. As every child is moved, the view should hold nothing but this row.
    for (DrawingBase* child : view.getChildren()) {
        const Vec2 at = child->getOriginPos();
        child->setOriginPos(at.x + shift, at.y + view.getSize().height / 2);
    }
}

void GameOverWinPopu::onShowEnd() {
    Popup::onShowEnd();
    if (m_record && m_record->dropCoinFlag) AnimationParticles::play(AnimationParticles::DropCoin);
    post(ShowReadyView{});
    auto* girl = tryFind<DrawingBase>("girl");
    if (m_record && ruleSetRow(m_record->gameType).resultHostess && girl) {
        girl->show();
        const float width = girl->getSize().width;
        // The hostess slides in from one width to the left, and the best-win icon waits for the
        // end of that slide. Without her it comes at once.
        girl->addPropTranslate(kGirlSlot, {-width, 0}, {0, 0}, {kGirlTime, Ease::BackOut}).setEvent([this] {
            showBestWin();
        });
        return;
    }
    showBestWin();
}

void GameOverWinPopu::showBestWin() {
    if (!m_record) return;
    const Coins amount = myAmount(m_analysis);
    // Only a gain above `maxWin` counts, not one that equals it. The flag is set here, after the
    // entrance, so a share started earlier reports `isMax` as 0.
    if (amount > m_record->maxWin) {
        auto& holder = find<DrawingBase>("img_bg/total_view/high_view");
        auto& icon = holder.add<Image>("popu/room/gameOver/max_win.png");
        icon.align(kAlignCenter);
        icon.addPropScale(kBestSlot, 2.0F, 1.0F, {kBestWinTime, Ease::BounceOut}, Pivot(kCenterDrawing));
        m_isMax = true;
    }
}

void GameOverWinPopu::startGameShare() {
    if (!m_analysis.winPlayer) return;
    // `onShareClose` undoes this flag and the hiding of the three buttons.
    m_sharing = true;
    auto& panel = find<DrawingBase>("img_bg");
    for (const std::string_view name : {"btn_view/extra_btn", "btn_view/again_btn", "close_btn"})
        panel.find(name).hide();

    const SeatResult& shown = *m_analysis.winPlayer;
    const GameType type = m_record->gameType;
    Json texts = Json::array();
    for (const auto& [name, value] : m_variant->shareFanTexts(*m_record, shown, m_fans))
        texts.push(Json::object({{"name", name}, {"value", value}}));
    // The rule set's extra texts follow the patterns in the same list.
    for (const auto& [name, value] : m_shareExtraInfos) texts.push(Json::object({{"name", name}, {"value", value}}));

    Json melds = Json::array();
    for (const MeldEntry& meld : shown.iExtraCards)
        melds.push(Json::object({{"operateValue", static_cast<int>(meld.opValue)},
                                 {"cards", tilesJson(getCardsTbByOpAndCard(meld.opValue, meld.card).cards)}}));
    const std::string myNick = m_analysis.myInfo ? nickOf(*m_analysis.myInfo, 12) : std::string{};
    ShareRecord record{.title = shareTitle(type), .image_type = "custom"};
    record.shareType = ShareType::kSHARE_POPUP;
    // The tiles, the amount, the picture and the position all belong to the shown winner, who may
    // be another player; only `isMax` and the nick used for the player's own seat are about the
    // player.
    record.params = Json::object({{"gameType", static_cast<int>(type)},
                                  {"column", ruleSetRow(type).resultListsPatterns ? 3 : 2},
                                  {"handCards", tilesJson(shownHandCards(shown.result.iHandCards, m_analysis.huCard))},
                                  {"extraCards", melds},
                                  {"earnMoney", shown.result.iTurnMoney},
                                  {"position", positionText(shown.iLocalSeatId, myNick)},
                                  {"headUrl", shown.iUserData ? shown.iUserData->headUrl.get() : std::string{}},
                                  {"isMax", m_isMax ? 1 : 0},
                                  {"fanTexts", texts},
                                  {"drawType", 1}});
    NativeEvent::getInstance().GameShare(record);
}

void GameOverWinPopu::onShareClose() {
    m_sharing = false;
    auto& panel = find<DrawingBase>("img_bg");
    panel.find("close_btn").show();
    panel.find("btn_view/again_btn").show();
    // In a friend room `initButtons` hid this button for good, so it must not come back here.
    if (!friendRoom()) panel.find("btn_view/extra_btn").show();
}

void GameOverWinPopu::requestChangeDesk() {
    // Set before closing, because `onHidenEnd` takes an unset flag to mean that the player only
    // dismissed the popup.
    m_closeFlag = true;
    post(RequestChangeDesk{});
    close(true);
}

void GameOverWinPopu::requestReady() {
    m_closeFlag = true;
    close(true);
    // The popup closes first, and then the player either moves up to another desk or reports ready
    // at this one, never both.
    if (app && app->rooms.judgeNeedGoAdvance())
        app->rooms.requestChangeDesk(ChangeDeskType::Up);
    else
        post(RequestReady{});
}

bool GameOverWinPopu::close(bool direct) {
    // Read before the dismissal, so the choice rests on the state in which the close was asked
    // for.
    const bool bill = seriesResultPending();
    // The bill opens only when the popup really goes; a refused close leaves everything as it was.
    if (!dismiss(direct)) return false;
    if (bill) WindowManager::getInstance().open<FriendRoomBillDoor>({}, WindowStyle::NORMAL);
    GuideManager::getInstance().stop();
    return true;
}

void GameOverWinPopu::onHidenEnd(bool isOtherDismiss) {
    // Both values are taken before the base call, and nothing after it reads this popup's members.
    const bool byChoice = m_closeFlag;
    const bool coinRoom = !friendRoom();
    Popup::onHidenEnd(isOtherDismiss);
    if (!coinRoom) return;
    // A player who is out of money is offered a purchase only when neither button's action closed
    // the popup. A missing room configuration counts as level 0.
    if (!byChoice && app && MyUserData && App::checkIsBroke())
        app->charge.selectGoodsForChargeByLevel({.level = G_RoomCfg ? G_RoomCfg->level.get() : 0});
    post(StartAutoReady{});
}

} // namespace mj
