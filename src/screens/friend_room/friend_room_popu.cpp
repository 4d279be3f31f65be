/*
 * Runs a page with two tabs: one sets up a friend room and picks friends to invite, the other
 * lists past bills with a score sheet for the chosen one. The config reply fills m_offers; picking
 * a game type starts a new m_choices, into which the round buttons and the drop-down choosers
 * write until createRoom turns it into a request. The friend and bill models drive the two lists
 * through bound callbacks, so fill finds the lists before wireEvents binds to them, and wires the
 * events before it asks for data. m_selectedFriends outlives the friend rows, which are rebuilt
 * from it, and m_curBill decides which bill's detail may be drawn.
 */
#include "screens/friend_room/friend_room_popu.h"

#include "app/app.h"
#include "app/replies/reply_messages.h"
#include "app/requests/friend_requests.h"
#include "app/requests/room_requests.h"
#include "base/json_fields.h"
#include "engine/event_dispatcher.h"
#include "model/game_types.h"
#include "model/player/user_data.h"
#include "model/settings/game_config.h"
#include "model/settings/game_setting.h"
#include "model/social/friend_data.h"
#include "model/table/room_config.h"
#include "net/socket_mgr.h"
#include "screens/common/announce_anim.h"
#include "screens/common/page_lantern.h"
#include "screens/common/scroll_rows.h"
#include "screens/friend_room/friend_room_texts.h"
#include "ui/layers/base_layer.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/tool_kit.h"
#include "ui/widgets/mask.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/text.h"
#include "ui/windows/message_box.h"
#include "ui/windows/window_manager.h"

#include <ctime>
#include <fmt/format.h>

