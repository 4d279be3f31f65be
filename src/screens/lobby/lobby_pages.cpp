/*
 * Builds the lobby's three pages inside containers that the layout already holds, and moves
 * between them. Showing a page runs in a set order: build it if it is missing or stale, make it
 * current, bring the hostess in line, place the marquee. Building comes first because the switch
 * only shows containers it finds in m_containers, and the marquee measures the level view. The
 * current page is GameConfig's lastPage, so it is kept outside this class.
 */
#include "screens/lobby/lobby_pages.h"

#include "app/app.h"
#include "app/popup_doors.h"
#include "model/game_types.h"
#include "model/player/shield_data.h"
#include "model/settings/deployment.h"
#include "model/table/level_config_data.h"
#include "net/socket_mgr.h"
#include "screens/common/announce_anim.h"
#include "screens/common/hostess/hostess.h"
#include "screens/lobby/lobby_majhong_button.h"
#include "screens/lobby/lobby_mid_view.h"
#include "ui/widgets/image.h"

#include <algorithm>

namespace mj {
namespace {

constexpr Millis kSlideTime = 300ms;
constexpr Millis kFadeTime = 200ms;
constexpr float kSlideFrom = 150;
constexpr float kBarDrop = 100;
constexpr float kButtonRise = 150;
/// How far the level page's frame reaches in from its edges; the marquee stays inside it.
constexpr float kPanelRim = 30;

bool playable(std::optional<GameType> type) {
    return type && GameSupportStateMap->contains(*type);
}

const char* containerName(LobbyPage page) {
    switch (page) {
    case LobbyPage::Home: return "first_mahjong_view";
    case LobbyPage::MoreGames: return "second_mahjong_view";
    case LobbyPage::RoomLevels: break;
    }
    return "third_mahjong_view";
}

void stopMotion(DrawingBase& drawing) {
    drawing.removeProp(LobbyPages::kSlideSlot);
    drawing.removeProp(LobbyPages::kFadeSlot);
}

/// The head button and the back button take turns: the one that goes rises away, the other drops into place.
void swapButtons(DrawingBase& going, DrawingBase& coming) {
    stopMotion(going);
    stopMotion(coming);
    coming.hide();
    going.show();
    // The incoming button is held by a handle because it is used only 150ms later and may be gone
    // by then; the outgoing one carries the animation itself.
    const Handle<DrawingBase> next = coming;
    going.addPropTranslate(LobbyPages::kSlideSlot, {}, {0, -kButtonRise}, {150ms}).setEvent([&going, next] {
        going.hide();
        // With the prop gone the button is back at its layout place, hidden, ready to be shown
        // without another animation.
        stopMotion(going);
        if (!next) return;
        next->show();
        next->addPropTranslate(LobbyPages::kSlideSlot, {0, -kButtonRise}, {}, {150ms, Ease::SinIn});
    });
}

} // namespace

LobbyPages::LobbyPages(DrawingBase& lobby, std::vector<Handle<Button>> bottomButtons)
    : m_lobby(lobby), m_bottomButtons(std::move(bottomButtons)), m_own(lobby) {
    m_bottom = lobby.find("view_bottom");
    m_backBtn = lobby.find("back_btn");
    m_headBtn = lobby.find("btn_head");
    m_holder = lobby.find("view_enteranim");
}

// Pages

void LobbyPages::initMahjongView(bool force) {
    if (force) {
        for (const LobbyPage page : {LobbyPage::Home, LobbyPage::MoreGames, LobbyPage::RoomLevels}) clearPage(page);
    }
    GameConfig& config = GameConfig::getInstance();
    switch (config.lastPage) {
    case LobbyPage::MoreGames: return onShowSecondPage();
    case LobbyPage::RoomLevels:
        if (playable(config.getLastType())) return onShowThirdPage(config.getLastType());
        break;
    case LobbyPage::Home: break;
    }
    onShowFirstPage();
}

// The type steers only the hostess here; the rule sets on the page come from homeGameTypes.
void LobbyPages::onShowFirstPage(std::optional<GameType> type) {
    judgeCreateMahjongView(LobbyPage::Home, {});
    showCurrentPage(LobbyPage::Home);
    playGirlAnim(type.value_or(GameConfig::getInstance().getLastType()), LobbyPage::Home);
    placeMarquee(LobbyPage::Home);
}

void LobbyPages::onShowSecondPage(std::optional<GameType> type) {
    judgeCreateMahjongView(LobbyPage::MoreGames, {});
    showCurrentPage(LobbyPage::MoreGames);
    playGirlAnim(type.value_or(GameConfig::getInstance().getLastType()), LobbyPage::MoreGames);
    placeMarquee(LobbyPage::MoreGames);
}

void LobbyPages::onShowThirdPage(GameType type) {
    if (!playable(type)) return;
    judgeCreateMahjongView(LobbyPage::RoomLevels, type);
    GameConfig& config = GameConfig::getInstance();
    if (type != config.getLastType()) {
        config.setLastType(type);
        config.save();
    }
    showCurrentPage(LobbyPage::RoomLevels);
    playGirlAnim(type, LobbyPage::RoomLevels);
    placeMarquee(LobbyPage::RoomLevels);
}

// On the level page this also stores the type as the last one chosen; on the other two it reaches
// only the hostess, though the page is rebuilt.
void LobbyPages::onSelectGameType(GameType type) {
    switch (currentPage()) {
    case LobbyPage::Home: return onShowFirstPage(type);
    case LobbyPage::MoreGames: return onShowSecondPage(type);
    case LobbyPage::RoomLevels: return onShowThirdPage(type);
    }
}

bool LobbyPages::judgeAndBack() {
    if (currentPage() == LobbyPage::Home) return false;
    // m_prePage changes only when the page does. After MoreGames to RoomLevels it is MoreGames, so
    // back returns there and leaves RoomLevels in m_prePage; the next back then goes home. A new
    // lobby starts with Home, so a stored level page goes back to home.
    if (m_prePage == LobbyPage::MoreGames && currentPage() != LobbyPage::MoreGames)
        onShowSecondPage();
    else
        onShowFirstPage();
    return true;
}

void LobbyPages::judgeCreateMahjongView(LobbyPage page, std::optional<GameType> type) {
    // The home page and the page of every rule set are asked for without one, so they are built afresh each time.
    const bool stale = type != GameConfig::getInstance().getLastType() || m_levelType != type;
    if (m_containers.contains(page) && stale) clearPage(page);
    if (m_containers.contains(page)) return;
    auto& container = m_lobby.find(containerName(page));
    m_containers[page] = container;
    switch (page) {
    case LobbyPage::Home: return createFirstPage(container);
    case LobbyPage::MoreGames: return createSecondPage(container);
    // Only onShowThirdPage asks for this page and it passes a type, so the optional holds a value
    // here.
    case LobbyPage::RoomLevels: return createThirdPage(container, *type);
    }
}

void LobbyPages::clearPage(LobbyPage page) {
    const auto built = m_containers.find(page);
    if (built == m_containers.end()) return;
    if (built->second) built->second->removeAllChildren();
    m_containers.erase(built);
    if (page == LobbyPage::RoomLevels) m_levelType.reset();
}

std::vector<GameType> LobbyPages::homeGameTypes() {
    const GameConfig& config = GameConfig::getInstance();
    std::optional<GameType> first = config.getLastType();
    std::optional<GameType> second = config.getLastSecondType();
    // A playable suggestion takes first place and pushes the last type to second. With last A,
    // before it B, and suggestion C the pair is C, A; with suggestion A it is A, B.
    if (playable(config.suggestGameType)) {
        first = config.suggestGameType;
        second = config.getLastType();
        if (first == second) second = config.getLastSecondType();
    }
    const std::vector<GameType> offer = MyLevelConfigData->getSupportGameTypeTb();
    std::size_t cursor = 0;
    const auto next = [&]() -> std::optional<GameType> {
        return cursor < offer.size() ? std::optional(offer[cursor++]) : std::nullopt;
    };
    // Unplayable choices are replaced from the offer through one shared cursor, so no entry is
    // taken twice. With last A, no playable second and an offer of A, B, the second becomes A, is
    // found equal, and is replaced by B. Once the offer runs out, the second stays empty.
    if (!playable(first)) first = next();
    if (!playable(second)) second = next();
    if (first == second) second = next();
    // Filling in from the offer can bring back the first one; a page never shows a rule set twice.
    while (second && second == first) second = next();
    const auto forced = Deployment::getInstance().ForceSuggestGameType;
    // Comes last, so a forced type wins over the suggestion and the history. The former first
    // moves to second and the former second is dropped; a forced type that was second just trades
    // places, so no duplicate arises.
    if (playable(forced) && forced != first) {
        second = first;
        first = forced;
    }
    std::vector<GameType> types;
    for (const auto& type : {first, second})
        if (type) types.push_back(*type);
    return types;
}

DrawingBase& LobbyPages::placeSlot(DrawingBase& container, const Slot& slot) {
    const Size size = container.getSize();
    auto& node = container.add<DrawingEmpty>();
    node.setPos(size.width * slot.x, size.height * slot.y);
    node.setLevel(slot.level);
    return node;
}

Button& LobbyPages::addScaledButton(DrawingBase& node, const std::string& file, float scale) {
    auto& button = node.add<Button>(file);
    // The size is read once, before scaling, and the lines below start from it. A 400 by 200
    // picture at 0.8 becomes 320 by 160 and is placed at -160, -80.
    const Size size = button.getSize();
    button.setSize(size.width * scale, size.height * scale);
    // The node is a point: the button is centred on it.
    button.setPos(-size.width * scale / 2, -size.height * scale / 2);
    return button;
}

Button& LobbyPages::createMahjongBtn(DrawingBase& node, GameType type, float scale) {
    auto& button = addScaledButton(node, gameButtonFile(type), scale);
    button.setName(std::string(GameTagImageTb(type)));
    button.setOnClick(whileAlive(m_own, [this, type] { onShowThirdPage(type); }));
    return button;
}

void LobbyPages::playEntrance(DrawingBase& drawing, Millis slideDelay, Millis fadeDelay) {
    // Slide and fade sit in different slots so they run side by side, each with its own delay; the
    // drawing comes in from 150 to the right and ends at its own position.
    drawing.addPropTranslate(kSlideSlot, {kSlideFrom, 0}, {}, {kSlideTime, Ease::BackOut, slideDelay});
    drawing.addPropTransparency(kFadeSlot, 0, 1, {kFadeTime, Ease::Linear, fadeDelay});
}

void LobbyPages::createFirstPage(DrawingBase& container) {
    // Slots 0 and 1 take the rule sets, 2 to 4 the fixed buttons. homeGameTypes gives at most two,
    // so the loop below never reaches a fixed button's slot.
    static constexpr Slot kSlots[] = {{0.23f, 0.32f, 0.8f, 2},
                                      {0.23f, 0.75f, 0.8f, 3},
                                      {0.71f, 0.32f, 0.8f, 1},
                                      {0.46f, 0.53f, 0.65f, 4},
                                      {0.71f, 0.75f, 0.65f, 5}};
    const std::vector<GameType> types = homeGameTypes();
    for (std::size_t i = 0; i < types.size(); ++i) {
        auto& button = createMahjongBtn(placeSlot(container, kSlots[i]), types[i], kSlots[i].scale);
        const Millis delay = 200ms + 100ms * static_cast<int>(i);
        playEntrance(button, delay, delay);
    }
    // The count pushes back the fixed buttons' entrances. With two rule sets these slide at 200
    // and 300ms, more-games at 200, create-room at 400 and enter-room at 600.
    const int n = static_cast<int>(types.size());
    const auto bindFriendFlag = [](DrawingBase& slot) {
        // The flag hides the whole slot while the entrance animates the button inside it, so
        // neither overrides the other.
        ShieldData::getInstance().friendFlag.bindNow(slot, [&slot](bool shielded) { slot.setVisible(!shielded); });
    };

    auto& create = placeSlot(container, kSlots[2]);
    create.setName("slot_create_room");
    auto& createBtn = addScaledButton(create, "lobby/btnCreateRoom.png", kSlots[2].scale);
    createBtn.setName("btn_create_room");
    createBtn.add<Image>("animation/cointime/star.png").align(kAlignCenter, 83, -83);
    createBtn.setOnClick([] { app->enter2Scene<FriendRoomDoor>(true, {}, WindowStyle::NORMAL); });
    playEntrance(createBtn, 200ms + 100ms * n, 400ms + 100ms * n);
    bindFriendFlag(create);

    auto& more = placeSlot(container, kSlots[3]);
    auto& glow = more.add<Image>("lobby/more_game_bg.png");
    glow.setPos(-glow.getSize().width / 2 - 5, -glow.getSize().height / 2 - 9);
    auto& moreBtn = addScaledButton(more, "lobby/more_game_btn.png", kSlots[3].scale);
    moreBtn.setName("btn_more_game");
    moreBtn.setOnClick(whileAlive(m_own, [this] { onShowSecondPage(); }));
    // Here the slot itself is animated, so the glow and the button move together.
    playEntrance(more, 100ms * n, 200ms + 100ms * n);

    auto& enter = placeSlot(container, kSlots[4]);
    enter.setName("slot_enter_room");
    auto& enterBtn = addScaledButton(enter, "lobby/btnEnterRoom.png", kSlots[4].scale);
    enterBtn.setName("btn_enter_room");
    enterBtn.setOnClick([] { app->enter2Scene<EnterFriendRoomDoor>(true, {}, WindowStyle::NORMAL); });
    playEntrance(enterBtn, 400ms + 100ms * n, 600ms + 100ms * n);
    bindFriendFlag(enter);
}

void LobbyPages::createSecondPage(DrawingBase& container) {
    // Places in fortieths of the width and quarters of the height: the third entry, 12 and 2, lies
    // at 0.3 and 0.5. Both arrays need the same length because the loop checks only kX, and offers
    // past the eighth get no button.
    static constexpr float kX[] = {5, 5, 12, 19, 19, 26, 33, 33};
    static constexpr float kY[] = {1, 3, 2, 1, 3, 2, 1, 3};
    const std::vector<GameType> offer = MyLevelConfigData->getSupportGameTypeTb();
    for (std::size_t i = 0; i < offer.size() && i < std::size(kX); ++i) {
        auto& button =
            createMahjongBtn(placeSlot(container, {kX[i] / 40, kY[i] / 4, 0.8f, container.getLevel()}), offer[i], 0.8f);
        const Millis delay = 200ms + 100ms * static_cast<int>(i);
        playEntrance(button, delay, delay);
    }
}

void LobbyPages::createThirdPage(DrawingBase& container, GameType type) {
    // The request is sent but not waited for; the view is built at once.
    if (!MyLevelConfigData->init.get()) GameSocketMgr->sendMsg(WebCommand::ROOM_CONFIG_PHP_REQUEST);
    auto& view = container.add<LobbyMidView>(type);
    view.align(kAlignLeft, 0, -20);
    playEntrance(view, 200ms, 200ms);
    m_levelView = view;
    m_levelType = type;
}

// The switch

void LobbyPages::showCurrentPage(LobbyPage page) {
    GameConfig& config = GameConfig::getInstance();
    const LobbyPage last = config.lastPage;
    // True when exactly one of the two pages is home. Home to RoomLevels moves the bars out and
    // RoomLevels to Home brings them back; MoreGames to RoomLevels, or the same page again, sets
    // them without motion.
    const bool animate = last == LobbyPage::Home ? page != LobbyPage::Home : page == LobbyPage::Home;
    if (page != last) {
        m_prePage = last;
        config.lastPage = page;
    }
    for (auto& [kind, container] : m_containers)
        if (container) container->setVisible(kind == page);
    // Kept apart from the loop above, because clearPage erases from the map that the loop walks.
    for (const LobbyPage cleared : {LobbyPage::Home, LobbyPage::RoomLevels})
        if (cleared != page) clearPage(cleared);

    if (!animate) {
        const bool home = page == LobbyPage::Home;
        m_backBtn->setVisible(!home);
        m_headBtn->setVisible(home);
        m_bottom->setVisible(home);
        m_bottom->setPickable(home);
        return;
    }
    if (page == LobbyPage::Home)
        showHomeBars();
    else
        hideHomeBars();
}

void LobbyPages::showHomeBars() {
    stopMotion(*m_bottom);
    m_bottom->show().setPickable(true);
    for (const Handle<Button>& button : m_bottomButtons)
        if (button) button->hide();
    m_bottom->addPropTransparency(kFadeSlot, 0, 1, {200ms});
    m_bottom->addPropTranslate(kSlideSlot, {0, kBarDrop}, {}, {200ms, Ease::BackOut})
        .setEvent(whileAlive(m_own, [this] {
            // An empty handle is skipped but keeps its place in the timing: each button starts
            // 60ms after the one before, so the fifth waits 240ms, and its tag 30ms more.
            for (std::size_t i = 0; i < m_bottomButtons.size(); ++i) {
                Button* button = m_bottomButtons[i].get();
                if (!button) continue;
                stopMotion(*button);
                button->show();
                const Millis delay = 60ms * static_cast<int>(i);
                button->addPropScale(kSlideSlot, {0.8f, 0.6f}, {1, 1}, {300ms, Ease::BackOut, delay}, Pivot(100, 80));
                button->addPropTransparency(kFadeSlot, 0, 1, {100ms, Ease::Linear, delay});
                if (auto* tag = button->getChildByName("icon_tag")) {
                    stopMotion(*tag);
                    tag->addPropTranslate(kSlideSlot, {30, 0}, {}, {100ms, Ease::Linear, delay + 30ms});
                    tag->addPropTransparency(kFadeSlot, 0, 1, {100ms, Ease::Linear, delay + 30ms});
                }
            }
        }));
    swapButtons(*m_backBtn, *m_headBtn);
}

void LobbyPages::hideHomeBars() {
    // The bar is not hidden at the end: props alone leave it transparent and 100 lower, and
    // showHomeBars removes them.
    stopMotion(*m_bottom);
    m_bottom->show();
    // Moved away and transparent, the bar would still take the taps meant for the page above it.
    m_bottom->setPickable(false);
    m_bottom->addPropTransparency(kFadeSlot, 1, 0, {300ms});
    m_bottom->addPropTranslate(kSlideSlot, {}, {0, kBarDrop}, {300ms, Ease::BackIn});
    swapButtons(*m_headBtn, *m_backBtn);
}

void LobbyPages::placeMarquee(LobbyPage page) {
    if (page == LobbyPage::RoomLevels && m_levelView) {
        // Over the level page, below its title, and inside its rim.
        // Where it comes to rest: it still slides in now.
        const Vec2 corner = m_levelView->getParent()->getAbsolutePos() + m_levelView->getUnalignPos();
        // Twice the rim comes off the view's width: in a view 1000 wide the band gets at most 940
        // and then starts 30 from the left edge. A narrower band is centred.
        const float width = std::min(AnnounceAnim::kBandWidth, m_levelView->getSize().width - 2 * kPanelRim);
        const float x = corner.x + (m_levelView->getSize().width - width) / 2;
        AnnounceAnim::getInstance().play(AnnounceScene::LevelChoice, Vec2{x, corner.y + 80}, width);
    } else
        AnnounceAnim::getInstance().play(AnnounceScene::Lobby);
}

// The hostess

void LobbyPages::playGirlAnim(GameType type, LobbyPage page) {
    DrawingBase& holder = *m_holder;
    const float target = page == LobbyPage::Home ? kHolderHomeX : kHolderOtherX;
    // The offset of a slide still running is counted in, and must be read before the prop is
    // removed, so the holder turns round from where it is seen. Called back home at 70 with an
    // offset of -30, it stands at 40 and moves 30 right.
    const float now = holder.getPos().x + holder.look().offset.x;
    holder.removeProp(kSlideSlot);
    if (now != target) {
        holder.setX(now);
        holder.addPropTranslate(kSlideSlot, {}, {target - now, 0}, {200ms, Ease::Linear, 50ms})
            .setEvent([&holder, target] {
                holder.removeProp(kSlideSlot);
                holder.setX(target);
            });
    }
    // Page changes for the same rule set only move the holder; the hostess does not enter again.
    if (m_girlAnimType == type) return;
    m_girlAnimType = type;
    payEntranceAnim(type);
}

void LobbyPages::payEntranceAnim(GameType type) {
    // A pending change is dropped, so quick changes within 50ms bring only the last hostess.
    m_hostessChange.destroy();
    m_hostessChange = runAfter(m_own, kHostessDelay, [this, type] { releaseEntranceAnim(type); });
}

void LobbyPages::releaseEntranceAnim(GameType type) {
    if (m_holder) Hostesses::getInstance().switchTo(type, *m_holder);
}

void LobbyPages::releaseHostesses() {
    // The timer goes first, or it could bring a hostess in after all were released.
    m_hostessChange.destroy();
    Hostesses::getInstance().releaseAll();
}

} // namespace mj
