// An edition of the game: how it signs in, which pay methods it offers, and what its screens show. This base holds
// what every edition does unless it says otherwise.
#pragma once

#include "base/json.h"
#include "model/constants.h"
#include "model/economy/shop_data.h"

#include <span>
#include <string>

namespace mj {

class DrawingBase;
class Images;
class PlatformHost;
class Text;
class WelfareInfo;

/// One choice of the login popup: the view, its button and the label below it.
struct LoginView {
    DrawingBase& view;
    Images& btn;
    Text& text;
};

/// What the shop's goods list is asked for with.
struct ShopListIds {
    int appId = 0;
    /// The pay mode whose pay class fetches the goods list.
    int pmode = 0;
};

class BasePlatform {
public:
    /// The pay mode of Alipay, which fetches the goods list by default.
    static constexpr int kAliPayPmode = 265;

    explicit BasePlatform(PlatformHost& host) : m_host(host) {}
    virtual ~BasePlatform() = default;

    /// The "sid" that every web-API request and order carries.
    static constexpr int kDefaultRequestSid = 7;

    const std::string& getName() const { return _name; }
    int requestSid() const { return _requestSid; }
    UserType getLoginType() const { return _loginType; }
    virtual ShopListIds getShopListAppIdAndPmode() const { return {_shoplistAppid, _showlistPmode}; }

    /// Signs in with the device's fields, over which `fields` are laid.
    void requestLoginPhp(const Json& fields = Json::object());
    virtual void requestLoginAfterVerify(const Json& fields) { requestLoginPhp(fields); }
    /// With the phone number and password that a form handed over, or else those remembered; a guest otherwise.
    void requestPhoneLogin();

    virtual void startSceneInit();
    virtual void requestChargeList(bool isLogin);
    virtual void selectPayWay(const Shop& goodsInfo, bool isLuoMaFirst, std::optional<ChargeType> sceneChargeData);
    /// Every connection of the game socket starts a login here.
    virtual void autoLoginAdapter(bool autoFlag);
    /// A channel SDK's login answer that matched the account type.
    virtual void loginCallbackAdapter(UserType type, const Json& data);
    virtual void loginPopuAdapter(std::span<LoginView, 4> views) { (void)views; }
    /// Choice 1 to 4 of the login popup: phone, WeChat, QQ, guest.
    virtual void loginBtnClickAdapter(int index) { (void)index; }
    virtual void addPayTypeAdapter() {}
    virtual void isOpenMusicAdapter() {}
    virtual void payPicAdapter() {}
    virtual void settingBindAdapter(DrawingBase& bindView) { (void)bindView; }
    virtual void settingServiceAdapter(DrawingBase& ruleView, DrawingBase& serviceView) {
        (void)ruleView;
        (void)serviceView;
    }
    virtual void shieldDataAdapter() {}
    /// Whether the table offers its "+" to buy coins.
    virtual bool needPayInRoomViewAdapter();
    /// Whether the lobby's back key leaves at once through the channel.
    virtual bool needLianYunExitAdapter() { return false; }
    virtual void firstPayViewAdapter(DrawingBase& firstPayView) { (void)firstPayView; }
    /// The friends popup's add-friend buttons: WeChat, QQ, contacts, face to face.
    virtual void friendInviteAdapter(std::span<DrawingBase* const> btns) { (void)btns; }
    /// The table's invitation buttons: WeChat, QQ, contacts.
    virtual void invitePopuAdapter(std::span<DrawingBase* const> btns) { (void)btns; }
    virtual void shareTaskAdapter(WelfareInfo* welfareInfo) { (void)welfareInfo; }
    /// Whether the friend-room bill may be shared.
    virtual bool friendBillAdapter() { return true; }
    virtual void authenticateBtnAdapter(DrawingBase& button) { (void)button; }
    virtual void qqNumberAdapter(DrawingBase& qqNode, DrawingBase& serviceNode) {
        (void)qqNode;
        (void)serviceNode;
    }

protected:
    PlatformHost& host() { return m_host; }
    /// Sets the last account type to `type` and signs in afresh over a new connection.
    void switchLogin(UserType type);

    std::string _name = "BasePlatform";
    UserType _loginType = UserType::Visitor;
    int _shoplistAppid = 1110;
    int _showlistPmode = kAliPayPmode;
    int _requestSid = kDefaultRequestSid;

private:
    PlatformHost& m_host;
};

} // namespace mj
