// The friends screen, a full-screen popup whose title tabs choose its pages: the player's friends with the private
// chat beside them, and the requests of people who want to be friends. Each page is a class of its own that the popup
// makes over its view of the layout (`FriendPage`), so that a page plugs in with its tab, its view and a row of
// `kFriendPages` in friend_popu.cpp.
#pragma once

#include "screens/lobby/lobby_doors.h"
#include "ui/windows/popup.h"

#include <memory>
#include <vector>

namespace mj {

class FriendPopu;

/// The tabs, by the numbers that the screen has always given them; their order on the bar is theirs too.
enum class FriendTab { MyFriends = 1, AddFriends = 2, Requests = 3 };

/// A page of the friends screen. It lives as long as the popup; whatever it binds or listens to, it ties to its view,
/// which is a drawing of the popup's tree and ends with it.
class FriendPage {
public:
    FriendPage(FriendPopu& popup, DrawingBase& view) : m_popup(popup), m_view(view) {}
    virtual ~FriendPage() = default;
    FriendPage(const FriendPage&) = delete;
    FriendPage& operator=(const FriendPage&) = delete;

    /// Its tab was chosen, also again: it asks for what it lacks, or draws what it has not drawn yet.
    virtual void onShown() {}
    /// Another tab was chosen, or the popup is going while the page shows.
    virtual void onHidden() {}

    DrawingBase& view() const { return m_view; }

protected:
    FriendPopu& popup() const { return m_popup; }

private:
    FriendPopu& m_popup;
    DrawingBase& m_view;
};

class FriendPopu : public Popup<FriendPopu, FriendDoor> {
public:
    static constexpr WindowTag kTag = WindowTag::FriendPopu;
    explicit FriendPopu(std::string_view layout = "friendLayout");
    ~FriendPopu() override;

    /// Shows the tab's page; a tab without a page is not there and changes nothing.
    void showTab(FriendTab tab);
    FriendTab tab() const { return m_tab; }
    /// The page of the tab, or null while the screen has no such page.
    FriendPage* page(FriendTab tab) const;
    template <class P>
    P& page(FriendTab tab) const {
        return dynamic_cast<P&>(*page(tab));
    }

protected:
    void fill(const LobbyPopupData& data) override;
    void teardown() override;

private:
    struct Tab {
        FriendTab tab;
        Button* button;
        std::unique_ptr<FriendPage> page;
    };

    void layOutTabs();

    std::vector<Tab> m_tabs;
    FriendTab m_tab = FriendTab::MyFriends;
};

} // namespace mj