namespace mj {
namespace {

constexpr float kChoiceRow = 36;
constexpr std::size_t kChoiceRowsShown = 3;
// A slot is the pitch of the game type grid, not the size of a button. The buttons are made 8
// narrower and 10 lower, so 118 by 64, and the difference is the gap between neighbours.
constexpr float kTypeSlotWidth = 126;
constexpr float kTypeSlotHeight = 74;
constexpr std::size_t kTypesPerRow = 4;
constexpr std::size_t kTypesBeforeScroll = 8;
constexpr float kSheetLabelWidth = 110;
constexpr float kSheetRowHeight = 80;
// The least number of whole seconds between two create requests sent from this page.
constexpr std::int64_t kCreateGapSeconds = 3;
constexpr const char* kTypeNormal = "popu/public/friendRoom/btn_normal.png";
constexpr const char* kTypeSelected = "popu/public/friendRoom/btn_selected.png";
constexpr Color kTabYellow{255, 235, 85};
constexpr Color kSheetYellow{255, 230, 0};

/// One centred text of a cell: a nick in white, or a score or label in yellow.
void createTextNode(ScrollView& sheet, std::string text, float x, float y, float width, bool name) {
    // An empty text adds no node, so callers can pass whatever text they have for a cell without
    // checking it first.
    if (text.empty()) return;
    auto& cell = sheet.add<Text>(TextParams{.text = std::move(text),
                                            .size = 24,
                                            .width = width,
                                            .height = kSheetRowHeight,
                                            .align = kAlignCenter,
                                            .color = name ? kWhite : kSheetYellow});
    cell.setPos(x, y);
}

} // namespace

// ---- the drop-down chooser

ChooseAdapter::ChooseAdapter(DrawingBase& view, const std::vector<RoomChoice>& choices, Chosen chosen)
    : m_view(view), m_choices(choices), m_chosen(std::move(chosen)) {
    // The lambda keeps a reference to this panel, which belongs to the view, so the view has to
    // outlive its buttons' handlers. The bar and the arrow button share the one toggle and thus
    // open and close the same list.
    auto& panel = m_view.find("img_title_choose_bg");
    panel.hide();
    const auto toggle = [&panel] { panel.setVisible(!panel.getVisible()); };
    auto& bar = m_view.find<Button>("btn_title_bg");
    bar.enableAnim(false);
    bar.setOnClick(toggle);
    m_view.find<Button>("btn_choose").setOnClick(toggle);
    // This ends by choosing the first entry, so m_chosen already runs inside the constructor. The
    // callback must not count on the owner holding a pointer to this adapter yet.
    initChooseList();
}

// Builds one row for each choice and fits the panel to them, up to three rows. Two choices give a
// list 72 high and five give 108, with the rest reached by scrolling. It selects the first choice
// at the end, when the rows and their marks exist.
void ChooseAdapter::initChooseList() {
    auto& panel = m_view.find("img_title_choose_bg");
    auto& holder = panel.find("sc_title_choose");
    const float width = holder.getSize().width;
    const float shown = kChoiceRow * static_cast<float>(std::min(m_choices.size(), kChoiceRowsShown));
    // The panel's border is measured before either size changes, because it is the difference of
    // the two heights. Adding it back to the new list height keeps the border as it was designed.
    const float frame = panel.getSize().height - holder.getSize().height;
    // With no choices the height would be 0; it is held at 1 so that the holder and the scroll
    // view made in it keep a positive size.
    holder.setSize(width, std::max(shown, 1.0F));
    panel.setSize(panel.getSize().width, std::max(shown, 1.0F) + frame);
    auto& list = scrollIn<ScrollView>(holder);
    float y = 0;
    for (std::size_t i = 0; i < m_choices.size(); ++i) {
        auto& row = list.add<Button>("ui/blank.png");
        // The row carries its key as its name, and choose finds the row to mark by comparing that
        // name.
        row.setName(m_choices[i].key);
        row.setSize(width, kChoiceRow);
        row.setPos(0, y);
        row.enableAnim(false);
        auto& mark = row.add<Image>("ui/spinner_choose_bg.png", Insets{6, 6, 6, 6});
        mark.setName("img_chosen");
        mark.setSize(width, kChoiceRow);
        mark.hide();
        row.add<Text>(TextParams{.text = m_choices[i].key, .size = 26, .height = kChoiceRow, .color = kCream})
            .setPos(12, 0);
        row.setOnClick([this, i] { choose(i); });
        y += kChoiceRow;
    }
    list.setNodeSize({width, y});
    if (!m_choices.empty()) choose(0);
}

// Takes an entry as the current one: marks its row, copies its key and value, shows the key in the
// title bar, closes the panel and then tells the owner. The callback comes last, so the adapter's
// state is already up to date when it runs. An index past the end changes nothing.
void ChooseAdapter::choose(std::size_t index) {
    if (index >= m_choices.size()) return;
    // The cast relies on the holder's first child being the scroll view that initChooseList made
    // there. Putting another node in front of it would break the lookup.
    auto& list = *m_view.find("img_title_choose_bg/sc_title_choose").getChildren().front();
    for (DrawingBase* row : static_cast<ScrollView&>(list).getChildren())
        row->find("img_chosen").setVisible(row->getName() == m_choices[index].key);
    m_key = m_choices[index].key;
    m_value = m_choices[index].value;
    m_view.find<Text>("btn_title_bg/text_user_title").setText(m_key);
    m_view.find("img_title_choose_bg").hide();
    if (m_chosen) m_chosen(m_key, m_value);
}

// ---- the page

FriendRoomPopu::~FriendRoomPopu() = default;

// Sets the page up in a fixed order. The list pointers come first since both the callbacks and the
// tab switch use them, then the events, then the friend tab, which may draw or request at once,
// and last the config request, whose reply needs the listener from wireEvents.
void FriendRoomPopu::fill(const NoData& /*data*/) {
    GameSetting::getInstance().isSecondScene.set(true);
    AnnounceAnim::getInstance().play(AnnounceScene::Friend);
    swingPageLantern(*this);

    // The records start afresh at every opening.
    MyFriendRoomBillData->clear();
    DrawingBase& room = find("img_inner_bg/room_view");
    DrawingBase& bills = find("img_inner_bg/bill_view");
    m_friendList = &scrollIn<ScrollView>(room.find("img_friend_bg/friend_list"));
    m_recordList = &scrollIn<ScrollViewEx>(bills.find("view_bill_content/sv_friend_room_list"));
    m_recordList->setOnReachBottom([] { globalRequestFriendRoomBillList(1); });
    m_sheet = &scrollIn<ScrollView>(bills.find("view_bill_content/img_sheet_bg/sv_bill_detail"));
    bills.find("view_bill_content").hide();
    // The row with the two tick boxes stays hidden until an offer is selected whose rule set has
    // roomLackAndSwap.
    room.find("img_create_bg/view_sc").hide();

    wireEvents();
    onClickFriendTab(kFriendTab);
    GameSocketMgr->sendMsg(WebCommand::Friend_Room_CONFIG_REQUEST, Json::object({}));
}

void FriendRoomPopu::teardown() {
    // However the page goes, by its own way back or by a change of screen, the lobby shows again.
    GameSetting::getInstance().isSecondScene.set(false);
    AnnounceAnim::getInstance().play(AnnounceScene::Lobby);
    Popup::teardown();
}

void FriendRoomPopu::wireEvents() {
    auto& back = find<Button>("btn_back");
    back.enableAnim(false);
    back.setOnClick([this] { dismiss(true); });
    for (const auto& [name, tab] :
         {std::pair{"view_title/btn_friend_room", kFriendTab}, std::pair{"view_title/btn_bill", kBillTab}}) {
        auto& button = find<Button>(name);
        button.enableAnim(false);
        button.setOnClick([this, tab] { onClickFriendTab(tab); });
    }
    DrawingBase& create = find("img_inner_bg/room_view/img_create_bg");
    create.find<Button>("create_room_btn").setOnClick([this] { createRoom(); });
    create.find<Button>("view_sc/check_que").setOnClick([this] { toggleSichuan(true); });
    create.find<Button>("view_sc/check_huan").setOnClick([this] { toggleSichuan(false); });

    listen<FriendRoomConfigLoaded>(
        *this, [this](const FriendRoomConfigLoaded& loaded) { onFriendRoomConfigRsp(loaded.offers); });

    // A false value is ignored, so only a finished write to the friend data rebuilds the list. A
    // change of online status takes the same path because the list shows online friends only, and
    // a friend who comes or goes adds or removes a row.
    const auto rebuildFriends = [this](bool written) {
        if (written) initFriendList(kFriendTab);
    };
    MyFriendData->changed.bind(*m_friendList, rebuildFriends);
    MyFriendData->onlineStatusChanged.bind(*m_friendList, rebuildFriends);
    // The first load draws the whole bill list, while later pages come through insertNum and only
    // append rows, which leaves the rows above and the current selection alone.
    MyFriendRoomBillData->init.bind(*m_recordList, [this](bool loaded) {
        if (loaded) initFriendList(kBillTab);
    });
    MyFriendRoomBillData->insertNum.bind(*m_recordList, [this](int added) {
        if (added > 0) insertRecordItem(added);
    });
}

// Shows one half of the page and loads its data if needed. A model that isn't loaded is requested,
// and its callback draws the list later. Friends that are loaded but not yet drawn are drawn here;
// m_listInit[0] stays false while nobody is online, so coming back to the tab tries again.
void FriendRoomPopu::onClickFriendTab(int tab) {
    m_tab = tab;
    if (tab == kFriendTab) {
        if (!MyFriendData->init.get()) {
            globalRequestFriendList();
        } else if (!m_listInit[0]) {
            initFriendList(kFriendTab);
        }
    } else if (!MyFriendRoomBillData->init.get()) {
        globalRequestFriendRoomBillList(0);
    }
    const bool first = tab == kFriendTab;
    auto& left = find<Button>("view_title/btn_friend_room");
    auto& right = find<Button>("view_title/btn_bill");
    left.setFile(fmt::format("common/scenc_title_left_bg{}.png", first ? 2 : 1));
    right.setFile(fmt::format("common/scenc_title_right_bg{}.png", first ? 1 : 2));
    left.find<Text>("text_title_left").setColor(first ? kTabYellow : kWhite);
    right.find<Text>("text_title_right").setColor(first ? kWhite : kTabYellow);
    find("img_inner_bg/room_view").setVisible(first);
    find("img_inner_bg/bill_view").setVisible(!first);
}

// ---- opening a room

void FriendRoomPopu::onFriendRoomConfigRsp(std::vector<FriendRoomOffer> offers) {
    m_offers = std::move(offers);
    initFriendRoomView();
}

// Lays out a button for each offer, four to a row, and selects one. The offer at index 5 lands in
// column 1 of row 1, at x 126 and y 74.
void FriendRoomPopu::initFriendRoomView() {
    auto& grid = scrollIn<ScrollView>(find("img_inner_bg/room_view/img_create_bg/sv_game_type"));
    m_gameTypeButtons.clear();
    const GameType last = GameConfig::getInstance().getLastType();
    // A last type of zero or below means that there is none to return to, so the first game type
    // is looked for instead. If no offer has the wanted type, selected stays 0; if several have
    // it, the last of them wins.
    const GameType wanted = static_cast<int>(last) <= 0 ? kFirstGameType : last;
    std::size_t selected = 0;
    for (std::size_t i = 0; i < m_offers.size(); ++i) {
        if (m_offers[i].gameType == wanted) selected = i;
        auto& button = grid.add<Button>(kTypeNormal, std::string{}, Insets{30, 30, 0, 0});
        button.setSize(kTypeSlotWidth - 8, kTypeSlotHeight - 10);
        button.setPos(static_cast<float>(i % kTypesPerRow) * kTypeSlotWidth,
                      static_cast<float>(i / kTypesPerRow) * kTypeSlotHeight);
        button.add<Text>(TextParams{.text = m_offers[i].gameName,
                                    .size = 26,
                                    .width = kTypeSlotWidth - 8,
                                    .height = kTypeSlotHeight - 14,
                                    .align = kAlignCenter,
                                    .font = "title"});
        button.setOnClick([this, i] {
            markGameTypeButtons(i);
            selectFriendRoomIndex(i);
        });
        m_gameTypeButtons.push_back(&button);
    }
    // Adding three before the division rounds up: nine offers give 12 / 4 = 3 rows, so 222 in
    // height, and eight give 2 rows.
    const float rows = static_cast<float>((m_offers.size() + kTypesPerRow - 1) / kTypesPerRow);
    // More than two rows scroll even when they would fit.
    const float height = m_offers.size() > kTypesBeforeScroll
                             ? std::max(rows * kTypeSlotHeight, grid.getSize().height + 1)
                             : rows * kTypeSlotHeight;
    grid.setNodeSize({grid.getSize().width, height});
    if (m_offers.empty()) return;
    markGameTypeButtons(selected);
    selectFriendRoomIndex(selected);
}

void FriendRoomPopu::markGameTypeButtons(std::size_t selected) {
    for (std::size_t i = 0; i < m_gameTypeButtons.size(); ++i) {
        m_gameTypeButtons[i]->setFile(i == selected ? kTypeSelected : kTypeNormal);
        // The selected button can't be tapped again, which would otherwise run
        // selectFriendRoomIndex and reset the round already chosen for it.
        m_gameTypeButtons[i]->setPickable(i != selected);
    }
}

// Starts a new set of choices for an offer and builds its round buttons. m_selected and m_choices
// must be set before chooseRound and selectGameTypeExtra run, since the first returns at once
// without them and the second writes into m_choices.
void FriendRoomPopu::selectFriendRoomIndex(std::size_t index) {
    if (index >= m_offers.size()) return;
    const FriendRoomOffer& offer = m_offers[index];
    m_selected = index;
    m_choices = RoomChoices{};
    m_choices->values[ChooseType::CT_GAME_LEVEL] = offer.gameLevel;

    auto& row = find("img_inner_bg/room_view/img_create_bg/view_round_container");
    row.removeAllChildren();
    // These are plain pointers to the buttons just removed from the row, so the list is emptied
    // before new ones are added.
    m_roundButtons.clear();
    // The extra 0.2 leaves a fifth of a slot free at the right end: a row 640 wide with three
    // rounds gives slots of 200 and 40 left over. It also keeps the divisor above zero when the
    // offer has no rounds.
    const float slot = row.getSize().width / (static_cast<float>(offer.gameRoundList.size()) + 0.2F);
    for (std::size_t i = 0; i < offer.gameRoundList.size(); ++i) {
        auto& button = row.add<Button>("popu/public/friendRoom/check_bg.png");
        button.setPos(static_cast<float>(i) * slot, 4);
        auto& tick = button.add<Image>("popu/public/friendRoom/checked.png");
        tick.setName("checkImg");
        tick.hide();
        row.add<Text>(TextParams{.text = offer.gameRoundList[i].key, .size = 28, .height = 56, .color = kBrown})
            .setPos(static_cast<float>(i) * slot + 56, 0);
        button.setOnClick([this, i] { chooseRound(i); });
        m_roundButtons.push_back(&button);
    }
    if (!offer.gameRoundList.empty()) chooseRound(0);
    selectGameTypeExtra(index);
}

void FriendRoomPopu::markRoundButtons(std::size_t selected) {
    for (std::size_t i = 0; i < m_roundButtons.size(); ++i) {
        m_roundButtons[i]->find("checkImg").setVisible(i == selected);
        m_roundButtons[i]->setPickable(i != selected);
    }
}

// Stores the number of rounds and derives the fee from it. An offer with money 500 and a choice
// whose value is 8 costs 4000. The value counts here, not the index of the button.
void FriendRoomPopu::chooseRound(std::size_t index) {
    if (!m_selected || !m_choices) return;
    const FriendRoomOffer& offer = m_offers[*m_selected];
    if (index >= offer.gameRoundList.size()) return;
    markRoundButtons(index);
    const int rounds = offer.gameRoundList[index].value;
    m_choices->values[ChooseType::CT_GAME_ROUND] = rounds;
    updateFee(offer.money * rounds);
}

// Fits the extra options to the offer's rule set. A change of type builds new choosers, and each
// writes its first value into m_choices while it is being constructed. With the same type, such as
// two offers that differ only in level, the old choosers stay and their values are copied, because
// m_choices has just been replaced.
void FriendRoomPopu::selectGameTypeExtra(std::size_t index) {
    const FriendRoomOffer& offer = m_offers[index];
    DrawingBase& create = find("img_inner_bg/room_view/img_create_bg");
    if (m_gameType != offer.gameType) {
        m_gameType = offer.gameType;
        const std::array<DrawingBase*, 2> views{&create.find("other1_view"), &create.find("other2_view")};
        for (DrawingBase* view : views) view->hide();
        m_adapters = {};
        const std::vector<std::string> titles = chooserTitles(offer.gameType);
        // The number of titles decides how many choosers there are, with two at most. A type with
        // one title leaves the second view hidden and its adapter null, which is why the other
        // users of m_adapters test the pointer.
        for (std::size_t i = 0; i < titles.size() && i < views.size(); ++i) {
            views[i]->find<Text>("title").setText(titles[i]);
            views[i]->show();
            const auto key = i == 0 ? ChooseType::CT_PLAYTYPE_1 : ChooseType::CT_PLAYTYPE_2;
            m_adapters[i] =
                std::make_unique<ChooseAdapter>(*views[i], offer.extra[i], [this, key](const std::string&, int value) {
                    if (m_choices) m_choices->values[key] = value;
                });
        }
        create.find("view_sc").setVisible(ruleSetRow(offer.gameType).roomLackAndSwap);
        // The ticks are what createRoom reads, so they are cleared for a new type even when their
        // row is hidden. Otherwise a tick set for one rule set would go into a request for
        // another.
        create.find("view_sc/check_que/img_que_check").hide();
        create.find("view_sc/check_huan/img_huan_check").hide();
        return;
    }
    // The same rule set keeps its choosers: the new choices take what they show.
    for (std::size_t i = 0; i < m_adapters.size(); ++i) {
        if (m_adapters[i])
            m_choices->values[i == 0 ? ChooseType::CT_PLAYTYPE_1 : ChooseType::CT_PLAYTYPE_2] = m_adapters[i]->value();
    }
}

void FriendRoomPopu::chooseOption(int chooser, std::size_t index) {
    // Choosers are counted from 1 here and from 0 in m_adapters, so chooser 2 is m_adapters[1].
    // Other numbers are ignored.
    if (chooser < 1 || chooser > 2) return;
    if (const auto& adapter = m_adapters[static_cast<std::size_t>(chooser - 1)]) adapter->choose(index);
}

// The visibility of the tick image is the option's state; there is no separate flag. True flips
// the tick that createRoom reads as dingQue, false the one it reads as huan3.
void FriendRoomPopu::toggleSichuan(bool dingQue) {
    auto& tick = find(dingQue ? "img_inner_bg/room_view/img_create_bg/view_sc/check_que/img_que_check"
                              : "img_inner_bg/room_view/img_create_bg/view_sc/check_huan/img_huan_check");
    tick.setVisible(!tick.getVisible());
}

void FriendRoomPopu::updateFee(Coins fee) {
    // Kept as a number for the money check in createRoom, since the label only holds formatted
    // text.
    m_fee = fee;
    find<Text>("img_inner_bg/room_view/img_create_bg/fee_text").setText(ToolKit::formatMoney(fee));
}

// Checks the choices, the time gap and the player's money, then builds the request, stores the
// invitations and sends. Every early return leaves m_lastCreate as it was, so a refused attempt
// doesn't start the gap.
void FriendRoomPopu::createRoom() {
    if (!m_choices || !m_selected) return;
    const std::int64_t now = std::time(nullptr);
    // After a request at second 100, taps at 101 and 102 are dropped and one at 103 goes through.
    // The first request of the page has no earlier time to compare with.
    if (m_lastCreate && now - *m_lastCreate < kCreateGapSeconds) return;
    if (MyUserData->money.get() < m_fee) {
        WindowManager::getInstance().open<MessageBox>(
            MessageBoxData{
                .text = "您的金币不足，无法创建房间！",
                .titleText = "温馨提示",
                .leftText = "取消",
                .rightText = "充值",
                .rightFunc = [] { app->charge.selectGoodsForChargeVarMoney({.chargeType = ChargeType::BrokeCharge}); }},
            WindowStyle::NORMAL);
        return;
    }
    // Works on a copy, so the two tick values go into this request without being written back to
    // m_choices.
    RoomChoices chosen = *m_choices;
    const DrawingBase& sichuan = find("img_inner_bg/room_view/img_create_bg/view_sc");
    chosen.dingQue = sichuan.find("check_que/img_que_check").getVisible();
    chosen.huan3 = sichuan.find("check_huan/img_huan_check").getVisible();
    std::optional<FriendCreateRoomReq> request = createRoomRequest(m_offers[*m_selected], chosen);
    if (!request) return;

    FriendRoomInvitations invitations{.iPlayType = request->iPlayType, .iRoundNum = request->iRoundNum};
    for (const auto& [id, invited] : m_selectedFriends)
        invitations.iPlayers.push_back({.iUserId = id, .iUserStr = toJson(invited->packFriendInfo()).encode()});
    // The invitations don't travel with the create request. They are left in the shared room
    // config, and are put there before the request goes out so that they are in place when the
    // reply comes.
    G_RoomCfg->friendInviteData = std::move(invitations);
    m_lastCreate = now;
    app->rooms.requestCreateFriendRoom({.level = request->iLevel,
                                        .roundNum = request->iRoundNum,
                                        .playType = request->iPlayType,
                                        .basePoint = request->iBasePoint,
                                        .dingQue = request->iDingQue,
                                        .huan3 = request->iHuan3,
                                        .extend = request->iExtend});
}

// ---- the friends to invite and the records

void FriendRoomPopu::initFriendList(int tab) {
    // The bill list is rebuilt from nothing. The row pointers are dropped before the rows
    // themselves, and m_curBill is reset because changeSelectBillRecordItem ignores the current
    // bill: without the reset, the same first bill would leave its new row unmarked.
    if (tab == kBillTab) {
        m_billRecordList.clear();
        m_curBill = nullptr;
        m_recordList->removeAllChildren();
        m_recordList->setNodeSize({0, 0});
        const std::vector<BillPtr>& bills = MyFriendRoomBillData->getData();
        float y = 0;
        for (const BillPtr& bill : bills) {
            BaseLayer& row = addRow(*m_recordList, "friendRoomRecordItem");
            row.setPos(0, y);
            y += row.getSize().height;
            initFriendRoomRecordItem(row, bill);
            m_billRecordList.emplace_back(&row, bill);
        }
        m_recordList->setNodeSize({m_recordList->getSize().width, y});
        DrawingBase& view = find("img_inner_bg/bill_view");
        view.find("img_no_bill").setVisible(bills.empty());
        view.find("view_bill_content").setVisible(!bills.empty());
        if (!bills.empty()) changeSelectBillRecordItem(bills.front());
        m_listInit[1] = !bills.empty();
        return;
    }
    m_friendList->removeAllChildren();
    m_friendList->setNodeSize({0, 0});
    float y = 0;
    const std::vector<FriendPtr> online = MyFriendData->getOnlineFriends();
    for (const FriendPtr& friendRecord : online) {
        BaseLayer& row = addRow(*m_friendList, "friendInviteItemLayout");
        row.setPos(0, y);
        y += row.getSize().height;
        initHaoyouItem(row, friendRecord);
    }
    m_friendList->setNodeSize({m_friendList->getSize().width, y});
    DrawingBase& panel = find("img_inner_bg/room_view/img_friend_bg");
    panel.find("num_bg").show();
    // This tip depends on the number of friends, not on the rows drawn. A player whose friends are
    // all offline gets an empty list without it.
    panel.find("no_friend_tip").setVisible(MyFriendData->count() == 0);
    // Drops the invited friends who are gone or offline and so no longer have a row to untick. The
    // count is written again afterwards even if nobody was dropped, so the label is right on the
    // first drawing too.
    updateCheckedNodes();
    updateSelectNum();
    m_listInit[0] = !online.empty();
}

void FriendRoomPopu::initHaoyouItem(BaseLayer& row, const FriendPtr& friendRecord) {
    auto& tick = row.find("check_btn/checked");
    tick.setVisible(m_selectedFriends.contains(friendRecord->id));
    row.find<Button>("check_btn").setOnClick([this, friendRecord, &tick] {
        toggleFriend(friendRecord);
        // The tick is read back from the set rather than flipped, because toggleFriend may refuse
        // the friend.
        tick.setVisible(m_selectedFriends.contains(friendRecord->id));
    });
    auto& nick = row.find<Text>("nick_text");
    friendRecord->nick.bindNow(nick, [&nick](const std::string& name) { nick.setText(ToolKit::subStr(name, 12)); });
    auto& money = row.find<Text>("money_text");
    friendRecord->money.bindNow(money, [&money](Coins coins) { money.setText(ToolKit::formatMoney(coins)); });

    auto& frame = row.find<Button>("btn_portrait_bg");
    frame.setPickable(false);
    const Size size = frame.getSize();
    auto& head = frame.add<Mask>("ui/blank.png", "rank/self_place/head_mask.png");
    head.setSize(size.width - 10, size.height - 10);
    head.setPos(5, 5);
    friendRecord->bindHead(head, [&head](const std::string& file) { head.setFile(file); });
    friendRecord->isOnline.bindNow(head, [&head](bool online) { head.setGray(!online); });
}

void FriendRoomPopu::toggleFriend(const FriendPtr& friendRecord) {
    // Erasing comes first and doubles as the test: a result of 0 means that the friend wasn't
    // selected. So a selected friend can be taken off even when offline or when the list is full,
    // and the two limits apply only to adding.
    if (m_selectedFriends.erase(friendRecord->id) == 0) {
        if (!friendRecord->isOnline.get()) {
            AlarmTip::play("好友不在线");
            return;
        }
        if (m_selectedFriends.size() >= kMaxInvited) {
            AlarmTip::play("最多选择3个好友哦");
            return;
        }
        m_selectedFriends.emplace(friendRecord->id, friendRecord);
    }
    updateSelectNum();
}

void FriendRoomPopu::updateCheckedNodes() {
    for (auto it = m_selectedFriends.begin(); it != m_selectedFriends.end();) {
        const FriendPtr known = MyFriendData->getFriendById(it->first);
        if (!known || !known->isOnline.get()) {
            // Erasing invalidates the iterator, so the loop goes on from the one that erase
            // returns and steps forward only for entries it keeps.
            it = m_selectedFriends.erase(it);
            updateSelectNum();
        } else {
            ++it;
        }
    }
}

void FriendRoomPopu::updateSelectNum() {
    find<Text>("img_inner_bg/room_view/img_friend_bg/num_bg/num_text")
        .setText(fmt::format("{}/{}", m_selectedFriends.size(), kMaxInvited));
}

void FriendRoomPopu::initFriendRoomRecordItem(BaseLayer& row, const BillPtr& bill) {
    const auto [date, clock] = friend_room::recordTime(bill->time);
    row.find<Text>("view_time/text_time_1").setText(date);
    row.find<Text>("view_time/text_time_2").setText(clock);
    const auto [name, extra] = friend_room::recordTexts(*bill);
    row.find<Text>("text_game_name").setText(name);
    row.find<Text>("text_extra").setText(extra);
    row.find("img_selected").hide();
    row.find<Button>("btn_cell").setOnClick([this, bill] { changeSelectBillRecordItem(bill); });
}

// Appends rows for the newest entries, which it takes from the end of the bill data. With 12 bills
// and a count of 5 it adds rows for indexes 7 to 11, the first at 7 row heights. Placing by index
// relies on all record rows having the same height.
void FriendRoomPopu::insertRecordItem(int count) {
    const std::vector<BillPtr>& bills = MyFriendRoomBillData->getData();
    // The count is held to the number of bills, since a larger one would make the unsigned start
    // index below wrap around.
    const std::size_t added = std::min(static_cast<std::size_t>(count), bills.size());
    float rowHeight = 0;
    for (std::size_t i = bills.size() - added; i < bills.size(); ++i) {
        BaseLayer& row = addRow(*m_recordList, "friendRoomRecordItem");
        rowHeight = row.getSize().height;
        row.setPos(0, static_cast<float>(i) * rowHeight);
        initFriendRoomRecordItem(row, bills[i]);
        m_billRecordList.emplace_back(&row, bills[i]);
    }
    if (added > 0)
        m_recordList->setNodeSize({m_recordList->getSize().width, static_cast<float>(bills.size()) * rowHeight});
}

void FriendRoomPopu::changeSelectBillRecordItem(const BillPtr& bill) {
    // Tapping the record that is already shown neither redraws its sheet nor asks for its detail
    // again.
    if (!bill || bill == m_curBill) return;
    m_curBill = bill;
    for (const auto& [row, rowBill] : m_billRecordList) row->find("img_selected").setVisible(rowBill == bill);
    if (bill->init.get()) {
        updateBillDetailView(*bill);
        return;
    }
    // Only the chosen record's sheet is drawn, whichever detail arrives last.
    bill->init.rebind(*m_sheet, [this, weak = std::weak_ptr(bill)](bool loaded) {
        const BillPtr arrived = weak.lock();
        if (loaded && arrived && arrived == m_curBill) updateBillDetailView(*arrived);
    });
    globalRequestFriendRoomBillInfo(bill->id);
}

// Draws the score table afresh: names in row 0, totals in row 1, and round n in row n + 1, beside
// a label column 110 wide. With four seats, a sheet 910 wide gives each of them a column of 200.
void FriendRoomPopu::updateBillDetailView(const FriendRoomBillInfo& bill) {
    ScrollView& sheet = *m_sheet;
    sheet.removeAllChildren();
    sheet.setNodeSize({0, 0});
    const float width = sheet.getSize().width;
    const float column = (width - kSheetLabelWidth) / static_cast<float>(PLAYER_COUNT);
    const int rounds = friend_room::sheetRounds(bill);
    // Names, totals and rounds take rounds + 2 rows, and the extra 0.3 lets the vertical lines run
    // on below the last one. Eight rounds give a length of 824, with the last horizontal line at
    // 800.
    const float length = kSheetRowHeight * (static_cast<float>(rounds) + 2.3F);
    for (std::size_t seat = 0; seat < PLAYER_COUNT; ++seat) {
        auto& line = sheet.add<Image>("common/scene_vline.png");
        line.setSize(4, length);
        line.setPos(kSheetLabelWidth + static_cast<float>(seat) * column, 0);
    }
    for (int row = 1; row <= rounds + 2; ++row) {
        auto& line = sheet.add<Image>("common/scene_hline.png");
        line.setSize(width, 4);
        line.setPos(0, static_cast<float>(row) * kSheetRowHeight);
    }
    const auto cellX = [&](std::size_t seat) { return kSheetLabelWidth + static_cast<float>(seat) * column; };
    const BillRow totals = bill.totalScores();
    for (std::size_t seat = 0; seat < PLAYER_COUNT; ++seat) {
        createTextNode(sheet, ToolKit::subStr(bill.nicks[seat], 9), cellX(seat), 0, column, true);
        // Without any recorded round the total is passed as missing rather than as 0, so scoreText
        // can tell the two apart.
        const std::optional<Coins> total = bill.count() > 0 ? std::optional(totals[seat]) : std::nullopt;
        createTextNode(sheet, friend_room::scoreText(total), cellX(seat), kSheetRowHeight, column, false);
    }
    createTextNode(sheet, "总", 0, kSheetRowHeight, kSheetLabelWidth, false);
    for (int round = 1; round <= rounds; ++round) {
        const float y = static_cast<float>(round + 1) * kSheetRowHeight;
        createTextNode(sheet, std::to_string(round), 0, y, kSheetLabelWidth, false);
        // Rounds are numbered from 1 on the sheet and from 0 in the bill. A round without scores
        // still gets its number and its row, and each seat's score is passed as missing.
        const auto scores = bill.get(static_cast<std::size_t>(round - 1));
        for (std::size_t seat = 0; seat < PLAYER_COUNT; ++seat) {
            const std::optional<Coins> score = scores ? std::optional((*scores)[seat]) : std::nullopt;
            createTextNode(sheet, friend_room::scoreText(score), cellX(seat), y, column, false);
        }
    }
    sheet.setNodeSize({width, length});
}

} // namespace mj
