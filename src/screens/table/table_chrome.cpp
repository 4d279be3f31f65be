/*
 * Dresses the table around the hands and keeps it in step with the room's data. Construction looks
 * up nodes of the room's layout by name, sets up the desk and the toolbar, starts the clock and
 * then binds the fields of G_RoomCfg, so later changes arrive through callbacks and not through
 * calls from the room. Those callbacks are held by m_binds, which the room also bounds. The
 * toolbar, and the banker mark while it is at the top seat, are moved from the room to the root to
 * be drawn above the marquee, so this class destroys both itself. The banker mark is placed on
 * request and hidden when play stops.
 */
#include "screens/table/table_chrome.h"

#include "app/app.h"
#include "app/popup_doors.h"
#include "engine/event_dispatcher.h"
#include "model/game_types.h"
#include "model/player/base_info_data.h"
#include "model/settings/game_setting.h"
#include "model/table/room_config.h"
#include "screens/lobby/lobby_bar.h"
#include "screens/table/friend_room_bill_detail_view.h"
#include "screens/table/friend_table.h"
#include "screens/table/room_controller.h"
#include "screens/table/table_coord.h"
#include "screens/table/table_doors.h"
#include "ui/tool_kit.h"
#include "ui/widgets/button.h"
#include "ui/widgets/image.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

#include <ctime>
#include <fmt/core.h>

