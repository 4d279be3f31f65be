/*
 * Plays animated hostesses from data tables, one table for each kind. A table gives either a film
 * or a layout with named parts, and motions and steps that name those parts; a motion's end can
 * run a further step, which adds motions in turn. `Hostesses` makes a hostess when her table is
 * first asked for and sees that the others leave when one enters. Each life goes from `play`
 * through the idle cycles to `dismiss` and `setDismiss`, after which `play` builds her anew.
 * `addHostessFigure` makes a still picture from the same tables without a `GrilEnterAnim`.
 */
#include "screens/common/hostess/hostess.h"

#include "anim/keyframe/atom_anim_manager.h"
#include "app/app.h"
#include "model/settings/game_config.h"
#include "ui/layers/scene_loader.h"
#include "ui/widgets/image.h"

#include <deque>

namespace mj {
namespace {

/// The nearest drawing named `name` below `parent`: its direct children first, then theirs, and so on.
DrawingBase* findBelow(const DrawingBase& parent, std::string_view name) {
    // The queue gives the order by depth. `parent` itself is never compared with the name, only
    // what hangs below it.
    std::deque<const DrawingBase*> waiting{&parent};
    while (!waiting.empty()) {
        const DrawingBase* next = waiting.front();
        waiting.pop_front();
        for (DrawingBase* child : next->getChildren()) {
            if (child->getName() == name) return child;
            waiting.push_back(child);
        }
    }
    return nullptr;
}

/// The part along `part`'s path from the layout's root `child`, if the layout has it.
DrawingBase* findPart(DrawingBase& child, const HostessTable& table, const HostessPart& part) {
    // Each name is looked up below the drawing found for the one before; an empty path yields the
    // layout's root itself.
    DrawingBase* found = &child;
    for (const std::string_view name : part.path) {
        found = table.searchesDeep ? findBelow(*found, name) : found->getChildByName(name);
        if (!found) break;
    }
    return found;
}

} // namespace

void GrilEnterAnim::play(DrawingBase& view) {
    // A hostess already standing stays as she is. One who is fading out is ended on the spot, so
    // that she can be built and enter again.
    if (!onDismiss()) {
        if (!m_fading) return;
        setDismiss();
    }
    if (!m_loaded || !m_root) build(view);
    // Must be cleared before any motion is added, since `part` finds nothing while she counts as
    // dismissed and `add` would skip them all.
    m_isDismiss = false;
    m_fading = false;
    if (swfAnim) {
        // Her film carries all her motion, from its first frame and without end; its timer belongs to it.
        swfAnim->play(1, false, 0);
        return;
    }
    // Every hostess's stage light comes up the same way: it grows, rises 10 units and brightens.
    for (const HostessMotion& motion : {
             HostessMotion{m_table.stage, 200, HostessMotion::Kind::Scale, 0.8F, 1, 200ms},
             HostessMotion{m_table.stage, 201, HostessMotion::Kind::MoveY, 0, -10, 200ms},
             HostessMotion{m_table.stage, 202, HostessMotion::Kind::Fade, 0.6F, 1, 200ms},
         })
        add(motion);
    for (const HostessMotion& motion : m_table.entrance) add(motion);
    if (m_timerGrilStop) m_timerGrilStop->destroy();
    // The timers belong to her drawing, so they end with it, whoever deletes it.
    m_timerGrilStop = runEvery(*m_root, m_table.cycle, [this] { idleCycle(); });
    // The first cycle starts now, together with the entrance, rather than after the timer's first
    // wait.
    idleCycle();
}

void GrilEnterAnim::build(DrawingBase& view) {
    if (m_root) m_root->destroy();
    // Handles from an earlier build would name drawings of the old root.
    m_parts.clear();
    Node& root = view.add<Node>();
    root.setName("hostess");
    root.setLevel(m_level);
    m_root = root;
    if (m_table.film) {
        buildFilm(root, *m_table.film);
        return;
    }
    DrawingBase& child = SceneLoader::load(root, m_table.layout);
    child.setAlign(kAlignLeft);
    for (const HostessPart& part : m_table.parts) {
        DrawingBase* found = findPart(child, m_table, part);
        // A part the layout lacks is left out, and later steps and motions that name it pass over
        // it.
        if (!found) continue;
        m_parts[part.field] = *found;
        if (part.tappable) found->setEventTouch([this](const Touch& touch) { onTap(touch); });
    }
    m_loaded = true;
}

void GrilEnterAnim::buildFilm(Node& root, const HostessFilm& film) {
    Image& light = root.add<Image>("animation/girlAnim/girl_light.png");
    light.setAlign(kAlignCenter);
    light.setPos(film.light.x, film.light.y);
    SwfPlayer& player = root.add<SwfPlayer>(SwfTables::get(std::string(film.table)));
    player.setName(std::string(film.table));
    player.setAlign(kAlignCenter);
    player.setPos(film.at.x, film.at.y);
    // Her root has no size of its own: the film's stage is where a tap finds her.
    player.setEventTouch([this](const Touch& touch) { onTap(touch); });
    swfAnim = player;
    m_parts[kLightPart] = light;
    m_parts[kFilmPart] = player;
    m_loaded = true;
}

// The common way to reach a part by name. It gives null for a dismissed hostess, for an unknown
// name and for a drawing that has gone, so callers must check the result.
DrawingBase* GrilEnterAnim::part(std::string_view field) const {
    if (onDismiss()) return nullptr;
    const auto found = m_parts.find(field);
    return found == m_parts.end() ? nullptr : found->second.get();
}

// Turns one table entry into a running property of its part. `slot` names the property on that
// drawing, which is how a step's `clear` can later remove it.
void GrilEnterAnim::add(const HostessMotion& motion) {
    DrawingBase* drawing = part(motion.part);
    if (!drawing) return;
    const Timing timing{
        .duration = motion.duration, .delay = motion.delay, .type = motion.loops ? kAnimLoop : kAnimNormal};
    const Pivot pivot(motion.pivot);
    PropHandle added;
    switch (motion.kind) {
    case HostessMotion::Kind::Rotate:
        added = drawing->addPropRotate(motion.slot, motion.from, motion.to, timing, pivot);
        break;
    case HostessMotion::Kind::Scale:
        added = drawing->addPropScale(motion.slot, motion.from, motion.to, timing, kCenterDrawing);
        break;
    case HostessMotion::Kind::Stretch:
        // Only the height changes; the width stays at scale 1.
        added = drawing->addPropScale(motion.slot, Vec2{1, motion.from}, Vec2{1, motion.to}, timing, pivot);
        break;
    case HostessMotion::Kind::MoveX:
        added = drawing->addPropTranslate(motion.slot, {motion.from, 0}, {motion.to, 0}, timing);
        break;
    case HostessMotion::Kind::MoveY:
        added = drawing->addPropTranslate(motion.slot, {0, motion.from}, {0, motion.to}, timing);
        break;
    case HostessMotion::Kind::Fade:
        added = drawing->addPropTransparency(motion.slot, motion.from, motion.to, timing);
        break;
    }
    // The motion belongs to the part, so its end never comes once the part has gone.
    if (added && motion.then >= 0) added.setEvent([this, step = motion.then] { run(stepAt(step)); });
}

const HostessStep& GrilEnterAnim::stepAt(int index) const {
    // An index outside the steps throws instead of reading past the end.
    return m_table.steps.at(static_cast<std::size_t>(index));
}

// The order matters: old properties go first so that the motions can use their slots again, and
// the motions come last so that they can move a part the step has just dropped in.
void GrilEnterAnim::run(const HostessStep& step) {
    for (const auto& [field, slots] : step.clear)
        if (DrawingBase* drawing = part(field))
            for (const int slot : slots) drawing->removeProp(slot);
    for (const std::string_view field : step.show)
        if (DrawingBase* drawing = part(field)) drawing->setVisible(true);
    for (const std::string_view field : step.hide)
        if (DrawingBase* drawing = part(field)) drawing->setVisible(false);
    for (const std::string_view field : step.remove) removePart(field);
    if (step.drop) {
        // A part still registered under this name is destroyed first, so repeated cycles do not
        // pile up pictures. If the carrier is missing, the name stays without a part.
        removePart(step.drop->field);
        if (DrawingBase* carrier = part(step.drop->carrier)) {
            DrawingBase& dropped = carrier->add<Image>(std::string(step.drop->picture));
            m_parts[step.drop->field] = dropped;
        }
    }
    for (const HostessMotion& motion : step.motions) add(motion);
}

void GrilEnterAnim::removePart(std::string_view field) {
    const auto found = m_parts.find(field);
    if (found == m_parts.end()) return;
    // The drawing may already have gone with its parent; the entry is erased either way.
    if (found->second) found->second->destroy();
    m_parts.erase(found);
}

// Lets her slide and fade out, with `setDismiss` at the end of the slide. Both timers stop first,
// so no idle step or head change starts while she leaves.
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
    // Tells `play` that she is leaving and may be cut short, though she does not count as
    // dismissed until the slide ends.
    m_fading = true;
    slide.setEvent([this] { setDismiss(); });
    m_root->addPropTransparency(kFadeSlot, 1, 0, {kFadeTime});
}

