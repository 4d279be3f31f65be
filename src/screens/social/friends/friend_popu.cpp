/*
 * Builds the three friend pages from one table and shows one at a time. fill makes each page with
 * its tab button, lays out the bar and opens the first tab; after that a tap leads to showTab,
 * which switches the views and tells the pages through onHidden and onShown. m_tab holds the page
 * in view, and teardown uses it to hide that page before the popup goes.
 */
#include "screens/social/friends/friend_popu.h"

#include "screens/common/announce_anim.h"
#include "screens/common/lobby_cover.h"
#include "screens/common/page_lantern.h"
#include "screens/common/title_tabs.h"
#include "screens/social/friends/add_friends_page.h"
#include "screens/social/friends/friend_requests_page.h"
#include "screens/social/friends/my_friends_page.h"
#include "ui/widgets/text.h"

namespace mj {
namespace {

/// A page of the screen: its tab button (whose one text is its title), its view under the inner frame, and how it is
/// made. The bar shows the tabs in this order.
struct PageRow {
    FriendTab tab;
    const char* button;
    const char* title;
    const char* view;
    std::unique_ptr<FriendPage> (*make)(FriendPopu& popup, DrawingBase& view);
};

// Gives each page's constructor the same function type, so that the table can hold it as a plain
// pointer.
template <class P>
std::unique_ptr<FriendPage> makePage(FriendPopu& popup, DrawingBase& view) {
    return std::make_unique<P>(popup, view);
}

constexpr PageRow kFriendPages[] = {
    {FriendTab::MyFriends, "view_title/btn_hy", "text_hy", "img_inner_bg/view_hy", makePage<MyFriendsPage>},
    {FriendTab::AddFriends, "view_title/btn_tj", "text_tj", "img_inner_bg/view_add", makePage<AddFriendsPage>},
    {FriendTab::Requests, "view_title/btn_sq", "text_sq", "img_inner_bg/view_sq", makePage<FriendRequestsPage>},
};

// Dereferences the result unchecked, which holds because the tabs passed in come from m_tabs,
// filled from this same table.
const PageRow& rowOf(FriendTab tab) {
    return *std::ranges::find(kFriendPages, tab, &PageRow::tab);
}

} // namespace

FriendPopu::FriendPopu(std::string_view layout) : Popup(layout) {
    coverLobby(*this);
}

FriendPopu::~FriendPopu() = default;

void FriendPopu::fill(const LobbyPopupData& /*data*/) {
    auto& back = find<Button>("btn_back");
    back.enableAnim(false);
    back.setOnClick([this] { dismiss(true); });
    swingPageLantern(*this);
    AnnounceAnim::getInstance().play(AnnounceScene::Friend);

    for (const PageRow& row : kFriendPages) {
        auto& button = find<Button>(row.button);
        button.setOnClick([this, tab = row.tab] { showTab(tab); });
        m_tabs.push_back({row.tab, &button, row.make(*this, find(row.view))});
    }
    layOutTabs();
    showTab(FriendTab::MyFriends);
}

void FriendPopu::teardown() {
    // Lets the page in view finish while its drawings still exist; the add page leaves its
    // face-to-face room this way.
    if (FriendPage* shown = page(m_tab)) shown->onHidden();
    AnnounceAnim::getInstance().play(AnnounceScene::Lobby);
    Popup::teardown();
}

FriendPage* FriendPopu::page(FriendTab tab) const {
    const auto found = std::ranges::find(m_tabs, tab, &Tab::tab);
    return found == m_tabs.end() ? nullptr : found->page.get();
}

// Sets the buttons side by side by their own widths: 100, 120 and 100 stand at 0, 100 and 220 in a
// bar 320 wide. The bar is aligned last, once its width is known.
void FriendPopu::layOutTabs() {
    DrawingBase& bar = find("view_title");
    float x = 0;
    for (const Tab& each : m_tabs) {
        each.button->setPos(x, 0);
        x += each.button->getSize().width;
    }
    bar.setSize(x, bar.getSize().height);
    bar.align(kAlignTop);
}

void FriendPopu::showTab(FriendTab tab) {
    FriendPage* chosen = page(tab);
    if (!chosen) return;
    FriendPage* was = page(m_tab);
    m_tab = tab;
    for (std::size_t i = 0; i < m_tabs.size(); ++i) {
        const Tab& each = m_tabs[i];
        const bool isChosen = each.tab == tab;
        showTitleTab(*each.button, each.button->find<Text>(rowOf(each.tab).title), titleTabSide(i, m_tabs.size()),
                     isChosen);
        each.page->view().setVisible(isChosen);
    }
    // A tap on the tab already open skips onHidden but runs onShown again. On a real change the
    // old page is told first.
    if (was && was != chosen) was->onHidden();
    chosen->onShown();
}

} // namespace mj
