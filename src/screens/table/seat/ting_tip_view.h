// The hints of a ready hand: for one discard, each tile that would then win, how many of it are still unseen and what
// it scores, in rows of at most nine.
#pragma once

#include "protocol/packets/ting.h"
#include "ui/widgets/node.h"

#include <optional>

namespace mj {

class TingTipView : public Node {
public:
    static constexpr float kItemWidth = 152;
    static constexpr float kItemHeight = 184;
    static constexpr float kItemStep = 142;
    static constexpr float kRowStep = 180;
    static constexpr int kMaxColumns = 9;

    explicit TingTipView(std::vector<TingHint> hints, std::optional<Vec2> pos = {})
        : m_hints(std::move(hints)), m_pos(pos) {}

    void initView() override;
    void freshTingView(std::vector<TingHint> hints, std::optional<Vec2> pos = {});
    /// The size of the last build; none before the first.
    Size getBgSize() const { return m_bgSize; }
    const std::vector<TingHint>& hints() const { return m_hints; }

private:
    void build();
    void addItem(const TingHint& hint, Vec2 at);

    std::vector<TingHint> m_hints;
    std::optional<Vec2> m_pos;
    Size m_bgSize{0, 0};
};

} // namespace mj
