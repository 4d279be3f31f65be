// The player's own page, a full-screen popup with tabs: the profile (avatar, nickname, sex and title, which are sent
// when the page is dismissed, with the id, coins, phone credit, level, record and the real-name button), the best
// records of every rule set, and, while red packets are on, the logs of packets received and sent.
#pragma once

#include "app/popup_doors.h"
#include "screens/user/best_grade_page.h"
#include "screens/user/red_packet_log_view.h"
#include "ui/windows/popup.h"

#include <memory>
#include <optional>
#include <string>

namespace mj {

class Text;

namespace user_page {

/// The nickname as typed, without any "%" and cut to the whole characters that begin within its first 20 bytes.
/// `hadPercent` tells whether a "%" went.
std::string cleanNick(std::string_view typed, bool& hadPercent);
/// The width of the level bar: its fixed ends, and the rest by the experience gained, from 0 to all of it.
float levelBarWidth(float fullWidth, int curExp, int needExp);

} // namespace user_page

class UserPopu : public Popup<UserPopu, UserDoor> {
public:
    static constexpr WindowTag kTag = WindowTag::UserPopu;
    /// The tabs, by the index that an opener may give.
    enum class Tab { Profile = 1, BestGrade = 2, ReceivedLog = 3, SentLog = 4 };

    explicit UserPopu(std::string_view layout = "userPopu");
    ~UserPopu() override;

    Tab tab() const { return m_tab; }
    void showTab(Tab tab);
    /// What dismissing the page now would send.
    std::optional<std::string> changedNick() const;
    int chosenSex() const { return m_sex; }
    int chosenTitle() const { return m_titleId; }
    BestGradePage& bestGrade() { return *m_bestGrade; }
    RedPacketLogView* log(RedPacketLog which);

protected:
    void fill(const LobbyPopupData& data) override;
    void onHidenEnd(bool isOtherDismiss) override;

private:
    void wireProfile();
    void fillProfile();
    void chooseSex(int sex);
    void showHead();
    void buildTitles();
    void chooseTitle(int id);
    /// Brings the row of the title chosen into the chooser's view.
    void showWornTitle();
    void onNickEdited();
    void showAuthenticate(bool verified);
    void setupTabs();
    void sendChanges();

    bool m_redPackets = false;
    Tab m_tab = Tab::Profile;
    int m_sex = 1;
    int m_titleId = 0;
    bool m_nickEdited = false;
    bool m_sent = false;
    /// The picture just taken or picked, until it is the avatar.
    std::string m_photo;
    std::unique_ptr<BestGradePage> m_bestGrade;
    std::unique_ptr<RedPacketLogView> m_receivedLog;
    std::unique_ptr<RedPacketLogView> m_sentLog;
};

} // namespace mj
