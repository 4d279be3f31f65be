#include "screens/common/hostess/hostess.h"

#include "anim/keyframe/atom_anim_manager.h"
#include "app/app.h"
#include "model/settings/game_config.h"
#include "ui/layers/scene_loader.h"

namespace mj {

void GrilEnterAnim::play(DrawingBase& view) {
    if (!onDismiss()) {
        if (!m_fading) return;
        setDismiss();
    }
    if (!m_loaded || !m_root) build(view);
    m_isDismiss = false;
    m_fading = false;
    for (const HostessMotion& motion : m_table.entrance) add(motion);
    if (m_timerGrilStop) m_timerGrilStop->destroy();
    // The timers belong to her drawing, so they end with it, whoever deletes it.
    m_timerGrilStop = runEvery(*m_root, m_table.cycle, [this] { idleCycle(); });
    idleCycle();
}

void GrilEnterAnim::build(DrawingBase& view) {
    if (m_root) m_root->destroy();
    m_parts.clear();
    Node& root = view.add<Node>();
    root.setName("hostess");
    root.setLevel(m_level);
    m_root = root;
    DrawingBase& child = SceneLoader::load(root, m_table.layout);
    child.setAlign(kAlignLeft);
    for (const HostessPart& part : m_table.parts) {
        DrawingBase* found = &child;
        for (const std::string_view name : part.path) {
            found = found->getChildByName(name);
            if (!found) break;
        }
        if (!found) continue;
        m_parts[part.field] = *found;
        if (part.tappable) found->setEventTouch([this](const Touch& touch) { onTap(touch); });
    }
    m_loaded = true;
}

DrawingBase* GrilEnterAnim::part(std::string_view field) const {
    if (onDismiss()) return nullptr;
    const auto found = m_parts.find(field);
    return found == m_parts.end() ? nullptr : found->second.get();
}

void GrilEnterAnim::add(const HostessMotion& motion) {
    DrawingBase* drawing = part(motion.part);
    if (!drawing) return;
    const Timing timing{.duration = motion.duration, .delay = motion.delay};
    switch (motion.kind) {
    case HostessMotion::Kind::Rotate:
        drawing->addPropRotate(motion.slot, motion.from, motion.to, timing, Pivot(motion.pivot));
        break;
    case HostessMotion::Kind::Scale:
        drawing->addPropScale(motion.slot, motion.from, motion.to, timing, kCenterDrawing);
        break;
    case HostessMotion::Kind::Rise:
        drawing->addPropTranslate(motion.slot, {0, -motion.from}, {0, -motion.to}, timing);
        break;
    case HostessMotion::Kind::Fade: drawing->addPropTransparency(motion.slot, motion.from, motion.to, timing); break;
    }
}

void GrilEnterAnim::dismiss() {
    if (!m_root) return;
    if (m_timerGrilStop) m_timerGrilStop->destroy();
    if (onTimeCallAnim) onTimeCallAnim->destroy();
    const PropHandle slide = m_root->addPropTranslate(kSlideSlot, {0, 0}, {kSlide, 0}, {kFadeTime});
    if (!slide) {
        // Already on her way out.
        setDismiss();
        return;
    }
    m_fading = true;
    slide.setEvent([this] { setDismiss(); });
    m_root->addPropTransparency(kFadeSlot, 1, 0, {kFadeTime});
}

void GrilEnterAnim::setDismiss() {
    if (animbufferly) animbufferly->release();
    if (!m_isDismiss) {
        m_isDismiss = true;
        if (m_root) m_root->destroy();
    }
    m_fading = false;
    m_loaded = false;
    m_parts.clear();
}

void GrilEnterAnim::idleCycle() {
    for (const auto& [field, slots] : m_table.idleSlots)
        if (DrawingBase* drawing = part(field))
            for (const int slot : slots) drawing->removeProp(slot);
    for (const HostessMotion& motion : m_table.idle) add(motion);

    if (onTimeCallAnim) onTimeCallAnim->destroy();
    m_indexTimeCall = 0;
    onTimeCallAnim = runEvery(*m_root, kHeadTick, [this] { headTick(); });

    if (!m_table.flight) return;
    if (animbufferly) animbufferly->release();
    DrawingBase* body = part(m_table.body);
    if (!body) return;
    const HostessFlight& flight = *m_table.flight;
    animbufferly = AtomAnimManager::getInstance().playAnim(
        flight.table,
        {.x = flight.at.x, .y = flight.at.y, .parent = body, .level = flight.level, .autoRelease = flight.autoRelease});
}

void GrilEnterAnim::headTick() {
    ++m_indexTimeCall;
    std::array<DrawingBase*, 3> heads{};
    for (std::size_t i = 0; i < heads.size(); ++i) {
        heads.at(i) = part(m_table.heads.at(i));
        if (!heads.at(i)) return;
    }
    for (const HeadChange& change : m_table.headTicks) {
        if (m_indexTimeCall < change.firstTick || m_indexTimeCall > change.lastTick) continue;
        for (std::size_t i = 0; i < heads.size(); ++i) heads.at(i)->setVisible(static_cast<int>(i) == change.head);
        return;
    }
}

void GrilEnterAnim::onTap(const Touch& touch) const {
    if (touch.action != kFingerUp || !touch.inside() || !app) return;
    app->rooms.requestEnterRoom(m_table.tapType.value_or(GameConfig::getInstance().getLastType()), true);
}

namespace {

std::map<GameType, const HostessTable*>& hostessTables() {
    static std::map<GameType, const HostessTable*> tables;
    return tables;
}

} // namespace

void registerHostess(GameType type, const HostessTable& table) {
    hostessTables().insert_or_assign(type, &table);
}

GrilEnterAnim* Hostesses::forType(GameType type) const {
    const auto table = hostessTables().find(type);
    if (table == hostessTables().end()) return nullptr;
    for (const Entry& entry : m_entries)
        if (entry.table == table->second) return entry.hostess.get();
    return m_entries.emplace_back(table->second, std::make_unique<GrilEnterAnim>(*table->second)).hostess.get();
}

void Hostesses::switchTo(GameType type, DrawingBase& holder) {
    GrilEnterAnim* next = forType(type);
    // Every other one that shows goes, also one that is still fading: a quick change leaves no two of them.
    for (const Entry& entry : m_entries)
        if (entry.hostess.get() != next && !entry.hostess->onDismiss()) entry.hostess->dismiss();
    if (next) next->play(holder);
}

void Hostesses::releaseAll() {
    for (const Entry& entry : m_entries)
        if (!entry.hostess->onDismiss()) entry.hostess->setDismiss();
}

} // namespace mj
