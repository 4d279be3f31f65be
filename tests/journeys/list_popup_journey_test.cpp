// A popup written the way docs/architecture.md tells, "a popup with a list fed by a web reply", against the real
// stand-in: the mail list, whose request, reply and handler are the game's own.
#include "model/player/user_data.h"
#include "model/social/mail_data.h"
#include "net/socket_mgr.h"
#include "screens/common/bound_list.h"
#include "support/journey/game_test.h"
#include "ui/layers/scene_loader.h"
#include "ui/widgets/text.h"
#include "ui/windows/popup.h"
#include "ui/windows/window_config.h"
#include "ui/windows/window_manager.h"

#include <gmock/gmock.h>

namespace mj {
namespace {

using testing::ElementsAre;

struct MailListRequest {
    static constexpr auto command = WebCommand::MAIL_LIST_PHP_REQUEST;
    void json(auto& /*io*/) {}
};

struct MailDelRequest {
    static constexpr auto command = WebCommand::MAIL_DEL_PHP_REQUEST;
    int id = 0;
    void json(auto& io) { io("param", Json::object({{"id", id}})); }
};

class MailListPopu : public Popup<MailListPopu, NoData> {
public:
    /// A number that no popup of the game uses.
    static constexpr auto kTag = WindowTag{900};
    using Popup::Popup;

protected:
    void fill(const NoData& /*data*/) override {
        bindList(find<ListView>("img_bg/list"), *MyMailData, "testListRow",
                 [](BaseLayer& row, const std::shared_ptr<Mail>& mail) {
                     row.find<Text>("title_text").setText(mail->title);
                 });
        GameSocketMgr->sendMsg(MailListRequest{});
    }
};

void registerRow() {
    WindowConfigMap::getInstance().add<MailListPopu>({.layout = "testListPopu", .zOrder = 20}, {}, [] {
        MyMailData->assign({std::make_shared<Mail>(Mail{.id = 1, .title = "系统补偿"})});
    });
}

class ListPopupJourney : public GameTest {
protected:
    void signIn() {
        startGame();
        SceneLoader::addFolder(MJ_SUPPORT_LAYOUTS);
        registerRow();
        ASSERT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
        standin::Account& account = *server.accounts().find(MyUserData->id.get());
        account.mails.clear();
        for (const char* title : {"欢迎", "签到奖励", "活动通知"})
            server.accounts().sendMail(account, {.title = title, .time = server.unixTime()});
        advance(1s);
        closeLobbyPopups();
    }

    /// The titles of the rows that the popup's list holds.
    static std::vector<std::string> rows() {
        std::vector<std::string> titles;
        auto* popup = WindowManager::getInstance().containsWindowByTag(MailListPopu::kTag);
        if (!popup) return titles;
        for (const DrawingBase* row : popup->find<ListView>("img_bg/list").views())
            titles.push_back(row->find<Text>("title_text").getText());
        return titles;
    }
};

TEST_F(ListPopupJourney, TheStandinsReplyFillsTheListAndTheModelKeepsItUp) {
    signIn();
    MyMailData->clear();
    ASSERT_NE(WindowManager::getInstance().open<MailListPopu>(), nullptr);
    EXPECT_TRUE(rows().empty());
    ASSERT_TRUE(advanceUntil([] { return rows().size() == 3; }));
    EXPECT_THAT(rows(), ElementsAre("活动通知", "签到奖励", "欢迎"));

    // The stand-in deletes the mail, the reply's handler takes it out of the model, and the list follows.
    GameSocketMgr->sendMsg(MailDelRequest{.id = MyMailData->get(1)->id});
    ASSERT_TRUE(advanceUntil([] { return rows().size() == 2; }));
    EXPECT_THAT(rows(), ElementsAre("活动通知", "欢迎"));
    MyMailData->update(0, [](std::shared_ptr<Mail>& mail) { mail = std::make_shared<Mail>(Mail{.title = "已读"}); });
    EXPECT_THAT(rows(), ElementsAre("已读", "欢迎"));
}

TEST_F(ListPopupJourney, ItsSampleShowsTheStagedModelsFull) {
    signIn();
    ASSERT_NE(WindowManager::getInstance().openSample(MailListPopu::kTag), nullptr);
    EXPECT_THAT(rows(), ElementsAre("系统补偿"));
}

} // namespace
} // namespace mj
