/*
 * Passes each adapter command to the one edition that the constructor picks from the device's id.
 * The constructor also ties the edition to the server's switches and gives its label and sid to
 * PhpManager. After that every forwarder logs through announce and then calls the edition's method
 * of the same name, returning its answer unchanged. The edition is never replaced or reset, so the
 * forwarders use it without a null test.
 */
#include "app/platform/platform_manager.h"

#include "app/platform/main_platform.h"
#include "app/platform/platform_factory.h"
#include "base/log.h"
#include "model/player/shield_data.h"
#include "net/php_manager.h"

namespace mj {
namespace {

constexpr Logger logger = overridePrint("PlatformManager");

// Called before the edition's method, so the log already names the command if the handler then
// fails. The number is the enum's: StartSceneInit logs 1 and QQNumberAdapter 24. A command
// inserted in the middle would shift the numbers of all later ones in the log.
void announce(AdapterCommand command, const BasePlatform& edition) {
    logger.printInfo("executeAdapter command = {}", static_cast<int>(command));
    logger.printInfo("[[ {} ]] 来处理该适配功能 {}", edition.getName(), static_cast<int>(command));
}

} // namespace

// Members are built in the order of their declaration, so the pay tables exist before the edition
// does. m_listeners is declared last and therefore destroyed first, before the edition that its
// callback uses. That callback holds this, so the manager must stay at its address while
// connected.
PlatformManager::PlatformManager(int platformId, PlatformHost& host)
    : m_platformId(platformId), m_platformRef(PlatformFactory::initPlatform(platformId, host)) {
    // Kept in a flag because the fallback below fills the pointer, after which a null test could
    // no longer tell that the id was unknown.
    const bool known = m_platformRef != nullptr;
    if (!known) {
        // Without an edition the start would never leave for the lobby.
        // The id comes from the device's start record, so it is the device's fault, logged as such.
        logger.printInfo("no edition has the id {}: the main edition stands in", platformId);
        m_platformRef = std::make_unique<MainPlatform>(host);
    }
    // The edition has the last word over the server's switches.
    ShieldData::getInstance().applied.connect(m_listeners, [this] { shieldDataAdapter(); });
    PhpManager& php = PhpManager::getInstance();
    // An unknown id is labelled as the edition that really runs: it gives "主版本", not the "未知" that
    // label would return for it. m_platformId still keeps the id as the device sent it.
    php.currPlatformName = PlatformFactory::label(known ? platformId : static_cast<int>(PlatformConfig::basePlatform));
    // Asked of the edition and not derived from the id, so with an unknown id it is the main
    // edition's sid. It must therefore come after the fallback.
    php.sid = m_platformRef->requestSid();
}

PlatformManager::~PlatformManager() = default;

void PlatformManager::startSceneInit() {
    announce(AdapterCommand::StartSceneInit, *m_platformRef);
    m_platformRef->startSceneInit();
}

void PlatformManager::requestChargeList(bool isLogin) {
    announce(AdapterCommand::RequestChargeList, *m_platformRef);
    m_platformRef->requestChargeList(isLogin);
}

// A caller that names no reason leaves sceneChargeData empty, and it reaches the edition empty; no
// default reason is put in here.
void PlatformManager::selectPayWay(const Shop& goodsInfo, bool isLuoMaFirst,
                                   std::optional<ChargeType> sceneChargeData) {
    announce(AdapterCommand::SelectPayWay, *m_platformRef);
    m_platformRef->selectPayWay(goodsInfo, isLuoMaFirst, sceneChargeData);
}

void PlatformManager::autoLoginAdapter(bool autoFlag) {
    announce(AdapterCommand::AutoLoginAdapter, *m_platformRef);
    m_platformRef->autoLoginAdapter(autoFlag);
}

void PlatformManager::loginCallbackAdapter(UserType type, const Json& data) {
    announce(AdapterCommand::LoginCallbackAdapter, *m_platformRef);
    // Editions can count on an object: null, an array or a plain value from the caller becomes {},
    // while an object passes through with its fields as they are.
    m_platformRef->loginCallbackAdapter(type, data.isObject() ? data : Json::object());
}

// The extent of the span is part of its type, so an edition may use indexes 0 to 3 without testing
// the size.
void PlatformManager::loginPopuAdapter(std::span<LoginView, 4> views) {
    announce(AdapterCommand::LoginPopuAdapter, *m_platformRef);
    m_platformRef->loginPopuAdapter(views);
}

void PlatformManager::loginBtnClickAdapter(int index) {
    announce(AdapterCommand::LoginBtnClickAdapter, *m_platformRef);
    m_platformRef->loginBtnClickAdapter(index);
}

ShopListIds PlatformManager::getShopListAppIdAndPmode() {
    announce(AdapterCommand::GetShopListAppIdAndPmode, *m_platformRef);
    return m_platformRef->getShopListAppIdAndPmode();
}

void PlatformManager::addPayTypeAdapter() {
    announce(AdapterCommand::AddPayTypeAdapter, *m_platformRef);
    m_platformRef->addPayTypeAdapter();
}

void PlatformManager::isOpenMusicAdapter() {
    announce(AdapterCommand::IsOpenMusicAdapter, *m_platformRef);
    m_platformRef->isOpenMusicAdapter();
}

void PlatformManager::requestLoginAfterVerify(const Json& params) {
    announce(AdapterCommand::RequestLoginAfterVerify, *m_platformRef);
    m_platformRef->requestLoginAfterVerify(params);
}

void PlatformManager::payPicAdapter() {
    announce(AdapterCommand::PayPicAdapter, *m_platformRef);
    m_platformRef->payPicAdapter();
}

void PlatformManager::settingBindAdapter(DrawingBase& bindView) {
    announce(AdapterCommand::SettingBindAdapter, *m_platformRef);
    m_platformRef->settingBindAdapter(bindView);
}

void PlatformManager::settingServiceAdapter(DrawingBase& ruleView, DrawingBase& serviceView) {
    announce(AdapterCommand::SettingServiceAdapter, *m_platformRef);
    m_platformRef->settingServiceAdapter(ruleView, serviceView);
}

// Runs on a direct call and also each time ShieldData signals applied, through the connection made
// in the constructor. An edition's handler must therefore bear being run more than once.
void PlatformManager::shieldDataAdapter() {
    announce(AdapterCommand::ShieldDataAdapter, *m_platformRef);
    m_platformRef->shieldDataAdapter();
}

bool PlatformManager::needPayInRoomViewAdapter() {
    announce(AdapterCommand::NeedPayInRoomViewAdapter, *m_platformRef);
    return m_platformRef->needPayInRoomViewAdapter();
}

bool PlatformManager::needLianYunExitAdapter() {
    announce(AdapterCommand::NeedLianYunExitAdapter, *m_platformRef);
    return m_platformRef->needLianYunExitAdapter();
}

void PlatformManager::firstPayViewAdapter(DrawingBase& firstPayView) {
    announce(AdapterCommand::FirstPayViewAdapter, *m_platformRef);
    m_platformRef->firstPayViewAdapter(firstPayView);
}

// The span only borrows the caller's array of pointers, so an edition that needs the buttons after
// the call must not keep the span itself.
void PlatformManager::friendInviteAdapter(std::span<DrawingBase* const> btns) {
    announce(AdapterCommand::FriendInviteAdapter, *m_platformRef);
    m_platformRef->friendInviteAdapter(btns);
}

void PlatformManager::invitePopuAdapter(std::span<DrawingBase* const> btns) {
    announce(AdapterCommand::InvitePopuAdapter, *m_platformRef);
    m_platformRef->invitePopuAdapter(btns);
}

// The pointer is passed on untested, so a null one reaches the edition as null.
void PlatformManager::shareTaskAdapter(WelfareInfo* welfareInfo) {
    announce(AdapterCommand::ShareTaskAdapter, *m_platformRef);
    m_platformRef->shareTaskAdapter(welfareInfo);
}

// Editions built on MutiPlatform answer false here unless they override it again.
bool PlatformManager::friendBillAdapter() {
    announce(AdapterCommand::FriendBillAdapter, *m_platformRef);
    return m_platformRef->friendBillAdapter();
}

void PlatformManager::authenticateBtnAdapter(DrawingBase& button) {
    announce(AdapterCommand::AuthenticateBtnAdapter, *m_platformRef);
    m_platformRef->authenticateBtnAdapter(button);
}

void PlatformManager::qqNumberAdapter(DrawingBase& qqNode, DrawingBase& serviceNode) {
    announce(AdapterCommand::QQNumberAdapter, *m_platformRef);
    m_platformRef->qqNumberAdapter(qqNode, serviceNode);
}

} // namespace mj