// Ends her at once, with no slide. It may be called more than once: the flag lets the root be
// destroyed a single time, and the rest just clears state so that the next `play` builds again.
void GrilEnterAnim::setDismiss() {
    if (animbufferly) animbufferly->release();
    // Not kept, so it ends its frame timer and takes itself away.
    if (swfAnim) swfAnim->stop();
    swfAnim = {};
    if (!m_isDismiss) {
        m_isDismiss = true;
        if (m_root) m_root->destroy();
    }
    m_fading = false;
    m_loaded = false;
    m_parts.clear();
}

// Starts one round: the idle step, the head ticks counted from zero and, if the table has one, the
// flight. What is left of the last round's ticks and flight is ended first, so rounds do not
// overlap.
void GrilEnterAnim::idleCycle() {
    run(m_table.idle);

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

// All three drawings or nothing: a face with a part missing is never switched halfway.
std::optional<std::array<DrawingBase*, 3>> GrilEnterAnim::face(const std::array<std::string_view, 3>& group) const {
    std::array<DrawingBase*, 3> parts{};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        parts.at(i) = part(group.at(i));
        if (!parts.at(i)) return std::nullopt;
    }
    return parts;
}

void GrilEnterAnim::headTick() {
    // With this setting, ticks that find the first face incomplete are not counted, so the head
    // changes wait until it is there.
    if (m_table.ticksNeedFace && !m_table.faces.empty() && !face(m_table.faces.front())) return;
    ++m_indexTimeCall;
    for (const HeadChange& change : m_table.headTicks) {
        // Both ends are included: a change from tick 3 to 5 applies on ticks 3, 4 and 5, and is
        // set again on each.
        if (m_indexTimeCall < change.firstTick || m_indexTimeCall > change.lastTick) continue;
        for (const auto& group : m_table.faces) {
            if (std::ranges::find(group, change.show) == group.end()) continue;
            const auto parts = face(group);
            if (!parts) continue;
            // Shows the wanted drawing and hides the other two of its group in the same pass.
            for (std::size_t i = 0; i < parts->size(); ++i) parts->at(i)->setVisible(group.at(i) == change.show);
        }
    }
}

