// The feedback view against the real stand-in: a question goes to the desk and comes back in the list, the service's
// answer is solved and rated, and a picture goes up with the question.
#include "app/native/native_event.h"
#include "engine/event_dispatcher.h"
#include "engine/keyboard.h"
#include "engine/res_text.h"
#include "model/player/shield_data.h"
#include "model/player/user_data.h"
#include "model/settings/deployment.h"
#include "model/settings/game_setting.h"
#include "model/social/feedback_data.h"
#include "net/php_manager.h"
#include "platform/native/native_names.h"
#include "screens/help/feedback_item.h"
#include "screens/help/feedback_view.h"
#include "standin/web/feedback_desk.h"
#include "support/journey/game_test.h"
#include "support/journey/standin_plug.h"
#include "ui/widgets/edit_text.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

#include <gmock/gmock.h>

namespace mj {
namespace {

using testing::ElementsAre;

class Feedback : public GameTest {
protected:
    Feedback() {
        launch.startValues.set("sandbox", 1);
        startGame();
        EXPECT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
        advance(1s);
        // The popups that greet a new player are closed before a test opens its own window.
        closeLobbyPopups();
        advance(1s);
    }

    /// As the activity centre asks for it.
    FeedbackView& open() {
        // The event carries only the address of `data`, so the object has to live until dispatch
        // returns.
        const Json data = Json::object({{"target", "feedback"}, {"desc", ""}});
        dispatch(Event::Call{.name = native::kActivityGoFunction, .data = &data});
        advance(500ms);
        return view();
    }
    // Null when the popup is not open. view() dereferences it unchecked, so open() has to come
    // first.
    static GameWindow* popup() { return WindowManager::getInstance().containsWindowByTag(WindowTag::FeedbackPopu); }
    static FeedbackView& view() { return popup()->find<FeedbackView>("feedback_view"); }

