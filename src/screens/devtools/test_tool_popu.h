// The test tools of a test build, opened only from the system strip: guest accounts and their history on each
// server, the server switch, two reconnect tests, ten fake marquee lines, every seat's hand, table changes, a sample
// result, client-only edits of the coins and the first purchase, recording and playing back the input, the table's
// automatic readiness, and a report of each refresh of someone's coins.
#pragma once

#include "model/settings/deployment.h"
#include "ui/overlays/system_info_wnd.h"
#include "ui/windows/popup.h"

#include <optional>
#include <string>

namespace mj {

class EditText;
struct FreshMoneyRsp;
enum class ServerType;

/// One entry of the guest account history: "server-user-suffix-nickname".
struct AccountRecord {
    std::string server;
    std::string userId;
    std::string suffix;
    std::string nick;
};
/// Nothing for a record of fewer than three fields. The nickname keeps what follows the third "-".
std::optional<AccountRecord> parseAccountRecord(std::string_view record);
/// "ip:port", with a port from 1 to 65535; nothing for anything else.
std::optional<Gate> parseGate(std::string_view text);
/// A whole number, with spaces around it; nothing for anything else.
std::optional<std::int64_t> parseWhole(std::string_view text);

class TestToolPopu : public Popup<TestToolPopu, TestToolDoor> {
public:
    static constexpr WindowTag kTag = WindowTag::TestToolPopu;
    using Popup::Popup;

    bool recording() const { return m_recording; }
    bool playingBack() const { return m_playingBack; }

protected:
    void fill(const NoData& data) override;
    void refill(const NoData& data) override;

private:
    void bindButton(std::string_view name, std::function<void()> action);
    EditText& field(std::string_view name) const;
    void showValues();

    void createAccount();
    void openAccountList();
    void switchAccount(const AccountRecord& record);
    void cutServer(ServerType type);
    void cutToTypedServer();
    void afterServerCut(ServerType type);
    void greyServerButton(ServerType type);
    void reconnectTest(bool closeFirst, std::string_view fieldName);
    void pushFakeAnnouncements();
    void showSampleResult();
    void changeMoney();
    void finishFirstPay();
    void toggleRecord();
    void togglePlayBack();
    void toggleAutoReady();
    void showAutoReady();
    void onFreshMoneyRsp(const FreshMoneyRsp& money);

    bool m_recording = false;
    bool m_playingBack = false;
    Handle<Timer> m_reconnect;
};

} // namespace mj