void GrilEnterAnim::onTap(const Touch& touch) const {
    if (touch.action != kFingerUp || !touch.inside() || !app) return;
    // A table without a room type of its own leads to the type given by the game's settings.
    app->rooms.requestEnterRoom(m_table.tapType.value_or(GameConfig::getInstance().getLastType()), true);
}

namespace {

std::map<GameType, const HostessTable*>& hostessTables() {
    // Made on the first call, so a table can be registered at any time, even during static
    // initialization.
    static std::map<GameType, const HostessTable*> tables;
    return tables;
}

} // namespace

void registerHostess(GameType type, const HostessTable& table) {
    // Only the address is kept, so the table must outlive every use of it. Registering a type
    // again replaces its table.
    hostessTables().insert_or_assign(type, &table);
}

GrilEnterAnim* Hostesses::forType(GameType type) const {
    const auto table = hostessTables().find(type);
    if (table == hostessTables().end()) return nullptr;
    // Compared by table and not by type, so types that share a table share one hostess.
    for (const Entry& entry : m_entries)
        if (entry.table == table->second) return entry.hostess.get();
    return m_entries.emplace_back(table->second, std::make_unique<GrilEnterAnim>(*table->second)).hostess.get();
}

void Hostesses::switchTo(GameType type, DrawingBase& holder) {
    // A type without a table gives null here: the others still leave and nobody enters.
    GrilEnterAnim* next = forType(type);
    // Every other one that shows goes, also one that is still fading: a quick change leaves no two of them.
    for (const Entry& entry : m_entries)
        if (entry.hostess.get() != next && !entry.hostess->onDismiss()) entry.hostess->dismiss();
    if (next) next->play(holder);
}

