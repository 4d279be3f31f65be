// Plays keyframe animations by the paths of their tables, such as "keyframes/lose" for the table
// animations/keyframes/lose.json of the assets: each play is a node of its own, placed on its parent and started
// 200 ms later.
#pragma once

#include "anim/keyframe/atom_anim_node.h"
#include "base/global.h"
#include "base/json.h"

#include <map>

namespace mj {

struct AtomAnimParams {
    /// The centre, within the parent; the middle of the screen when not given.
    std::optional<float> x{};
    std::optional<float> y{};
    float width = 0;
    float height = 0;
    /// The screen root when not given.
    DrawingBase* parent = nullptr;
    std::optional<int> level{};
    bool autoRelease = true;
    AtomAnimNode::Callback onComplete{};
};

class AtomAnimManager : public Singleton<AtomAnimManager> {
public:
    static constexpr Millis kStartDelay = 200ms;

    /// The tables are read from `folder` once a run.
    explicit AtomAnimManager(std::string folder);

    /// The node's top left corner goes to x − width / 2, y − height / 2. Empty when the file holds no table; a path
    /// without a file is a fault and throws `std::logic_error`.
    Handle<AtomAnimNode> playAnim(std::string_view path, const AtomAnimParams& params = {});
    /// The corner goes to x, y when both are given.
    Handle<AtomAnimNode> playAnim(std::string_view path, DrawingBase* parent, std::optional<float> x,
                                  std::optional<float> y, bool autoRelease = true);

    /// The table of the path, read when it is first asked for.
    const Json& table(std::string_view path);
    /// Lets the next play of the path read its file again, for a table that was written anew.
    void forget(std::string_view path);
    /// The paths of every keyframe table in the folder, which are those outside its `vectors`, sorted.
    std::vector<std::string> tablePaths() const;

private:
    std::string m_folder;
    std::map<std::string, Json, std::less<>> m_tables;
};

} // namespace mj
