// The one door to what differs between editions. Callers name the adapter command by its method.
//
//     PlatformManager::getInstance().loginBtnClickAdapter(4);
#pragma once

#include "app/platform/base_platform.h"
#include "app/platform/pay_tables.h"
#include "base/global.h"
#include "base/owner.h"

#include <memory>

namespace mj {

/// The commands, numbered as the log reports them.
enum class AdapterCommand {
    StartSceneInit = 1,
    RequestChargeList,
    SelectPayWay,
    AutoLoginAdapter,
    LoginCallbackAdapter,
    LoginPopuAdapter,
    LoginBtnClickAdapter,
    GetShopListAppIdAndPmode,
    AddPayTypeAdapter,
    IsOpenMusicAdapter,
    RequestLoginAfterVerify,
    PayPicAdapter,
    SettingBindAdapter,
    SettingServiceAdapter,
    ShieldDataAdapter,
    NeedPayInRoomViewAdapter,
    NeedLianYunExitAdapter,
    FirstPayViewAdapter,
    FriendInviteAdapter,
    InvitePopuAdapter,
    ShareTaskAdapter,
    FriendBillAdapter,
    AuthenticateBtnAdapter,
    QQNumberAdapter,
};

class PlatformManager : public Singleton<PlatformManager> {
public:
    /// An id that names no edition gets the main one, so that the game still starts.
    PlatformManager(int platformId, PlatformHost& host);
    ~PlatformManager();

    /// The edition in force, for the whole run.
    BasePlatform& edition() { return *m_platformRef; }
    /// The edition id that the start record named.
    int platformId() const { return m_platformId; }
    /// The pay methods of this game's edition and server, which `unitePayTables()` gives.
    UnitePayTables& payTables() { return m_payTables; }

    // One forwarder for each command; each logs the command and the edition that handles it.

    void startSceneInit();
    void requestChargeList(bool isLogin);
    /// Buys `goodsInfo` by the method that the edition chooses; `sceneChargeData` is why, for the report.
    void selectPayWay(const Shop& goodsInfo, bool isLuoMaFirst, std::optional<ChargeType> sceneChargeData = {});
    void autoLoginAdapter(bool autoFlag);
    void loginCallbackAdapter(UserType type, const Json& data = Json::object());
    void loginPopuAdapter(std::span<LoginView, 4> views);
    void loginBtnClickAdapter(int index);
    ShopListIds getShopListAppIdAndPmode();
    void addPayTypeAdapter();
    void isOpenMusicAdapter();
    void requestLoginAfterVerify(const Json& params);
    void payPicAdapter();
    void settingBindAdapter(DrawingBase& bindView);
    void settingServiceAdapter(DrawingBase& ruleView, DrawingBase& serviceView);
    void shieldDataAdapter();
    bool needPayInRoomViewAdapter();
    bool needLianYunExitAdapter();
    void firstPayViewAdapter(DrawingBase& firstPayView);
    void friendInviteAdapter(std::span<DrawingBase* const> btns);
    void invitePopuAdapter(std::span<DrawingBase* const> btns);
    void shareTaskAdapter(WelfareInfo* welfareInfo);
    bool friendBillAdapter();
    void authenticateBtnAdapter(DrawingBase& button);
    void qqNumberAdapter(DrawingBase& qqNode, DrawingBase& serviceNode);

private:
    UnitePayTables m_payTables;
    int m_platformId;
    std::unique_ptr<BasePlatform> m_platformRef;
    Scope m_listeners;
};

} // namespace mj
