// One row of the feedback list: the player's question, the service's answer, and below an answered question the
// strip that asks whether it is solved and then how the service did, which folds away once answered.
#pragma once

#include "ui/widgets/node.h"

#include <memory>

namespace mj {

class BaseLayer;
class FeedbackView;
class Image;
struct FeedbackEntry;

class FeedbackItem : public Node {
public:
    static constexpr float kTop = 5;
    static constexpr float kBottom = 10;
    static constexpr float kAreaGap = 10;
    static constexpr float kAreaHeight = 80;
    static constexpr int kFontSize = 30;
    static constexpr float kCollapseStep = 20;
    static constexpr Millis kCollapseTick = 100ms;

    FeedbackItem(FeedbackView& view, std::shared_ptr<FeedbackEntry> entry, float width);

    const FeedbackEntry& entry() const { return *m_entry; }
    /// The height of the solve-and-rate area, 0 when the row has none.
    float voteH() const { return m_voteH; }

    void onClickSolve(bool solved);
    void onClickVote(int score);

protected:
    void initView() override;

private:
    /// A label and, right of it, its text, wrapped within the row; as high as the taller of the two.
    float createDist(float y, std::string_view label, const std::string& text, bool highlight);
    void createCloseAnim();
    /// Gives up `height` of the row, and the view restacks the list.
    void invalidItem(float height);

    FeedbackView& m_view;
    std::shared_ptr<FeedbackEntry> m_entry;
    float m_width;
    float m_voteH = 0;
    float m_animHeight = 0;
    Handle<BaseLayer> m_area;
    Handle<DrawingBase> closedView;
    Handle<DrawingBase> voteView;
    Handle<Image> lastImgLine;
};

} // namespace mj
