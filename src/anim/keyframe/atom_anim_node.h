// One played keyframe animation: the drawings of its table, all hidden until their animations show them, and the
// animations, which start together and are counted as they end.
#pragma once

#include "anim/keyframe/atom_anim.h"
#include "ui/widgets/node.h"

#include <map>
#include <string>
#include <unordered_map>

namespace mj {

class AtomAnimNode : public Node {
public:
    /// Receives the node, which has been released by then if it releases itself.
    using Callback = std::function<void(AtomAnimNode&)>;

    /// Starts every animation that plays by itself, each after its own delay; a play that is on starts again.
    void play();
    /// Stops every animation; a later `play` starts from the beginning and reports the end again.
    void stop();
    /// Holds every animation; a pause asked for before the play is applied when it starts.
    void pause();
    void resume();
    /// Ends the animations and destroys the node with its drawings, without the callback. Safe to call again.
    void release();

    bool isPlaying() const { return m_isPlaying; }
    bool isPause() const { return m_isPause; }
    /// On by default: the node releases itself when it has reported its end.
    void setAutoRelease(bool autoRelease = true) { m_autoRelease = autoRelease; }
    bool isAutoRelease() const { return m_autoRelease; }
    /// Called once a play, when every started animation has ended or run one period.
    void setEvent(Callback callback) { m_eventCallback = std::move(callback); }

    /// The node takes the animation, which must be its own. One that does not `autoPlay` waits for its owner.
    void addAnim(AtomAnim& anim, bool autoPlay = true);
    /// The animation stays filed under its drawing's resource id.
    void removeAnim(AtomAnim& anim);
    /// In table order, from 0; null past the end.
    AtomAnim* getAnim(std::size_t index) const;
    std::size_t getAnimNum() const { return m_anims.size(); }
    /// The animations of the drawing with that resource id.
    std::vector<AtomAnim*> getAnimByName(std::string_view resourceId) const;

    /// "a.b.c": the first child named "a", its first child named "b" and so on. Null when a step fails or the path
    /// names nothing.
    DrawingBase* findNodeByName(std::string_view path) const;

    /// What the table says of a drawing of the node.
    void describe(DrawingBase& drawing, std::optional<std::string> resourceId, bool origVisible);
    /// The first drawing with the resource id, depth first: a drawing before its children, children in order.
    DrawingBase* findNode(std::string_view resourceId) const;
    /// Whether the table lets animations show the drawing.
    bool mayShow(const DrawingBase& drawing) const;

protected:
    void teardown() override;

private:
    struct Described {
        std::optional<std::string> resourceId;
        bool origVisible = false;
    };
    struct Entry {
        Handle<AtomAnim> anim;
        bool autoPlay;
    };

    const Described* described(const DrawingBase& drawing) const;
    DrawingBase* findBelow(const DrawingBase& parent, std::string_view resourceId) const;
    bool isNodePlaying(const DrawingBase& drawing) const;
    void setParentVisible(const DrawingBase& drawing, bool visible);
    static bool getChildrenVisible(const DrawingBase& drawing);
    void hideNode(DrawingBase* drawing);
    void animEnded(AtomAnim& anim);
    void finish();
    void dropAnims();

    std::vector<Entry> m_anims;
    std::map<std::string, std::vector<Handle<AtomAnim>>, std::less<>> m_animMap;
    std::unordered_map<const DrawingBase*, Described> m_described;
    bool m_autoRelease = true;
    bool m_isPlaying = false;
    bool m_isPause = false;
    bool m_isFinish = false;
    int m_started = 0;
    int m_finished = 0;
    Callback m_eventCallback;
};

} // namespace mj