bool addHostessFigure(DrawingBase& box, GameType type) {
    const auto entry = hostessTables().find(type);
    if (entry == hostessTables().end()) return false;
    const HostessTable& table = *entry->second;
    // Her feet on the stage, in her layout, and the height from them to the top of the tallest head.
    const Vec2 feet = table.film ? table.film->feet : Vec2{200, 630};
    constexpr float kHeight = 500;
    const Size size = box.getSize();
    // A box 250 high gives a scale of 0.5; from 500 upwards she keeps her full size.
    const float scale = std::min(1.0F, size.height / kHeight);
    Node& figure = box.add<Node>();
    figure.setName("hostess");
    // Puts her feet at the middle of the box, 8 units above its bottom. In a box of 400 by 250
    // with feet at (200, 630) the node goes to (100, -73), and -73 + 630 * 0.5 = 242.
    figure.setPos(size.width / 2 - feet.x * scale, size.height - 8 - feet.y * scale);
    figure.addPropScaleSolid(GrilEnterAnim::kFigureScaleSlot, scale, scale);
    if (table.film) {
        // Her first frame, applied once: the film is never played, so no timer runs.
        auto& film = figure.add<SwfPlayer>(SwfTables::get(std::string(table.film->table)));
        film.setName(std::string(table.film->table));
        film.setAlign(kAlignTopLeft);
        film.gotoAndStop(1);
        figure.setSize(film.getSize());
        figure.packDrawing(true);
        return true;
    }
    DrawingBase& child = SceneLoader::load(figure, table.layout);
    child.setAlign(kAlignTopLeft);
    child.setPos(0, 0);
    std::map<std::string_view, DrawingBase*> parts;
    for (const HostessPart& part : table.parts)
        if (DrawingBase* found = findPart(child, table, part)) parts[part.field] = found;
    // The still figure stands without her stage light.
    if (parts.contains(table.stage)) parts.at(table.stage)->hide();
    // Her rest pose: where her entrance ends.
    for (const HostessMotion& motion : table.entrance) {
        // A looping motion has no end to rest at, and a part the layout lacks cannot be posed.
        if (motion.loops || !parts.contains(motion.part)) continue;
        DrawingBase& part = *parts.at(motion.part);
        switch (motion.kind) {
        case HostessMotion::Kind::Rotate: part.addPropRotateSolid(motion.slot, motion.to, Pivot(motion.pivot)); break;
        case HostessMotion::Kind::Scale:
            part.addPropScaleSolid(motion.slot, motion.to, motion.to, kCenterDrawing);
            break;
        case HostessMotion::Kind::Stretch:
            part.addPropScaleSolid(motion.slot, 1, motion.to, Pivot(motion.pivot));
            break;
        case HostessMotion::Kind::MoveX: part.addPropTranslateSolid(motion.slot, motion.to, 0); break;
        case HostessMotion::Kind::MoveY: part.addPropTranslateSolid(motion.slot, 0, motion.to); break;
        case HostessMotion::Kind::Fade: break;
        }
    }
    // Awake.
    for (const auto& group : table.faces)
        for (std::size_t i = 0; i < group.size(); ++i)
            if (parts.contains(group.at(i))) parts.at(group.at(i))->setVisible(i + 1 == group.size());
    // One picture, so that a carousel that fades her does not show her parts through one another.
    figure.setSize(child.getSize());
    figure.packDrawing(true);
    return true;
}

// Ends everyone at once without a fade. The entries stay, so the same hostesses can be played
// again later.
void Hostesses::releaseAll() {
    for (const Entry& entry : m_entries)
        if (!entry.hostess->onDismiss()) entry.hostess->setDismiss();
}

} // namespace mj
