/*
 * Lists the people waiting for an answer and sends back what the player decides. Building the page
 * resets the model's `init`, so the first showing asks the server, and the rows are drawn once
 * `changed` turns true. Either button of a row ends in `answer`, which takes the request out of
 * the model and reports the status.
 */
#include "screens/social/friends/friend_requests_page.h"

#include "app/requests/friend_requests.h"
#include "base/json_fields.h"
#include "model/social/friend_data.h"
#include "screens/common/scroll_rows.h"
#include "screens/social/friends/my_friends_page.h"
#include "ui/widgets/text.h"

namespace mj {
namespace {

constexpr int kAccept = 0;
constexpr int kRefuse = -1;

void answer(const FriendPtr& asker, int status) {
    MyFriendAddData->removeFriendById(asker->id);
    globalResponseAddFriend(asker->id, toJson(asker->packFriendInfo()).encode(), status);
}

void fillRow(BaseLayer& row, const FriendPtr& asker) {
    fillPlayerRow(row, asker);
    auto& record = row.find<Text>("zhanji_text");
    asker->playstr.bindNow(record, [&record](const std::string& text) { record.setText(textOrSpace(text)); });
    row.find<Button>("recject_btn").setOnClick([asker] { answer(asker, kRefuse); });
    row.find<Button>("add_btn").setOnClick([asker] { answer(asker, kAccept); });
}

} // namespace

FriendRequestsPage::FriendRequestsPage(FriendPopu& popup, DrawingBase& view) : FriendPage(popup, view) {
    MyFriendAddData->init.set(false);
    m_list = &scrollIn<ScrollView>(view.find("sv_sq"));
    m_list->setScrollAlways(true);
    MyFriendAddData->changed.bind(*m_list, [this](bool changed) {
        if (changed) drawList();
    });
}

// While `init` is false only the request goes out, and the drawing is left to the `changed`
// binding.
void FriendRequestsPage::onShown() {
    if (!MyFriendAddData->init.get()) return globalRequestFriendShenqingList();
    if (!m_listInit) drawList();
}

void FriendRequestsPage::drawList() {
    m_list->removeAllChildren();
    float y = 0;
    for (const FriendPtr& asker : MyFriendAddData->getData()) {
        BaseLayer& row = addRow(*m_list, "friendAddItemLayout");
        row.setPos(0, y);
        y += row.getSize().height;
        fillRow(row, asker);
    }
    // The rows' summed heights, so 0 without requests.
    m_list->setNodeSize({m_list->getSize().width, y});
    view().find("no_shenqing_tip").setVisible(MyFriendAddData->count() == 0);
    // Stays false after an empty drawing, so the next showing draws again.
    m_listInit = MyFriendAddData->count() > 0;
}

} // namespace mj