    void type(std::string_view field, const std::string& text) { type(view(), field, text); }
    /// Into an emptied field, through the editor.
    void type(FeedbackView& into, std::string_view field, const std::string& text) {
        // The two kinds of field are emptied differently: the multi-line one by setting its text
        // to its own hint, the single-line one by an empty string. tryFind gives null for the kind
        // that does not match.
        if (auto* lines = into.tryFind<EditTextView>(field)) lines->setText(lines->getHintText());
        if (auto* line = into.tryFind<EditText>(field)) line->setText("");
        tap(into.find<DrawingBase>(field));
        // The tap before this starts the editing that the keyboard input goes to, and Enter ends
        // it. A failed ASSERT here leaves only this helper; the calling test runs on.
        Keyboard& keyboard = Keyboard::getInstance();
        ASSERT_TRUE(keyboard.receive(TextInput{text}));
        ASSERT_TRUE(keyboard.receive(KeyInput{Key::Enter}));
        advance(100ms);
    }
    // An empty `contact` leaves the contact field as it is; it does not clear it.
    void send(const std::string& question, const std::string& contact = {}) {
        type("et_question", question);
        if (!contact.empty()) type("et_tel_no", contact);
        tap(view().find<DrawingBase>("btn_send"));
        advance(200ms);
    }
    static std::string toast() {
        // No toast on screen gives an empty string, so a comparison fails plainly instead of
        // looking up a missing text.
        return isShown("alarmTip/text") ? find<Text>("alarmTip/text").getText() : std::string();
    }
    /// Each row's question, top first.
    static std::vector<std::string> questions() {
        std::vector<std::string> shown;
        for (const Handle<FeedbackItem>& row : view().rows()) shown.push_back(row->entry().question);
        return shown;
    }
    // Oldest first, the reverse of the rows in the view: with four questions, row 0 shows ticket
    // 3.
    const std::vector<standin::FeedbackTicket>& tickets() { return server.feedback().ticketsOf(MyUserData->id.get()); }
    /// A request to the desk as the player's own, past the view.
    void desk(const std::string& method, Json param) {
        // The session id below makes the request the player's own. It is answered by the site
        // directly, without the game's HTTP, so no frame has to pass and a held desk does not hold
        // it.
        param.set("game", "rwtk");
        const Json record =
            Json::object({{"method", method}, {"mtkey", MyUserData->sessionId.get()}, {"param", param}});
        const standin::SiteRequest request{.path = std::string(standin::FeedbackDesk::kPath),
                                           .params = {{"api", record.encode()}}};
        ASSERT_EQ(server.site().answer(request).status, 200);
    }
    /// Answers of the desk wait until `release`.
    void holdDesk() { machine.http.neverAnswer(std::string(standin::FeedbackDesk::kPath)); }
    void release() { routeToSite(server, machine.http, kServer); }
};

TEST_F(Feedback, AQuestionGoesToTheDeskAndComesBackInTheList) {
    FeedbackView& feedback = open();
    EXPECT_TRUE(GameSetting::getInstance().isSecondScene.get());
    EXPECT_TRUE(feedback.find<Text>("text_tips").getVisible()) << "a new player has asked nothing";
    EXPECT_FALSE(feedback.find<DrawingBase>("img_loading").getVisible());
    EXPECT_EQ(feedback.find<Text>("text_service_no").getText(), "客服电话：" + Deployment::getInstance().hotline);

    // Six characters are 18 bytes, too few; seven are 21.
    send("六个汉字不够");
    EXPECT_EQ(toast(), "反馈信息不少于20个字符");
    send("七个汉字就够了", "13800000000");
    EXPECT_EQ(toast(), "反馈成功，感谢您对我们工作的支持。");
    // One ticket, not two: the text that was too short never reached the desk.
    ASSERT_EQ(tickets().size(), 1u);
    EXPECT_EQ(tickets()[0].question, "七个汉字就够了");
    EXPECT_EQ(tickets()[0].contact, "13800000000") << "the popup sends the contact alone";
    EXPECT_THAT(questions(), ElementsAre("七个汉字就够了"));
    EXPECT_FALSE(feedback.find<Text>("text_tips").getVisible());
    EXPECT_EQ(feedback.find<EditTextView>("et_question").getText(), "");

    // The same text once more is refused before it goes out.
    send("七个汉字就够了");
    EXPECT_EQ(toast(), "您已经反馈过该内容");
    EXPECT_EQ(tickets().size(), 1u);

    // A new view asks afresh, and the desk's answer shows with the question.
    ASSERT_TRUE(server.feedback().answer(tickets()[0].fid, "收到，谢谢"));
    popup()->dismiss();
    advance(500ms);
    // The flag is true only while the popup is up; the half second lets the closing finish.
    EXPECT_FALSE(GameSetting::getInstance().isSecondScene.get());
    open();
    EXPECT_THAT(questions(), ElementsAre("七个汉字就够了"));
    EXPECT_EQ(view().rows()[0]->entry().answer, "收到，谢谢");
}

TEST_F(Feedback, EachSendKeepsItsOwnTextAndAFailureMayBeSentAgain) {
    open();
    const std::string first = "第一个问题：牌桌上有时候会卡住不动";
    const std::string second = "Second one: the coins of signing in never came";
    // With the desk held, the second question is typed while the first is still unanswered. If an
    // answer took its text from the field instead of from its own request, the list would show the
    // wrong question.
    holdDesk();
    send(first);
    send(second);
    release();
    advance(500ms);
    EXPECT_THAT(questions(), ElementsAre(second, first));
    ASSERT_EQ(tickets().size(), 2u);
    EXPECT_EQ(tickets()[1].question, second) << "the desk has the question with its spaces";

    // The desk cannot be reached: the text may go again once it can.
    const std::string third = "第三个问题：网络不好的时候发不出去";
    machine.http.answer(std::string(standin::FeedbackDesk::kPath), "", 500);
    send(third);
    EXPECT_EQ(toast(), "反馈信息发送失败，请检查网络后重试");
    release();
    // Nothing is typed again, so this passes only if the failed send left the text in the field
    // and did not mark it as already sent.
    tap(view().find<DrawingBase>("btn_send"));
    advance(300ms);
    EXPECT_EQ(toast(), "反馈成功，感谢您对我们工作的支持。");
    EXPECT_EQ(tickets().size(), 3u);
}

TEST_F(Feedback, FieldsKeepTheirFirstBytesAndNeverHalfACharacter) {
    open();
    std::string long_text;
    // Each character takes three bytes in UTF-8. The field holds 200 bytes, so 66 characters (198
    // bytes) fit and the 67th, which would end at byte 201, is dropped whole.
    for (int i = 0; i < 67; ++i) long_text += "长"; // 201 bytes
    type("et_question", long_text);
    const std::string kept = view().find<EditTextView>("et_question").getText();
    EXPECT_EQ(kept.size(), 198u);
    EXPECT_EQ(kept, long_text.substr(0, 198));
    type("et_tel_no", "电话13800000000");
    // The two Chinese characters take 6 bytes, which leaves room for five digits.
    EXPECT_EQ(view().find<EditText>("et_tel_no").getText(), "电话13800") << "11 bytes at most";

    // Exactly 200 bytes go.
    send(std::string(200, 'a'));
    EXPECT_EQ(tickets().size(), 1u);
}

TEST_F(Feedback, TheQuestionIsWrittenFromTheTopOfItsBox) {
    open();
    type("et_question", "登录不上");
    const auto& field = view().find<EditTextView>("et_question");
    // The position is read from the laid-out text that is drawn, as getText would not show where
    // it stands. The cast gives null if the image shows something other than text.
    const auto* res = dynamic_cast<const ResText*>(field.textImage().shownRes());
    ASSERT_NE(res, nullptr);
    ASSERT_EQ(res->layout().lines.size(), 1u);
    EXPECT_EQ(res->layout().lines.front().box.y, 0) << "a short question stands at the top, not in the middle";
    EXPECT_EQ(res->layout().lines.front().box.x, 0);
}

TEST_F(Feedback, TheServicesAnswerIsSolvedThenRatedAndItsStripFolds) {
    open();
    for (const char* question : {"一个已经解决并评价过的问题", "一个说过解决了但还没评价的问题",
                                 "一个还没说是否解决的问题", "一个客服还没有回复的问题"})
        send(question);
    ASSERT_EQ(tickets().size(), 4u);
    std::vector<std::int64_t> fids;
    for (const auto& ticket : tickets()) fids.push_back(ticket.fid);
    // The fourth question stays without an answer. Of the three answered, the first is then closed
    // and scored, the second is closed without a score, and the third is left open.
    for (int i = 0; i < 3; ++i) server.feedback().answer(fids[static_cast<std::size_t>(i)], "客服的回复");
    desk("Feedback.mCloseTicket", Json::object({{"fid", fids[0]}, {"solved", "1"}}));
    desk("Feedback.mPostScore", Json::object({{"fid", fids[0]}, {"score", 3}}));
    desk("Feedback.mCloseTicket", Json::object({{"fid", fids[1]}, {"solved", "0"}}));
    // The changes were made behind the view's back, so it is closed and opened again to ask the
    // desk afresh.
    popup()->dismiss();
    advance(500ms);

    FeedbackView& feedback = open();
    ASSERT_EQ(feedback.rows().size(), 4u);
    // Newest on top. Without an answer, or with everything said, a row asks nothing.
    EXPECT_EQ(feedback.rows()[0]->voteH(), 0);
    EXPECT_EQ(feedback.rows()[3]->voteH(), 0);
    EXPECT_TRUE(feedback.rows()[2]->find<DrawingBase>("view_vote").getVisible()) << "solved, not yet rated";

    // Row 1 is the third question, answered but not closed, so its strip starts with the question
    // whether it is solved.
    FeedbackItem& row = *feedback.rows()[1];
    EXPECT_EQ(row.voteH(), 90);
    EXPECT_TRUE(row.find<DrawingBase>("view_closed").getVisible());
    EXPECT_FALSE(row.find<DrawingBase>("view_vote").getVisible());
    tap(row.find<DrawingBase>("btn_solve"));
    EXPECT_FALSE(row.find<DrawingBase>("view_closed").getVisible());
    EXPECT_TRUE(row.find<DrawingBase>("view_vote").getVisible());
    // Taken after the strip has changed to the rating and before the tap that folds it, as the
    // base for the check below.
    const float height = row.getSize().height;
    tap(row.find<DrawingBase>("btn_verygood"));
    std::vector<float> steps;
    for (int tick = 0; tick < 6; ++tick) {
        const float before = row.getSize().height;
        advance(100ms);
        steps.push_back(before - row.getSize().height);
    }
    // The 90 of the strip go in steps of 20 with a last one of 10, 4 × 20 + 10. The sixth reading
    // of 0 shows that the folding stops there.
    EXPECT_THAT(steps, ElementsAre(20, 20, 20, 20, 10, 0));
    EXPECT_EQ(row.getSize().height, height - 90);
    EXPECT_EQ(feedback.rows()[2]->getPos().y, row.getPos().y + row.getSize().height) << "restacked without a gap";
    EXPECT_TRUE(tickets()[2].closed);
    EXPECT_TRUE(tickets()[2].solved);
    // The best rating button stands for a score of 5.
    EXPECT_EQ(tickets()[2].score, 5);
}

TEST_F(Feedback, APicturePickedGoesUpWithTheNextQuestionTheDeskTakes) {
    FeedbackView& feedback = open();
    tap(feedback.find<DrawingBase>("btn_upload"));
    advance(300ms);
    ASSERT_FALSE(feedback.chosenPicture().empty());
    // The reference is kept through a second pick and the upload, so the view has to show and hide
    // this same child and not replace it.
    auto& preview = *feedback.find<DrawingBase>("view_photo").getChildren().at(0);
    EXPECT_TRUE(preview.getVisible());

    // Choosing again starts from nothing, preview included, before the gallery answers.
    const Vec2 button = centerOf(feedback.find<DrawingBase>("btn_upload"));
    // Down and up follow each other without an advance, so the checks below see the state before
    // the gallery's new picture arrives.
    finger(kFingerDown, button);
    finger(kFingerUp, button);
    EXPECT_TRUE(feedback.chosenPicture().empty());
    EXPECT_FALSE(preview.getVisible());
    advance(300ms);
    ASSERT_TRUE(preview.getVisible());

    send("这张截图里的牌显示不出来，请看看");
    // The picture goes up after the question has been taken, and its toast replaces the one for
    // the question, so the test waits for the text and not for a fixed time.
    EXPECT_TRUE(advanceUntil([&] { return toast() == "上传图片成功"; }));
    ASSERT_EQ(tickets().size(), 1u);
    EXPECT_FALSE(tickets()[0].picture.empty());
    // The choice is dropped once uploaded, so the next question does not carry the same picture.
    EXPECT_TRUE(feedback.chosenPicture().empty());
    EXPECT_FALSE(preview.getVisible());
}

TEST_F(Feedback, TheHelpTabSendsTheDeviceAndHidesTheQQLineWhereTheServerSaysSo) {
    ShieldData::getInstance().qqGroupFlag.set(true);
    // The tab stands in a plain node without a popup, so send() and type(), which look in the
    // popup, do not reach it. The fields are set and the click handler is called directly instead.
    auto& holder = root().add<Node>();
    holder.setSize(1280, 720);
    auto& tab = holder.add<FeedbackView>(FeedbackHost::HelpTab);
    advance(300ms);
    EXPECT_FALSE(tab.find<Text>("text_service_qq").getVisible());
    // With the QQ line hidden, the hotline moves to the left edge.
    EXPECT_EQ(tab.find<Text>("text_service_no").getPos().x, 0);

    tab.find<EditTextView>("et_question").setText("从帮助页发来的反馈内容，要带上设备信息");
    tab.find<EditText>("et_tel_no").setText("13900000000");
    tab.onClickSendBtn();
    advance(300ms);
    ASSERT_EQ(tickets().size(), 1u);
    // The help tab puts the device information in front of the contact.
    EXPECT_EQ(tickets()[0].contact, PhpManager::getInstance().getMachineInfo() + "13900000000");

    // The popup shows the line whatever the server says.
    FeedbackView& standalone = open();
    EXPECT_TRUE(standalone.find<Text>("text_service_qq").getVisible());
}

} // namespace
} // namespace mj
