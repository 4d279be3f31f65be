#include "screens/guide/guide_popu.h"

#include "app/app.h"
#include "engine/event_dispatcher.h"
#include "model/game_types.h"
#include "model/settings/deployment.h"
#include "model/settings/game_config.h"
#include "model/settings/guide_config.h"
#include "model/sound/game_sound.h"
#include "screens/common/hostess/hostess.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_config.h"

namespace mj {
namespace {

/// The carousel's ring, in its cyclic order: each rule set's row at its place.
std::array<const RuleSetRow*, GuidePopu::kCount> ring() {
    std::array<const RuleSetRow*, GuidePopu::kCount> ring{};
    for (const RuleSetRow& row : ruleSetRows()) ring.at(static_cast<std::size_t>(row.guidePlace)) = &row;
    return ring;
}

/// The point of a circle's view that its figure grows about: within the figure that stands on it.
const Pivot kScalePivot{160, -120};
/// The bubble's lower right corner, where its tail points.
const Pivot kBubblePivot{350, 100};

std::optional<GameType> forcedType() {
    return Deployment::getInstance().ForceSuggestGameType;
}

const GuidePopu::Slot& slotValues(int slot) {
    return GuidePopu::kSlots.at(static_cast<std::size_t>(slot - 1));
}

} // namespace

// No close button: Back and a tap beside the carousel close it, and so does the table that it leads to.
const bool kGuideRow = windowRow<GuidePopu>(
    {.layout = "guidePopu", .zOrder = 100, .bgTouchHide = true, .backHide = true, .stateRemove = true},
    [] { return GuidePopuData{GameType::WHMJ}; });

void GuidePopu::fill(const GuidePopuData& data) {
    build(data.gameType);
}

void GuidePopu::build(std::optional<GameType> start) {
    DrawingBase& panel = find("img_bg");
    // The carousel keeps its taps; beside it they reach the shade, which closes the chooser.
    panel.setEventTouch([] {});
    panel.find("close_btn").hide();
    const std::optional<GameType> forced = forcedType();
    const GameType wanted = forced.value_or(start.value_or(kFirstGameType));
    // A rule set that the carousel does not hold starts it where a new player starts.
    const int startPos = ruleSetRow(isKnown(wanted) ? wanted : kFirstGameType).guidePlace;

    const auto rows = ring();
    for (int i = 0; i < kCount; ++i) {
        const RuleSetRow& entry = *rows.at(static_cast<std::size_t>((startPos - 2 + i + kCount) % kCount));
        auto& circle = panel.find(entry.guideCircle);
        auto& girl = *circle.tryFind<DrawingBase>(entry.guideFigure);
        // The rule set's hostess stands there, as still as the carousel lets her; one without keeps her picture.
        if (girl.getChildByName("hostess") == nullptr) addHostessFigure(girl, entry.type);
        const auto at = static_cast<std::size_t>(i);
        m_circles.at(at) = circle;
        m_girls.at(at) = girl;
        m_questions.at(at) = entry.guideQuestion;
        m_types.at(at) = entry.type;
    }

    // Over the carousel, whose views take levels up to the front one's.
    for (const std::string_view over : {"qipao", "arrow_left", "arrow_right", "close_btn", "quick_start_btn"})
        panel.find(over).setLevel(kOverLevel);

    auto& bg = find("bg");
    if (forced) {
        panel.find("arrow_left").hide();
        panel.find("arrow_right").hide();
        const GameType type = *forced;
        bg.setEventTouch([this, type](const Touch& touch) {
            if (touch.action == kFingerUp) requestEnterRoom(type, true);
        });
    } else {
        for (const Handle<DrawingBase>& girl : m_girls)
            girl->setEventTouch([this](const Touch& touch) { onTouch(touch); });
        panel.find<Button>("arrow_left").setOnClick([this] { onLeftArrowClick(); });
        panel.find<Button>("arrow_right").setOnClick([this] { onRightArrowClick(); });
    }
    panel.find<Button>("quick_start_btn").setOnClick([this] { enterLastType(); });

    m_selected = kFrontSlot;
    m_moving = false;
    for (int index = 1; index <= kCount; ++index) {
        DrawingBase& view = *m_circles.at(static_cast<std::size_t>(index - 1));
        const int slot = slotOf(index, m_selected);
        placeAt(view, slot);
        if (forced && index != m_selected) view.hide();
    }
    m_bubble = panel.find("qipao");
    popBubble();
}

void GuidePopu::placeAt(DrawingBase& view, int slot) {
    const Slot& values = slotValues(slot);
    view.setX(values.x);
    view.removeProp(kScaleSlot);
    view.addPropScaleSolid(kScaleSlot, values.scale, values.scale, kScalePivot);
    view.removeProp(kFadeSlot);
    view.addPropTransparency(kFadeSlot, values.opacity, values.opacity, {1ms});
    // The back of the carousel keeps the layout's level until its first move.
    if (slot != 7) view.setLevel(values.level);
}

void GuidePopu::popBubble() {
    m_bubble->show();
    m_bubble->removeProp(kBubbleSlot);
    m_bubble->addPropScale(kBubbleSlot, 0.2F, 1.0F, {kBubbleTime, Ease::BackOut}, kBubblePivot);
    playSelectEffect(selectedType());
    m_bubble->find<Text>("tip_text").setText(std::string(m_questions.at(static_cast<std::size_t>(m_selected - 1))));
}

void GuidePopu::onLeftArrowClick() {
    onSelectGirl(m_selected == 1 ? kCount : m_selected - 1);
}

void GuidePopu::onRightArrowClick() {
    onSelectGirl(m_selected == kCount ? 1 : m_selected + 1);
}

void GuidePopu::onTouch(const Touch& touch) {
    if (touch.action == kFingerDown) {
        m_touchX = touch.pos.x;
        m_touched.reset();
        for (int index = 1; index <= kCount; ++index)
            if (touch.first == m_girls.at(static_cast<std::size_t>(index - 1))) m_touched = index;
        if (kEffectPlayer) kEffectPlayer->play(Effects::AudioButtonClick);
    } else if (touch.action == kFingerUp) {
        // Any sideways movement at all turns the carousel.
        if (touch.pos.x > m_touchX) {
            onLeftArrowClick();
        } else if (touch.pos.x < m_touchX) {
            onRightArrowClick();
        } else if (m_touched) {
            onSelectGirl(*m_touched);
        }
    }
}

void GuidePopu::onSelectGirl(int index) {
    if (m_moving) return;
    if (index == m_selected) return enterLastType();
    m_bubble->hide();
    m_moving = true;
    for (int each = 1; each <= kCount; ++each) {
        DrawingBase& view = *m_circles.at(static_cast<std::size_t>(each - 1));
        const Slot& from = slotValues(slotOf(each, m_selected));
        const Slot& to = slotValues(slotOf(each, index));
        view.setLevel(each == index ? slotValues(kFrontSlot).level : to.level);
        view.setX(to.x);
        view.removeProp(kMoveSlot);
        view.addPropTranslate(kMoveSlot, {from.x - to.x, 0}, {0, 0}, {kMoveTime}).setEvent([this, index] {
            onSelectEnd(index);
        });
        view.removeProp(kScaleSlot);
        view.addPropScale(kScaleSlot, from.scale, to.scale, {kMoveTime}, kScalePivot);
        view.removeProp(kFadeSlot);
        view.addPropTransparency(kFadeSlot, from.opacity, to.opacity, {kMoveTime});
    }
}

void GuidePopu::onSelectEnd(int index) {
    // Every view reports the end of its glide; the first one does the work.
    if (!m_moving) return;
    m_moving = false;
    if (index != m_selected) {
        m_selected = index;
        const GameType type = selectedType();
        GameConfig& config = GameConfig::getInstance();
        if (config.getLastType() != type) {
            config.setLastType(type);
            config.save();
        }
        popBubble();
    }
}

void GuidePopu::playSelectEffect(GameType type) {
    const std::string_view sound = ruleSetRow(type).welcomeSound;
    if (!sound.empty() && kEffectPlayer) kEffectPlayer->play(sound);
}

void GuidePopu::requestEnterRoom(GameType type, bool quickStart) {
    if (app) app->rooms.requestEnterRoom(type, quickStart);
}

void GuidePopu::enterLastType() {
    requestEnterRoom(GameConfig::getInstance().getLastType(), true);
}

void GuidePopu::teardown() {
    GuideConfig& guide = GuideConfig::getInstance();
    if (guide.guidePopued == 0) {
        guide.guidePopued = 1;
        guide.save();
    }
    Popup::teardown();
}

} // namespace mj
