/*
 * Lays out one feedback entry from top to bottom and handles the answers to its strip. A tap on
 * solved or not solved goes to the view for sending, then either brings up the rating or folds the
 * strip; a rating always folds it. Folding takes height off the row in steps, and after each one
 * the view stacks its rows again.
 */
#include "screens/help/feedback_item.h"

#include "model/social/feedback_data.h"
#include "screens/help/feedback_view.h"
#include "ui/layers/base_layer.h"
#include "ui/widgets/button.h"
#include "ui/widgets/image.h"
#include "ui/widgets/text.h"

namespace mj {
namespace {

constexpr Color kLabelColour{90, 52, 32};
/// The service's words stand out from the player's.
constexpr Color kAnswerColour{21, 116, 63};
constexpr int kCollapseSlot = 1;

} // namespace

// The row holds the view by reference, so the view must outlive it; the entry is shared with the
// feedback data.
FeedbackItem::FeedbackItem(FeedbackView& view, std::shared_ptr<FeedbackEntry> entry, float width)
    : m_view(view), m_entry(std::move(entry)), m_width(width) {}

// `y` runs down the row. A question 30 high and an answer 60 high end at 95; the strip adds 90 and
// the bottom margin 10, which makes 195.
void FeedbackItem::initView() {
    float y = kTop;
    if (!m_entry->question.empty()) y += createDist(y, "您的反馈：", m_entry->question, false);
    if (!m_entry->answer.empty()) y += createDist(y, "客服回复：", m_entry->answer, true);

    const bool asksSolved = m_entry->asksSolved();
    if (asksSolved || m_entry->asksVote()) {
        m_voteH = kAreaGap + kAreaHeight;
        BaseLayer& area = add<BaseLayer>("helpEvaluate");
        area.setSize(area.layoutRoot()->getSize());
        area.setPos(0, y + kAreaGap);
        m_area = area;
        closedView = area.find<DrawingBase>("view_closed");
        voteView = area.find<DrawingBase>("view_vote");
        // One of the two panels shows at a time, and the question whether it is solved goes first.
        closedView->setVisible(asksSolved);
        voteView->setVisible(!asksSolved);
        area.onClick("view_closed/btn_solve", [this](const Touch&) { onClickSolve(true); });
        area.onClick("view_closed/btn_notsolve", [this](const Touch&) { onClickSolve(false); });
        // The score is copied into each handler, since the loop's pair is gone by the time of a
        // tap.
        for (const auto& [button, score] :
             {std::pair{"view_vote/btn_verygood", 5}, {"view_vote/btn_soso", 3}, {"view_vote/btn_dissatisfied", 2}})
            area.onClick(button, [this, score = score](const Touch&) { onClickVote(score); });
        y += m_voteH;
    }

    const float height = y + kBottom;
    setSize(m_width, height);
    Image& line = add<Image>("common/scene_hline.png");
    line.setSize(m_width, 4);
    line.setPos(0, height);
    lastImgLine = line;
}

float FeedbackItem::createDist(float y, std::string_view label, const std::string& text, bool highlight) {
    const Color colour = highlight ? kAnswerColour : kLabelColour;
    auto& caption = add<Text>(TextParams{.text = std::string(label), .size = kFontSize, .color = colour});
    caption.setPos(0, y);
    const float labelWidth = caption.getSize().width;
    auto& words = add<Text>(
        TextParams{.text = text, .size = kFontSize, .width = m_width - labelWidth, .color = colour, .wrap = true});
    words.setPos(labelWidth, y);
    return std::max(caption.getSize().height, words.getSize().height);
}

// Needs the strip, as `onClickVote` does: the panels are set only when the row has one. The mark
// goes into the shared entry, so it outlasts this row when the list is rebuilt.
void FeedbackItem::onClickSolve(bool solved) {
    m_entry->readed = "1";
    m_view.sendFeedbackSolve(*m_entry, solved);
    closedView->setVisible(false);
    if (FeedbackEntry::isZero(m_entry->votescore))
        voteView->setVisible(true);
    else
        createCloseAnim();
}

void FeedbackItem::onClickVote(int score) {
    m_entry->votescore = std::to_string(score);
    m_view.sendFeedbackVote(*m_entry, score);
    voteView->setVisible(false);
    createCloseAnim();
}

// With a strip of 90 and steps of 20, four ticks take 20 each; the fifth reaches 100, stops the
// timer and takes the 10 that are left.
void FeedbackItem::createCloseAnim() {
    // A timer that counts the steps: its prop holds the row as it is.
    addPropTransparency(kCollapseSlot, 1, 1, {.duration = kCollapseTick, .type = kAnimRepeat}).setEvent([this] {
        const float givenUp = m_animHeight;
        m_animHeight += kCollapseStep;
        if (m_animHeight < m_voteH) return invalidItem(kCollapseStep);
        removeProp(kCollapseSlot);
        invalidItem(m_voteH - givenUp);
    });
}

// The line is moved by the same amount, so it stays on the row's lower edge.
void FeedbackItem::invalidItem(float height) {
    setSize(m_width, getSize().height - height);
    lastImgLine->setY(lastImgLine->getPos().y - height);
    m_view.updateFeedbackScrollView();
}

} // namespace mj
