/*
 * Sends the player's questions and lists the earlier ones with their answers. A question is
 * checked, sent and remembered under its request number; the answer clears the fields, adds the
 * entry to the shared data and, if a picture was chosen, uploads it under the new feedback's
 * number. The list is rebuilt when the shared data changes, while a folding row only has the rows
 * stacked anew. Rows send their verdicts and ratings through this view.
 */
#include "screens/help/feedback_view.h"

#include "app/native/native_event.h"
#include "app/platform/platform_manager.h"
#include "app/replies/reply_messages.h"
#include "app/requests/feedback_requests.h"
#include "engine/event_dispatcher.h"
#include "model/player/shield_data.h"
#include "model/settings/deployment.h"
#include "model/social/feedback_data.h"
#include "net/php_manager.h"
#include "screens/help/feedback_item.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/tool_kit.h"
#include "ui/widgets/button.h"
#include "ui/widgets/edit_text.h"
#include "ui/widgets/image.h"
#include "ui/widgets/mask.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/text.h"

namespace mj {
namespace {

constexpr Color kHintColour{160, 150, 140};
constexpr int kSpinSlot = 1;
constexpr float kRowGap = 10;
constexpr float kScrollBarWidth = 8;

} // namespace

// The widgets are looked up in the layout that the base class is given, so they can be bound as
// references here.
FeedbackView::FeedbackView(FeedbackHost host)
    : BaseLayer("feedbackView"), m_host(host), m_question(find<EditTextView>("et_question")),
      m_contact(find<EditText>("et_tel_no")), m_list(find<ScrollView>("sc_feedback")), m_tips(find<Text>("text_tips")),
      m_loading(find<Image>("img_loading")) {
    setName("feedback_view");
    setFillParent(true, true);
}

void FeedbackView::initView() {
    // Each field keeps its first bytes after every change, never half a character.
    m_question.setHintText("点击输入内容(最多200个字符)", kHintColour);
    // Only text over the limit is set again, so the notice that the cut text may cause ends there.
    m_question.setOnTextChange([this](const std::string& text) {
        if (text.size() > kMaxQuestionBytes) m_question.setText(ToolKit::getSubStr(text, kMaxQuestionBytes));
    });
    m_contact.setHintText("输入您的联系方式(选填)", kHintColour);
    m_contact.setOnTextChange([this](const std::string& text) {
        if (text.size() > kMaxContactBytes) m_contact.setText(ToolKit::getSubStr(text, kMaxContactBytes));
    });

    auto& preview = find<DrawingBase>("view_photo").add<Mask>(std::string(kPhotoMask), std::string(kPhotoMask));
    preview.setVisible(false);
    m_preview = preview;
    onClick("btn_upload", [this](const Touch&) { onUploadClick(); });
    onClick("btn_send", [this](const Touch&) { onClickSendBtn(); });
    setUpServiceLines();

    listen<FeedbackSent>(*this, [this](const FeedbackSent& sent) { sendFeedbackCallBack(sent); });
    listen<Event::Call>(*this, [this](const Event::Call& answer) {
        // Taking the flag clears it, so one request accepts one answer, and a picture picked for
        // another screen is passed over. The kind of call is tested first, so an answer of another
        // kind leaves the flag as it is.
        if (answer.is(native::kPickPhoto) && std::exchange(m_picking, false)) {
            if (answer.failed()) return void(AlarmTip::play("保存图片失败"));
            onPhotoPicked((*answer.data)["name"].asString());
        } else if (answer.is(native::kUploadFeedImage) && std::exchange(m_uploading, false)) {
            onPhotoUploaded(!answer.failed());
        }
    });
    // A change in the entries rebuilds the rows; a change of state alone touches only the spinner
    // and the empty note.
    MyFeedbackData->follow(*this, [this](const ListChange&) {
        updateFeedbackList();
        showState();
    });
    MyFeedbackData->state.bind(*this, [this](FeedbackListState) { showState(); });

    // Entries already known are drawn before the request. `showState` only ever turns the spinner
    // off, so it is started here.
    updateFeedbackList();
    showLoading(true);
    requestFeedbackList();
    showState();
}

void FeedbackView::setUpServiceLines() {
    const Deployment& deployment = Deployment::getInstance();
    auto& hotline = find<Text>("text_service_no");
    auto& group = find<Text>("text_service_qq");
    hotline.setText("客服电话：" + deployment.hotline);
    group.setText("QQ群：" + deployment.qqGroupNumber);
    // Acts on the press alone, so that one touch does not dial twice.
    hotline.setEventTouch([](const Touch& touch) {
        if (touch.action == kFingerDown) NativeEvent::getInstance().DialTelPhone(Deployment::getInstance().hotline);
    });
    const auto openGroup = [](const Touch& touch) {
        const Deployment& deployment = Deployment::getInstance();
        if (touch.action == kFingerDown)
            NativeEvent::getInstance().EnterQGroup(deployment.qqGroupNumber, deployment.qqGroupKey, 0);
    };
    // On its own page the group line always shows and opens the group; the shield flag and the
    // platform's adjustment apply to the help tab only.
    if (m_host == FeedbackHost::Popup) return group.setEventTouch(openGroup);

    if (ShieldData::getInstance().qqGroupFlag.get()) {
        group.setVisible(false);
        hotline.setX(0);
    } else {
        group.setEventTouch(openGroup);
    }
    PlatformManager::getInstance().qqNumberAdapter(group, hotline);
}

void FeedbackView::showLoading(bool loading) {
    m_loading.setVisible(loading);
    // The former spin goes first in either case, so repeated calls leave at most one.
    m_loading.removeProp(kSpinSlot);
    if (loading) m_loading.addPropRotate(kSpinSlot, -360, 0, {.duration = 1000ms, .type = kAnimRepeat}, kCenterDrawing);
}

void FeedbackView::showState() {
    // The rows of the last answer stay while the next one is on its way.
    const FeedbackListState state = MyFeedbackData->state.get();
    const bool empty = MyFeedbackData->count() == 0;
    if (state != FeedbackListState::Loading || !empty) showLoading(false);
    // The note that there is nothing waits for a finished answer, so it does not show while
    // loading.
    m_tips.setVisible(state == FeedbackListState::Loaded && empty);
}

void FeedbackView::onClickSendBtn() {
    sendFeedbackMessage(m_question.getText(), m_contact.getText());
}

void FeedbackView::sendFeedbackMessage(const std::string& question, const std::string& contact) {
    if (question.size() < kMinQuestionBytes) return void(AlarmTip::play("反馈信息不少于20个字符"));
    if (question.size() > kMaxQuestionBytes) return void(AlarmTip::play("反馈信息不超过200个字符"));
    if (mLastQuestion == question) return void(AlarmTip::play("您已经反馈过该内容"));

    // Set before any answer, so that a second tap while this one is under way is refused.
    mLastQuestion = question;
    // From the help tab the device's details go in front of the contact.
    const std::string sentContact =
        m_host == FeedbackHost::HelpTab ? PhpManager::getInstance().getMachineInfo() + contact : contact;
    const std::uint64_t request = sendFeedback(question, sentContact);
    // 0 stands for a request that did not start. It takes the same path as a failed answer, which
    // frees the question to be sent again.
    if (request == 0) return sendFeedbackCallBack({.failed = true});
    m_sending[request] = question;
}

void FeedbackView::sendFeedbackCallBack(const FeedbackSent& sent) {
    // Each answer goes with the question it answers, whatever was typed since.
    std::string question;
    // An answer whose number is not in `m_sending` is not for this view and is dropped. Without a
    // number, the question is the last one tried.
    if (sent.request != 0) {
        const auto found = m_sending.find(sent.request);
        if (found == m_sending.end()) return;
        question = std::move(found->second);
        m_sending.erase(found);
    } else {
        question = mLastQuestion.value_or("");
    }
    if (sent.failed || sent.fid == 0) {
        // Only the question that failed is freed. If A and then B were sent and A fails,
        // `mLastQuestion` is B and stays, so B is still refused a second time.
        if (mLastQuestion == question) mLastQuestion.reset();
        return void(AlarmTip::play(sent.failed ? "反馈信息发送失败，请检查网络后重试" : "网络异常，请重新发送反馈。"));
    }

    mFid = sent.fid;
    if (!m_uploadFeedbackFile.empty()) {
        // Set before the upload begins, so that its answer is recognised.
        m_uploading = true;
        uploadFeedbackPicture(mFid, m_uploadFeedbackFile);
    }
    AlarmTip::play("反馈成功，感谢您对我们工作的支持。");
    m_question.setText(m_question.getHintText());
    m_contact.setText("");
    // The new entry has just the question; the rows follow through the listener set in `initView`.
    MyFeedbackData->add(std::make_shared<FeedbackEntry>(FeedbackEntry{.question = question}));
}

void FeedbackView::onUploadClick() {
    // A new choice starts from nothing: neither the former picture nor its preview stays.
    forgetPicture();
    m_picking = true;
    NativeEvent::getInstance().pickPhoto("feedback");
}

// The path is only kept here; the picture goes out once a question has been accepted and has a
// number.
void FeedbackView::onPhotoPicked(const std::string& path) {
    m_preview->setFile(path);
    m_preview->setVisible(true);
    m_uploadFeedbackFile = path;
}

void FeedbackView::onPhotoUploaded(bool succeeded) {
    // After a failed upload the picture and its preview stay, and go with the next question that
    // is accepted.
    if (!succeeded) return void(AlarmTip::play("上传图片失败"));
    AlarmTip::play("上传图片成功");
    forgetPicture();
}

void FeedbackView::forgetPicture() {
    m_uploadFeedbackFile.clear();
    m_preview->setFile(std::string(kPhotoMask));
    m_preview->setVisible(false);
}

void FeedbackView::sendFeedbackSolve(FeedbackEntry& entry, bool solved) {
    solveFeedback(entry.id, solved);
}

void FeedbackView::sendFeedbackVote(FeedbackEntry& entry, int score) {
    voteFeedback(entry.id, score);
}

// Each row's height is read right after it is added, to place the next one. Rows of 100 and 60
// stand at 0 and 110, and the list is 170 high, without the gap after the last.
void FeedbackView::updateFeedbackList() {
    m_list.setScrollBarWidth(kScrollBarWidth);
    m_list.removeAllChildren();
    m_rows.clear();
    m_list.setNodeSize({});
    const float width = m_list.getSize().width;
    float y = 0;
    const auto& entries = MyFeedbackData->getData();
    // Goes from the back, so the entry added last comes first; entries without a question get no
    // row.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if ((*entry)->question.empty()) continue;
        auto& row = m_list.add<FeedbackItem>(*this, *entry, width);
        row.setPos(0, y);
        y += row.getSize().height + kRowGap;
        m_rows.push_back(row);
    }
    // With no rows `y - kRowGap` would be -10, so the height is held at 0.
    m_list.setNodeSize({width, std::max(0.0f, y - kRowGap)});
    m_list.gotoTop();
}

// Called by a row as it folds. It moves the rows that stand and does not rebuild them, because a
// rebuild would remove the row whose timer is running and send the list to its top.
void FeedbackView::updateFeedbackScrollView() {
    float y = 0;
    for (const Handle<FeedbackItem>& row : m_rows) {
        // A handle whose row is gone takes up no room.
        if (!row) continue;
        row->setPos(0, y);
        y += row->getSize().height;
    }
    m_list.setNodeSize({m_list.getSize().width, y});
    m_list.update();
}

} // namespace mj
