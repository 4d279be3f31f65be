// The editions that partner channels distribute. They differ in data more than in behaviour, so each is a row of
// `channelEditions()`, which one class plays; the 爱游戏 edition, which offers its own login beside the guest's, adds
// the little it does otherwise.
#pragma once

#include "app/platform/main_platform.h"
#include "app/platform/pay_tables.h"
#include "net/php_manager.h"
#include "platform/geometry.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace mj {

/// A field of the channel SDK's login answer and the field of the login request that carries it.
struct AnswerField {
    std::string_view from;
    std::string_view to;
};

/// A field that the login request always carries, whatever the answer says.
struct FixedField {
    std::string_view to;
    Json value;
};

/// How the login popup looks on an edition that offers one way in: the guest's place, moved to the middle of the row.
struct SingleLoginLook {
    /// The button's picture in place of the guest's.
    std::optional<std::string_view> image;
    /// A wide button instead of the round one, with its place in the view.
    std::optional<Vec2> buttonSize;
    Vec2 buttonPos;
    /// The label in place of "游客登录".
    std::optional<std::string_view> text;
};

struct ChannelEdition {
    PlatformConfig edition;
    /// The name that the log gives the edition.
    std::string_view name;
    /// In the device line of reports.
    std::string_view label;
    UserType loginType;
    int shoplistAppid;
    /// The pay mode whose pay class fetches the goods list.
    int showlistPmode;
    /// The channel SDK's own pay method.
    std::optional<int> nativePayId;
    /// Signs in as a guest on every connection rather than through the channel's SDK.
    bool guestOnly = false;
    /// Sends the SDK's whole answer with the login rather than the fields below.
    bool wholeAnswer = false;
    std::vector<AnswerField> answerFields;
    std::vector<FixedField> fixedFields;
    /// A field of the answer that goes inside the request's "append" record, under its own name.
    std::optional<std::string_view> appendedField;
    /// A field that the answer lacks or leaves empty goes as an empty text; otherwise an empty one is left out.
    bool emptyAsText = false;
    /// The answer's field kept as the player's channel token, which the channel's pay method sends with each order.
    std::optional<std::string_view> tokenField;
    /// A token that the edition keeps whatever the answer says.
    std::optional<std::string_view> fixedToken;
    SingleLoginLook look;
    /// The pay methods that the pay chooser may show, in place of the main edition's.
    std::vector<PayPicture> payPictures;
    /// Adds its own method to the server's configuration when the server leaves it out.
    bool addsNativePay = false;

    // Screens that the edition changes.
    bool hideBindRow = false;
    bool hideTermsButtons = false;
    /// The start value "isOpenMusic" sets the volumes at each start.
    bool musicFromStart = false;
    /// No first-purchase offer, whatever the server says.
    bool noFirstPay = false;
    bool noChargeAtTable = false;
    /// The lobby's back key leaves at once through the channel.
    bool channelExit = false;
    bool hideRealName = false;
    /// No QQ group on the help page; the service line takes its place.
    bool hideQQGroup = false;
};

/// The fifteen channel editions.
std::span<const ChannelEdition> channelEditions();
/// The row of an edition id, if it is a channel's.
const ChannelEdition* findChannelEdition(int platformId);

class ChannelPlatform : public MutiPlatform {
public:
    ChannelPlatform(PlatformHost& host, const ChannelEdition& row);

    const ChannelEdition& row() const { return m_row; }

    void autoLoginAdapter(bool autoFlag) override;
    void loginCallbackAdapter(UserType type, const Json& data) override;
    void loginPopuAdapter(std::span<LoginView, 4> views) override;
    void loginBtnClickAdapter(int index) override;
    void addPayTypeAdapter() override;
    void isOpenMusicAdapter() override;
    void payPicAdapter() override;
    void settingBindAdapter(DrawingBase& bindView) override;
    void settingServiceAdapter(DrawingBase& ruleView, DrawingBase& serviceView) override;
    void shieldDataAdapter() override;
    bool needPayInRoomViewAdapter() override;
    bool needLianYunExitAdapter() override { return m_row.channelExit; }
    void firstPayViewAdapter(DrawingBase& firstPayView) override;
    void authenticateBtnAdapter(DrawingBase& button) override;
    void qqNumberAdapter(DrawingBase& qqNode, DrawingBase& serviceNode) override;

    /// The fields of an SDK answer that go with the login, by the row's rules.
    static Json loginFields(const ChannelEdition& row, const Json& answer);

protected:
    /// Signs in as a guest at once, over the open connection.
    void guestLogin();

private:
    const ChannelEdition& m_row;
};

/// The 爱游戏 edition: its own login and the guest's side by side, and whichever was used last signs in again.
class EgamePlatform : public ChannelPlatform {
public:
    explicit EgamePlatform(PlatformHost& host);

    void autoLoginAdapter(bool autoFlag) override;
    void loginPopuAdapter(std::span<LoginView, 4> views) override;
    void loginBtnClickAdapter(int index) override;
};

} // namespace mj
