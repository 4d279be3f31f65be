// A hostess of the lobby: a jointed girl on a lit stage who sways in, then blinks and moves in a loop while she shows,
// and whose tap asks for a quick game. One class plays every hostess built from a skeleton layout, from her table.
#pragma once

#include "anim/keyframe/atom_anim_node.h"
#include "anim/vector/swf_player.h"
#include "base/global.h"
#include "screens/common/hostess/hostess_table.h"
#include "ui/widgets/node.h"

#include <map>
#include <memory>

namespace mj {

class GrilEnterAnim {
public:
    static constexpr int kLevel = 51;
    static constexpr int kSlideSlot = 200;
    static constexpr int kFadeSlot = 201;
    static constexpr Millis kFadeTime = 100ms;
    static constexpr float kSlide = -20;
    static constexpr Millis kHeadTick = 50ms;
    /// The slot that shrinks a still figure to its box.
    static constexpr int kFigureScaleSlot = 200;
    /// The stage light of a hostess who is a film, and the film, as `part` knows them.
    static constexpr std::string_view kLightPart = "light";
    static constexpr std::string_view kFilmPart = "film";

    explicit GrilEnterAnim(const HostessTable& table) : m_table(table) {}
    /// Her drawing, and with it every timer and touch that calls her, goes with her.
    ~GrilEnterAnim() { m_root.destroy(); }
    GrilEnterAnim(const GrilEnterAnim&) = delete;
    GrilEnterAnim& operator=(const GrilEnterAnim&) = delete;

    /// Builds her in `view` and starts her entrance and her idle cycle. Nothing while she shows; during her fade the
    /// fade ends at once and she enters anew, so that a quick return to her rule set still shows her.
    void play(DrawingBase& view);
    /// Stops her timers and lets her slide 20 units left while she fades out, then releases her. A second call
    /// during the fade releases her at once.
    void dismiss();
    /// Releases her at once: her drawing goes, and the next `play` builds her afresh.
    void setDismiss();
    /// True while she does not show. The lobby deleting her view counts too: her timers went with it.
    bool onDismiss() const { return m_isDismiss || !m_root; }
    /// Shown, but on her way out.
    bool isFading() const { return !onDismiss() && m_fading; }
    /// The drawing level of her next build.
    void setLevel(int level) { m_level = level; }

    /// A part of the rig while she shows; null otherwise, or when her layout lacks it.
    DrawingBase* part(std::string_view field) const;
    DrawingBase* root() const { return m_root.get(); }
    /// The flight of the current idle cycle, if it is still there.
    AtomAnimNode* flight() const { return animbufferly.get(); }
    /// The film of a hostess who is one, while she shows.
    SwfPlayer* film() const { return swfAnim.get(); }

private:
    void build(DrawingBase& view);
    void buildFilm(Node& root, const HostessFilm& film);
    void add(const HostessMotion& motion);
    const HostessStep& stepAt(int index) const;
    void run(const HostessStep& step);
    void removePart(std::string_view field);
    void idleCycle();
    /// The parts of a group of the face, when none is missing.
    std::optional<std::array<DrawingBase*, 3>> face(const std::array<std::string_view, 3>& group) const;
    void headTick();
    void onTap(const Touch& touch) const;

    const HostessTable& m_table;
    int m_level = kLevel;
    bool m_loaded = false;
    bool m_isDismiss = true;
    bool m_fading = false;
    Handle<Node> m_root;
    std::map<std::string_view, Handle<DrawingBase>> m_parts;
    Handle<Timer> m_timerGrilStop;
    Handle<Timer> onTimeCallAnim;
    int m_indexTimeCall = 0;
    Handle<AtomAnimNode> animbufferly;
    Handle<SwfPlayer> swfAnim;
};

/// Makes `table` the hostess of `type`. A rule set that has one registers her from its folder; rule sets that name
/// the same table share one hostess.
void registerHostess(GameType type, const HostessTable& table);

/// Puts the hostess of `type` into `box`, standing still at the pose that her entrance ends in, without her stage
/// light, on the bottom of the box and no taller than it; the rule set's figure where she does not move, as in the
/// new player's chooser. False for a rule set that has no hostess.
bool addHostessFigure(DrawingBase& box, GameType type);

/// Every registered hostess, and which rule sets each serves. The lobby shows one at a time in its holder view.
class Hostesses : public Singleton<Hostesses> {
public:
    /// Null for a rule set that has no hostess.
    GrilEnterAnim* forType(GameType type) const;
    /// Lets go of every shown hostess that does not serve `type`, and shows its own in `holder`. One that shows
    /// already stays as she is.
    void switchTo(GameType type, DrawingBase& holder);
    /// Releases every hostess at once, as the lobby does when it goes.
    void releaseAll();

private:
    struct Entry {
        const HostessTable* table;
        std::unique_ptr<GrilEnterAnim> hostess;
    };
    /// Each hostess is built the first time she is asked for.
    mutable std::vector<Entry> m_entries;
};

} // namespace mj
