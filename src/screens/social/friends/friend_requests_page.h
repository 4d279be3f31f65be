// The friends screen's page of requests: the people who asked to be friends, with their coins and record, each to be
// accepted or ignored. A row goes at once; the friendship comes with the server's answer.
#pragma once

#include "screens/social/friends/friend_popu.h"

namespace mj {

class ScrollView;

class FriendRequestsPage : public FriendPage {
public:
    FriendRequestsPage(FriendPopu& popup, DrawingBase& view);

    void onShown() override;

private:
    void drawList();

    ScrollView* m_list = nullptr;
    bool m_listInit = false;
};

} // namespace mj
