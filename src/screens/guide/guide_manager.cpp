/*
 * Decides whether a table event deserves a tip, counts it in the saved GuideConfig, and slides the
 * tip's card in. The plain events go through event(), while kong offers take their own path in
 * onOperateGuide, because one offer may match two tips. Both paths start with checkBaseParam,
 * raise and save the counter, and then call showGuideInfo, which itself checks no limit. One tip
 * shows at a time: showGuideInfo begins with stop(), which also serves the timer, the touch and
 * the copied button.
 */
#include "screens/guide/guide_manager.h"

#include "app/popup_doors.h"
#include "engine/res_image.h"
#include "model/settings/guide_config.h"
#include "model/table/room_config.h"
#include "ui/layers/scene_loader.h"
#include "ui/widgets/image.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

#include <algorithm>

namespace mj {
namespace {

constexpr float kTextMargin = 20;
/// The margin of the text on the left-side background, whose rim is on the right.
constexpr float kLeftTextMargin = 48;
// The x here equals kLeftTextMargin, so the text and the row under it line up; change them
// together.
constexpr Vec2 kLeftTextPos{48, 15};
constexpr float kButtonRise = 4;
constexpr float kButtonScale = 0.5F;
/// The card of a tip from the right, which the layout shows, and of one from the left.
constexpr std::string_view kTipBackground = "new_guide/guide_tip_bg.png";
constexpr std::string_view kLeftTipBackground = "new_guide/guide_tip_bg_left.png";

bool isAnGangOperate(OpValue offer) {
    // An offer is a set of bits and may hold several operations at once, hence the mask instead of
    // a comparison.
    return (offer & kOpeAnGang) != 0;
}

/// A kong on a discard, or one added to a pung.
bool isPengGangOperate(OpValue offer) {
    return (offer & (kOpePengGang | kOpeBuGang)) != 0;
}

} // namespace

GuideManager::GuideManager() {
    setName("guideManager");
    setLevel(kLevel);
    // showGuideInfo takes this node's width as the screen's width, so the slide depends on the
    // node filling its parent.
    setFillParent(true, true);
    addToRoot();
    // The room's count of tiles left says when the wall is down to the drawn-hand tip.
    if (G_RoomCfg) G_RoomCfg->onHuangFanGuide.connect(m_roomSignals, [this] { onHuangFanGuide(); });
}

std::optional<GuideManager::Checked> GuideManager::checkBaseParam(const GuideParams& params) const {
    // This switch turns off each tip, and also empties picturesDue.
    if (GuideConfig::getInstance().isFinish == 1) return std::nullopt;
    // A value given by the caller wins over the room's; with neither, the default GameType and
    // play type 0 are used.
    const GameType gameType = params.gameType.value_or(G_RoomCfg ? G_RoomCfg->gameType.get() : GameType{});
    const int playType = params.playType.value_or(G_RoomCfg ? G_RoomCfg->playType.get() : 0);
    const GuideTipSet* tips = guideTipsFor(gameType);
    if (!tips) return std::nullopt;
    // Checked refers to the tip set and does not copy it.
    return Checked{gameType, playType, *tips};
}

bool GuideManager::event(const GuideParams& params, GuideEvent entry) {
    const std::optional<Checked> checked = checkBaseParam(params);
    if (!checked) return false;
    // Only a rule set that has a tip for the event counts it.
    const auto found = checked->tips.tips.find(entry);
    if (found == checked->tips.tips.end()) return false;
    const GuideTip& tip = found->second;
    GuideConfig& guide = GuideConfig::getInstance();
    // With a limit of 2 the tip shows at counts 0 and 1, and the second showing raises the count
    // to 2, which ends it. The count belongs to tip.counter, so tips that name the same counter
    // use up one allowance.
    if (guide.count(tip.counter) >= tip.limit) return false;
    // The showing is counted and saved before the card appears, so a tip that is closed early
    // still counts.
    guide.raise(tip.counter);
    guide.save();
    showGuideInfo(params, tip, checked->tips.GirlFile);
    return true;
}

bool GuideManager::onFirstOutCardGuide(const GuideParams& params) {
    return event(params, GuideEvent::FirstOutCard);
}

bool GuideManager::onLeZiGuide(const GuideParams& params) {
    return event(params, GuideEvent::FirstLeZi);
}

bool GuideManager::onNotChiGuide(const GuideParams& params) {
    return event(params, GuideEvent::FirstNotChi);
}

bool GuideManager::onBuyHorseGuide(const GuideParams& params) {
    return event(params, GuideEvent::FirstBuyHorse);
}

bool GuideManager::onChengBaoGuide(const GuideParams& params) {
    return event(params, GuideEvent::FirstChengBao);
}

bool GuideManager::onKaiBaoGuide(const GuideParams& params) {
    return event(params, GuideEvent::FirstKaiBao);
}

bool GuideManager::onHuangFanGuide(const GuideParams& params) {
    return event(params, GuideEvent::FirstHuangFan);
}

bool GuideManager::onJieSuanGuide(const GuideParams& params) {
    return event(params, GuideEvent::FirstJieSuan);
}

bool GuideManager::onChooseLaiziGuide(const GuideParams& params) {
    return event(params, GuideEvent::FirstChooseLaizi);
}

bool GuideManager::onOutLaiziGuide(const GuideParams& params) {
    return event(params, GuideEvent::FirstOutLaizi);
}

bool GuideManager::onOutZhongGuide(const GuideParams& params) {
    return event(params, GuideEvent::FirstOutZhong);
}

bool GuideManager::onTwoLaiziGuide(const GuideParams& params) {
    return event(params, GuideEvent::FirstTwoLaizi);
}

bool GuideManager::onHaveZhongGuide(const GuideParams& params) {
    return event(params, GuideEvent::FirstHaveZhong);
}

bool GuideManager::onKaiKouGuide(const GuideParams& params) {
    return event(params, GuideEvent::FirstKaiKou);
}

bool GuideManager::onKaiJuGuide(const GuideParams& params) {
    return event(params, GuideEvent::FirstKaiJu);
}

OpPriority GuideManager::onOperateGuide(const GuideParams& params) {
    const std::optional<Checked> checked = checkBaseParam(params);
    if (!checked || !checked->tips.kongs) return kPriorityNone;
    const GuideKongs& kongs = *checked->tips.kongs;
    // Kong tips may be tied to one play type; where none is named, they suit any.
    if (kongs.playType && *kongs.playType != checked->playType) return kPriorityNone;
    GuideConfig& guide = GuideConfig::getInstance();
    // Finds a tip that is still below its limit. It counts nothing, so a tip may be looked up
    // without being used up.
    const auto tipOf = [&](GuideEvent entry) -> const GuideTip* {
        const auto found = checked->tips.tips.find(entry);
        if (found == checked->tips.tips.end() || guide.count(found->second.counter) >= found->second.limit)
            return nullptr;
        return &found->second;
    };

    // The concealed kong comes first. If its tip is used up or absent, an offer that also holds an
    // exposed kong can still show that tip, but one offer never shows or counts both.
    const GuideTip* chosen = isAnGangOperate(params.opValue) ? tipOf(kongs.concealed) : nullptr;
    if (!chosen && isPengGangOperate(params.opValue)) chosen = tipOf(kongs.exposed);
    if (!chosen) return kPriorityNone;
    guide.raise(chosen->counter);
    guide.save();
    showGuideInfo(params, *chosen, checked->tips.GirlFile);
    return kPriorityGang;
}

void GuideManager::showGuideInfo(const GuideParams& params, const GuideTip& tip, std::string_view /*girlFile*/) {
    // The old tip goes before the handles are overwritten, or its layout and timer would outlive
    // the means to end them.
    stop();
    DrawingBase& layout = SceneLoader::load(*this, "newGuide");
    m_layout = layout;
    DrawingBase& view = layout.find("view");
    m_tipView = view.find("tip_view");
    for (const char* hidden : {"guide_bg", "arrow", "girl"}) view.find(hidden).hide();
    (void)view.find("girl_view");
    auto& background = view.find<Image>("tip_bg");
    auto& text = view.find<Text>("tip_text");
    // The card and the text on it share this callback, and the tip ends as the finger goes down,
    // without waiting for the lift.
    const TouchCallback end = [this](const Touch& touch) {
        if (touch.action == kFingerDown) stop();
    };
    background.setEventTouch(end);
    text.setEventTouch(end);
    m_tipBgSize = background.getSize();
    if (!m_textPos) m_textPos = text.getPos();
    const bool fromLeft = tip.direction == 1;
    if (fromLeft) {
        background.setFile(std::string(kLeftTipBackground));
        text.setPos(kLeftTextPos);
    }

    initObjAndEventCallback(params);

    if (!m_textWidth) m_textWidth = text.getSize().width;
    text.setText(std::string(tip.tip), *m_textWidth, 0);
    m_textWidth = text.getSize().width;
    m_textHeight = text.getSize().height;

    // The fan button wins when a tip names both. The row needs its left text and a button; without
    // either, the right text is left out too.
    const std::optional<std::string_view> button = tip.guideBtnFan ? tip.guideBtnFan : tip.guideBtnHelp;
    if (tip.tipleft && button) {
        auto& left = view.find<Text>("tip_left");
        // The row starts where the text ends, so the text must be set and measured first.
        const Vec2 leftPos{tip.direction ? kLeftTextMargin : kTextMargin, text.getPos().y + m_textHeight};
        left.setText(std::string(*tip.tipleft));
        left.setPos(leftPos);
        auto& help = background.add<Button>(std::string(*button));
        help.setName("guide_btn");
        help.setSize(help.getSize().width * kButtonScale, help.getSize().height * kButtonScale);
        const Vec2 buttonPos{leftPos.x + left.getSize().width, leftPos.y - kButtonRise};
        help.setPos(buttonPos);
        const bool fans = tip.guideBtnFan.has_value();
        const GameType gameType = params.gameType.value_or(G_RoomCfg ? G_RoomCfg->gameType.get() : GameType{});
        // The help popups take the lobby's data, here with the table's rule set.
        help.setOnClick([fans, gameType] {
            WindowManager& windows = WindowManager::getInstance();
            if (fans)
                windows.open<FanHelpDoor>({gameType, std::nullopt});
            else
                windows.open<HelpDoor>({gameType, std::nullopt});
        });
        if (tip.tipright) {
            auto& right = view.find<Text>("tip_right");
            right.setText(std::string(*tip.tipright));
            right.setPos(buttonPos.x + help.getSize().width, leftPos.y);
        }
    }

    // In from the screen's edge, a little too far, and back, so that the card ends on the left edge, or on the right
    // short of the right seat's tiles and the table's chat button, which stand at that edge in the lane's height.
    DrawingBase& sliding = *m_tipView;
    const float screen = getSize().width;
    // On a narrow screen a tip from the right is drawn smaller, to keep to the lane between the player's large
    // discard, right of the screen's middle, and the chat button.
    const float lane = screen / 2 - kRightClear - kMiddleClear;
    // On a screen 1280 wide the lane is 640 - 190 - 60 = 390, so a card 520 wide is drawn at 0.75.
    // A card from the left keeps its size.
    const float scale = fromLeft ? 1.0F : std::min(1.0F, lane / m_tipBgSize.width);
    // The pivot lies on the card's left edge, so shrinking does not move that edge and the sums
    // below can use the scaled width.
    if (scale < 1) sliding.addPropScaleSolid(kFitSlot, scale, scale, Pivot(0, m_tipBgSize.height / 2));
    const float width = m_tipBgSize.width * scale;
    const float start = fromLeft ? -width : screen;
    const float sign = fromLeft ? 1.0F : -1.0F;
    // In the same example the card starts at 1280 and travels 390 + 190 = 580. The slide carries
    // it 610, to 670, and the way back returns 30, to 700, so it covers 700 to 1090. From the
    // left, a card 520 wide goes from -520 to 30 and settles at 0.
    const float travel = fromLeft ? width : width + kRightClear;
    sliding.setPos(start, tip.pos.y);
    sliding.addPropTranslate(kSlideSlot, {0, 0}, {sign * (travel + kOvershoot), 0}, {kSlideTime, Ease::SinOut});
    // The two movements add up, and this one waits for the slide to finish; the card rests after
    // 400 ms.
    sliding.addPropTranslate(kBackSlot, {0, 0}, {-sign * kOvershoot, 0}, {.duration = kBackTime, .delay = kSlideTime});

    // A tip without a timeout stays until a touch or another call of stop().
    if (tip.timeout) m_timer = runAfter(layout, *tip.timeout, [this] { stop(); });
}

std::vector<std::string> GuideManager::picturesDue(GameType gameType) const {
    const std::optional<Checked> checked = checkBaseParam({.gameType = gameType});
    if (!checked) return {};
    const GuideConfig& guide = GuideConfig::getInstance();
    std::vector<std::string> pictures;
    const auto add = [&pictures](std::string_view picture) {
        // Several tips may share a picture; each is listed once, in the order first met.
        if (std::ranges::find(pictures, picture) == pictures.end()) pictures.emplace_back(picture);
    };
    for (const auto& [entry, tip] : checked->tips.tips) {
        if (guide.count(tip.counter) >= tip.limit) continue;
        // These choices mirror those in showGuideInfo. A change there must be made here too, or
        // the table reads ahead the wrong pictures.
        add(tip.direction == 1 ? kLeftTipBackground : kTipBackground);
        const std::optional<std::string_view> button = tip.guideBtnFan ? tip.guideBtnFan : tip.guideBtnHelp;
        if (tip.tipleft && button) add(*button);
    }
    return pictures;
}

void GuideManager::initObjAndEventCallback(const GuideParams& params) {
    // An earlier copy goes even when the new tip has no button to copy.
    if (m_copyBtn) m_copyBtn->destroy();
    if (!params.obj || !m_layout) return;
    Button& obj = *params.obj;
    // When the shown resource is not a ResImage, the copy is made without a file name.
    const auto* picture = dynamic_cast<const ResImage*>(obj.shownRes());
    auto& copy = m_layout->add<Button>(picture ? picture->getFile() : std::string());
    copy.setName("guide_copy_btn");
    copy.setSize(obj.getSize());
    // The copy is a child of the tip's layout but takes its place from the original's absolute
    // position, so it must be placed relative to the screen.
    copy.setScreenRelative(true);
    copy.setPos(obj.getAbsolutePos());
    m_copyBtn = copy;
    // The original may be destroyed while the tip shows, so it is held by a handle that is tested
    // at the click.
    const Handle<Button> original = obj;
    copy.setOnClick([this, original](const Touch& touch) {
        // The tip ends before the original's action runs; the other way round, a tip raised by
        // that action would be closed at once.
        stop();
        if (original && original->getEventCallback()) original->getEventCallback()(touch);
    });
}

void GuideManager::stop() {
    // Each handle is tested first, so this may be called when no tip shows.
    if (m_timer) m_timer->destroy();
    if (m_copyBtn) m_copyBtn->destroy();
    if (m_layout) m_layout->destroy();
}

} // namespace mj