namespace mj {
namespace {

/// Over the marquee, which the lobby put on the screen before any table, and under the popups and their shade.
constexpr int kToolLevel = WindowManager::kLevel - 1;
constexpr float kToolSlide = 350;
// Each running effect on a node is added and removed by its slot number. The flight and the
// shrinking run on the banker mark at the same time, so they need different numbers.
constexpr int kSlideSlot = 1;
constexpr int kTurnSlot = 2;
constexpr int kPopSlot = 3;
constexpr int kBounceSlot = 4;
constexpr int kFlySlot = 5;
constexpr int kShrinkSlot = 6;
constexpr float kInfoTop = 16;

// Gives null both when no child has this name and when the child is not a T, so callers test the
// result before use.
template <class T = DrawingBase>
T* control(const RoomController& room, std::string_view name) {
    return dynamic_cast<T*>(room.findChildByName(name));
}

void setText(const RoomController& room, std::string_view name, std::string text) {
    if (auto* label = control<Text>(room, name)) label->setText(std::move(text));
}

void setShown(const RoomController& room, std::string_view name, bool shown) {
    if (auto* node = control(room, name)) node->setVisible(shown);
}

/// The room's name ends this far before the stake on their plate.
constexpr float kPlateGap = 8;

/// Sets the room's name on its plate, cut short where the stake would leave it no room.
void setRoomName(const RoomController& room, const std::string& text) {
    auto* name = control<Text>(room, "info_text");
    auto* stake = control<Text>(room, "di_text");
    const auto* plate = control(room, "info_bg");
    if (!name || !stake || !plate) return;
    // The stake's width is read on the next line, so its text is set again first.
    stake->setText(stake->getText(), 0);
    // The name's left inset is counted twice, as a margin at both ends of the plate. With a plate
    // of 276, an inset of 12 and a stake 80 wide, the name gets 276 - 24 - 80 - 8 = 164.
    const float space = plate->getSize().width - 2 * name->getPos().x - stake->getSize().width - kPlateGap;
    // Starts with the whole text and takes off one character at a time, measuring the label after
    // each try. If nothing fits, the one-character form stays.
    for (std::size_t characters = ToolKit::utf8len(text); characters > 0; --characters) {
        name->setText(ToolKit::formatNick(text, characters), 0);
        if (name->getSize().width <= space) return;
    }
}

bool tellsStakes() {
    return ruleSetRow(G_RoomCfg->gameType.get()).tableStakes;
}

} // namespace

TableChrome::TableChrome(RoomController& room) : m_room(room), m_binds(room) {
    buildDesk();
    buildToolbar();
    buildClock();
    bindCentre();
}

// Both nodes can hang from the root instead of the room, where the room's own end would not take
// them along. The handles are tested because the toolbar may be missing from the layout and the
// mark is made on first use.
TableChrome::~TableChrome() {
    if (m_toolNode) m_toolNode->destroy();
    if (m_zhuang) m_zhuang->destroy();
}

void TableChrome::buildDesk() {
    const std::string file = GameSetting::getInstance().roomBgFile.get();
    const Size screen = m_room.getSize();
    for (std::string_view half : {"desk_left", "desk_right"}) {
        if (auto* image = control<Image>(m_room, half)) {
            // Both halves take the same picture file, and each is stretched to half the room's
            // width and its full height: 640 wide in a room of 1280.
            image->setFile(file);
            image->setSize(screen.width / 2, screen.height);
        }
    }
}

void TableChrome::buildToolbar() {
    auto* tool = control(m_room, "tool_node");
    if (!tool) return;
    // Above the announcement bar, which lies over the table.
    tool->addToRoot();
    tool->setLevel(kToolLevel);
    m_toolNode = *tool;
    if (auto* shade = tool->findChildByName("Image1")) shade->setEventTouch([] {});
    auto* clip = tool->findChildByName("tool_clip");
    auto* expandButton = tool->findChildByName("expand_btn");
    if (clip && expandButton) {
        // The bar slides in from under the expand button and is cut off at its middle.
        const float middle = expandButton->convertPointToSurface({expandButton->getSize().width / 2, 0}).x;
        // Both ends are measured in surface coordinates, since the button and the clip have
        // different origins. A button middle at 1230 and a clip starting at 880 give a width of
        // 350.
        const float width = middle - clip->convertPointToSurface({}).x;
        clip->setClip(Rect::at(clip->getPos(), {width, clip->getSize().height}));
    }
    // The bar starts hidden, which must agree with m_toolOpen starting as false.
    if (auto* view = tool->findChildByName("tool_view")) view->setVisible(false);
    if (auto* half = tool->findChildByName("tool_right_half")) half->setVisible(false);
    if (auto* expand = tool->tryFind<Button>("expand_btn"))
        expand->setOnClick(whileAlive(m_binds, [this] { toggleToolbar(); }));
    if (auto* quit = tool->tryFind<Button>("quit_btn"))
        quit->setOnClick(whileAlive(m_binds, [this] { m_room.onBack(); }));
    if (auto* set = tool->tryFind<Button>("set_btn")) set->setOnClick([] { app->enter2Scene<RoomSettingDoor>(false); });
    if (auto* help = tool->tryFind<Button>("help_btn"))
        help->setOnClick([] { app->enter2Scene<FanHelpDoor>(false, {G_RoomCfg->gameType.get(), std::nullopt}); });
    // A menu left open goes away under a popup that opens over it, the result of a hand or one of its own.
    listen<PopuShown>(m_binds, [this] {
        // The call flips the state, so without this test a popup would open a closed menu.
        if (m_toolOpen) toggleToolbar();
    });
    if (auto* chat = control<Button>(m_room, "chat_btn1"))
        chat->setOnClick([] { app->enter2Scene<RoomChatDoor>(false); });
    if (auto* box = control<Button>(m_room, "box_btn")) {
        box->setOnClick([] { app->enter2Scene<BoxDoor>(true); });
        if (auto* badge = box->findChildByName("bubble_box_img")) {
            badge->setVisible(LobbyBar::boxBadge());
            // The binding is tied to the badge, which the callback captures as a plain pointer.
            // The value passed in is ignored and the badge's state is worked out afresh.
            MyBaseInfoData->boxAward.bind(*badge, [badge](bool) { badge->setVisible(LobbyBar::boxBadge()); });
        }
    }
}

void TableChrome::toggleToolbar() {
    if (!m_toolNode) return;
    auto* view = m_toolNode->findChildByName("tool_view");
    auto* half = m_toolNode->findChildByName("tool_right_half");
    auto* expand = m_toolNode->findChildByName("expand_btn");
    if (!view || !expand) return;
    // Flipped only after the nodes it needs are found, so the flag can't run ahead of what is on
    // the screen.
    m_toolOpen = !m_toolOpen;
    // A second toggle can come within the 150 ms of a slide, so the earlier effects are taken off
    // before the same slots are used again.
    view->removeProp(kSlideSlot);
    expand->removeProp(kTurnSlot);
    const Timing slide{.duration = 150ms};
    if (m_toolOpen) {
        view->setVisible(true);
        if (half) half->setVisible(true);
        expand->addPropRotate(kTurnSlot, 0, -45, slide, kCenterDrawing);
        view->addPropTranslate(kSlideSlot, {kToolSlide, 0}, {0, 0}, slide).setEvent([view] {
            for (std::string_view name : {"quit_btn", "set_btn", "help_btn"}) {
                auto* button = view->findChildByName(name);
                if (!button) continue;
                button->removeProp(kPopSlot);
                button->addPropScale(kPopSlot, 1.0f, 1.15f, {.duration = 80ms, .type = kAnimLoop}, kCenterDrawing)
                    .setEvent([button](int turns) {
                        // The scaling is a loop and would go on, so it is removed once a turn is
                        // reported, leaving one short pop per button.
                        if (turns >= 1) button->removeProp(kPopSlot);
                    });
            }
        });
    } else {
        expand->addPropRotate(kTurnSlot, -45, 0, slide, kCenterDrawing);
        // The bar is hidden when the slide ends and not before, or its way out would not be seen.
        view->addPropTranslate(kSlideSlot, {0, 0}, {kToolSlide, 0}, slide).setEvent([view, half] {
            view->removeProp(kSlideSlot);
            view->setVisible(false);
            if (half) half->setVisible(false);
        });
    }
}

void TableChrome::buildClock() {
    auto tick = [this] {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // The gap between hours and minutes is left for mid_text, which shows on even seconds and
        // so blinks: five past nine gives "09 05".
        setText(m_room, "time_text", fmt::format("{:02d} {:02d}", local.tm_hour, local.tm_min));
        setShown(m_room, "mid_text", local.tm_sec % 2 == 0);
    };
    // Fills in the time at once instead of leaving the layout's text for the first second.
    tick();
    runEvery(m_binds, 1000ms, tick);
}

void TableChrome::bindCentre() {
    RoomConfig& room = *G_RoomCfg;
    room.di.bindNow(m_binds, [this](Coins di) {
        setText(m_room, "di_text", (tellsStakes() ? "底分:" : "底注:") + std::to_string(di));
        // A longer or shorter stake changes the room left for the name, so the name is fitted
        // again after it.
        setRoomName(m_room, G_RoomCfg->roomName.get());
    });
    room.roomName.bindNow(m_binds, [this](const std::string& name) { setRoomName(m_room, name); });
    room.playChanged.bind(m_binds, [this](bool) {
        for (std::string_view name : {"info_text", "di_text"}) {
            if (auto* text = control(m_room, name)) {
                text->removeProp(kBounceSlot);
                text->addPropScale(kBounceSlot, 1.5f, 1.0f, {.duration = 500ms, .ease = Ease::BounceOut},
                                   kCenterDrawing);
            }
        }
    });
    room.isPlaying.bindNow(m_binds, [this](bool playing) {
        const RoomConfig& config = *G_RoomCfg;
        const bool rounds = ruleSetRow(config.gameType.get()).windRounds;
        // It grows downwards from under the time, clear of the left seat's tiles.
        if (auto* view = control(m_room, "tableInfoView")) view->setPos(0, kInfoTop);
        // The plate grows in steps of 34: one row between hands or without wind rounds, two with
        // them, three where the rules also tell stakes.
        if (auto* bg = control(m_room, "info_bg"))
            bg->setSize(276, !playing || !rounds ? 34.f : tellsStakes() ? 102.f : 68.f);
        setShown(m_room, "fengju_text", playing && rounds && config.ju.get() >= 0);
        for (std::string_view name : {"hua_fen", "huang_zhuang", "kai_bao"})
            setShown(m_room, name, playing && tellsStakes());
        if (!playing) hideBanker();
    });
    room.ju.bindNow(m_binds, [this](int ju) {
        const RoomConfig& config = *G_RoomCfg;
        // The same conditions are tested when play starts or stops, because either value can
        // change while the other stays.
        const bool shown = ju >= 0 && ruleSetRow(config.gameType.get()).windRounds && config.isPlaying.get();
        setShown(m_room, "fengju_text", shown);
        if (shown) setText(m_room, "fengju_text", config.getFengju());
    });
    room.remainNum.bindNow(m_binds, [this](int remain) {
        // Zero is a real count and is shown; a negative one hides the view.
        setShown(m_room, "remainView", remain >= 0);
        if (remain >= 0) setText(m_room, "remain_text", fmt::format("剩{}张", remain));
    });
    room.huaFen.bindNow(m_binds, [this](int value) {
        if (value >= 0) setText(m_room, "hua_fen", fmt::format("花分:{}", value));
        setShown(m_room, "hua_fen", value >= 0 && tellsStakes() && G_RoomCfg->isPlaying.get());
    });
    room.huangZhuang.bindNow(m_binds, [this](int value) {
        // Zero reads as none, while 2 gives "荒番:有(2)". A negative value hides the line and leaves
        // its text alone.
        if (value >= 0) setText(m_room, "huang_zhuang", value == 0 ? "荒番:无" : fmt::format("荒番:有({})", value));
        setShown(m_room, "huang_zhuang", value >= 0 && tellsStakes() && G_RoomCfg->isPlaying.get());
    });
    room.kaiBao.bindNow(m_binds, [this](int value) {
        if (value >= 0) setText(m_room, "kai_bao", value == 1 ? "开宝:是" : "开宝:否");
        setShown(m_room, "kai_bao", value >= 0 && tellsStakes() && G_RoomCfg->isPlaying.get());
    });
}

void TableChrome::playZhuangAnimFor(LocalSeat seat, bool reconnect) {
    RoomSeat* player = m_room.getPlayer(seat);
    if (!player) return;
    const int level = RoomCoord::of(seat).zhuangLayer;
    // One mark is made on first use and then moved from seat to seat.
    if (!m_zhuang) {
        m_zhuang = m_room.add<Image>("room_pin/zhuang.png");
    }
    Image& icon = *m_zhuang;
    icon.removeProp(kFlySlot);
    icon.removeProp(kShrinkSlot);
    // Play must already be marked as running when this is called: the isPlaying binding hides the
    // mark but never shows it.
    icon.setVisible(G_RoomCfg->isPlaying.get());
    if (seat == SEAT_3) {
        // The top seat's mark lies in the band where the marquee runs, so, like the toolbar, it is drawn over it.
        icon.addToRoot();
        icon.setLevel(kToolLevel);
        // A friend room's score sheet, slid out over the top seat, stays over the mark.
        if (auto* sheet = m_room.friendTable().billSheet()) sheet->keepInFront();
    } else if (icon.getParent() != &m_room) {
        icon.addTo(m_room, level);
    } else {
        icon.setLevel(level);
    }
    const Vec2 place = player->getZhuangPos().value_or(Vec2{});
    // The mark is put at its final place first, so a rebuilt table can stop here and the flight is
    // a mere offset that ends at zero.
    icon.setPos(place);
    if (reconnect) return;
    const Size size = icon.getSize();
    const Vec2 centre{m_room.getSize().width / 2 - size.width / 2, m_room.getSize().height / 2 - size.height / 2};
    const Timing fly{.duration = 500ms, .ease = Ease::SinOut, .delay = 100ms};
    // With the centre at {620, 340} and the place at {100, 500}, the flight starts from an offset
    // of {520, -160}. Both effects share one timing, so the mark reaches its normal size as it
    // lands.
    icon.addPropTranslate(kFlySlot, centre - place, {0, 0}, fly);
    icon.addPropScale(kShrinkSlot, 2.5f, 1.0f, fly, kCenterDrawing);
}

void TableChrome::hideBanker() {
    if (m_zhuang) m_zhuang->setVisible(false);
}

} // namespace mj
