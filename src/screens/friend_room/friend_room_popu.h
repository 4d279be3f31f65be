// The friend-room page over the whole screen. Its first tab opens a private table: a rule set, its rounds and
// options, the fee, and up to three online friends to invite; its second lists the player's past series, page by
// page, with the score sheet of the chosen one.
#pragma once

#include "app/popup_doors.h"
#include "model/friend_room/bill_data.h"
#include "model/friend_room/room_offers.h"
#include "model/social/friend.h"
#include "ui/windows/popup.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace mj {

class BaseLayer;
class Button;
class ScrollView;
class ScrollViewEx;

/// A drop-down chooser of one option: a title bar that opens a short list, whose first choice is taken at once.
class ChooseAdapter {
public:
    using Chosen = std::function<void(const std::string& key, int value)>;
    ChooseAdapter(DrawingBase& view, const std::vector<RoomChoice>& choices, Chosen chosen);

    const std::string& key() const { return m_key; }
    int value() const { return m_value; }
    /// Takes row `index` of the list.
    void choose(std::size_t index);

private:
    void initChooseList();

    DrawingBase& m_view;
    std::vector<RoomChoice> m_choices;
    Chosen m_chosen;
    std::string m_key;
    int m_value = 0;
};

class FriendRoomPopu : public Popup<FriendRoomPopu, FriendRoomDoor> {
public:
    static constexpr WindowTag kTag = WindowTag::FriendRoomPopu;
    static constexpr std::size_t kMaxInvited = 3;
    static constexpr int kFriendTab = 1;
    static constexpr int kBillTab = 2;
    using Popup::Popup;
    ~FriendRoomPopu() override;

    // What the page shows, for whoever looks at it from outside.
    const std::vector<FriendRoomOffer>& offers() const { return m_offers; }
    std::optional<std::size_t> selectedOffer() const { return m_selected; }
    const std::optional<RoomChoices>& choices() const { return m_choices; }
    Coins fee() const { return m_fee; }
    const std::map<UserId, FriendPtr>& selectedFriends() const { return m_selectedFriends; }
    BillPtr selectedBill() const { return m_curBill; }

    void onClickFriendTab(int tab);
    void selectFriendRoomIndex(std::size_t index);
    /// The round button `index` of the selected rule set.
    void chooseRound(std::size_t index);
    /// Chooser 1 or 2 takes its row `index`.
    void chooseOption(int chooser, std::size_t index);
    void toggleSichuan(bool dingQue);
    /// Ticks or unticks the friend, with the toasts that refuse it.
    void toggleFriend(const FriendPtr& friendRecord);
    void createRoom();
    void changeSelectBillRecordItem(const BillPtr& bill);

protected:
    void fill(const NoData& data) override;
    void teardown() override;

private:
    void wireEvents();
    void onFriendRoomConfigRsp(std::vector<FriendRoomOffer> offers);
    void initFriendRoomView();
    void selectGameTypeExtra(std::size_t index);
    void updateFee(Coins fee);
    void initFriendList(int tab);
    void initHaoyouItem(BaseLayer& row, const FriendPtr& friendRecord);
    void updateCheckedNodes();
    void updateSelectNum();
    void initFriendRoomRecordItem(BaseLayer& row, const BillPtr& bill);
    void insertRecordItem(int count);
    void updateBillDetailView(const FriendRoomBillInfo& bill);
    void markGameTypeButtons(std::size_t selected);
    void markRoundButtons(std::size_t selected);

    std::vector<FriendRoomOffer> m_offers;
    std::optional<std::size_t> m_selected;
    std::optional<GameType> m_gameType;
    std::optional<RoomChoices> m_choices;
    Coins m_fee = 0;
    std::vector<Button*> m_gameTypeButtons;
    std::vector<Button*> m_roundButtons;
    std::array<std::unique_ptr<ChooseAdapter>, 2> m_adapters;
    std::optional<std::int64_t> m_lastCreate;

    std::map<UserId, FriendPtr> m_selectedFriends;
    std::array<bool, 2> m_listInit{};
    ScrollView* m_friendList = nullptr;
    ScrollViewEx* m_recordList = nullptr;
    ScrollView* m_sheet = nullptr;
    std::vector<std::pair<BaseLayer*, BillPtr>> m_billRecordList;
    BillPtr m_curBill;
    int m_tab = kFriendTab;
};

} // namespace mj
