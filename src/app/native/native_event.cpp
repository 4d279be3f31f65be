// The bridge to the device side. It outlives the game's services, being made before them and kept for the error
// page, so what it asks of one of them it asks only while that one is there (`hasInstance`).
#include "app/native/native_event.h"

#include "app/app.h"
#include "app/native/native_files.h"
#include "app/platform/platform_manager.h"
#include "app/platform/plugin_util.h"
#include "base/log.h"
#include "engine/event_dispatcher.h"
#include "model/player/user_data.h"
#include "model/settings/game_config.h"
#include "model/settings/game_setting.h"
#include "model/settings/hall_config.h"
#include "model/sound/game_sound.h"
#include "net/php_manager.h"
#include "net/socket_mgr.h"
#include "platform/native/native_device.h"
#include "platform/native/native_memory.h"

#include <array>

namespace mj {
namespace {

using namespace native;

constexpr Logger logger = overridePrint("NativeEvent");

// `std::string_view` has no `+` of its own, so the first part is copied into a string and the
// second appended. The bridge's entry names are built this way, as call name plus postfix.
std::string cat(std::string_view a, std::string_view b) {
    return std::string(a).append(b);
}

// `packInfo` uses the enum value as the index into this table, so the rows must stand in the order
// of `NativePack`: `Props` is 1 and finds the second row. A new pack needs its row at the same
// place. The voice packs leave `pictures` at its default, false.
constexpr std::array kPacks{
    NativePackInfo{NativePack::Faces, "image", "expression.zip", "表情", "expression/", true},
    NativePackInfo{NativePack::Props, "image", "friendsAnim.zip", "道具", "friendsAnim/", true},
    NativePackInfo{NativePack::GuangdongVoices, "audio", "gdmj.zip", "广东声音", "ogg/gdmj/"},
    NativePackInfo{NativePack::ShanghaiVoices, "audio", "shmj.zip", "上海声音", "ogg/shmj/"},
    NativePackInfo{NativePack::SichuanVoices, "audio", "scmj.zip", "四川声音", "ogg/scmj_1/"},
};

// Maps the bridge's pack to the one that `HallConfig` knows the download address by. Sichuan
// leaves the switch and takes the last return, which also gives the function a value on every
// path.
ResourcePack resourcePackOf(NativePack pack) {
    switch (pack) {
    case NativePack::Faces: return ResourcePack::Expression;
    case NativePack::Props: return ResourcePack::FriendsAnim;
    case NativePack::GuangdongVoices: return ResourcePack::Gdmj;
    case NativePack::ShanghaiVoices: return ResourcePack::Shmj;
    case NativePack::SichuanVoices: break;
    }
    return ResourcePack::Scmj;
}

} // namespace

// No range check: the value must be one of the enumerators, each of which has a row.
const NativePackInfo& packInfo(NativePack pack) {
    return kPacks[static_cast<std::size_t>(pack)];
}

// The way back from a tag to its pack. The tag is compared byte for byte, so a changed text in
// `kPacks` changes the name on the bridge as well as the toast.
const NativePackInfo* packOfTag(std::string_view tag) {
    for (const auto& info : kPacks)
        if (info.tag == tag) return &info;
    return nullptr;
}

NativeEvent::NativeEvent(NativeMemory& memory, NativeDevice* device) : m_memory(memory), m_device(device) {
    // Pause and resume are listened to even without a device, since the music and the connection
    // need them too.
    listen<Event::Pause>(*this, [this] { onEventPause(); });
    listen<Event::Resume>(*this, [this] { onEventResume(); });
    if (!m_device) return;
    // The device has one hook for both sides of the game. Answers to named calls are taken here,
    // and the finished transfers are passed on to `NativeFiles`.
    m_device->hook = [this](NativeHook hook) {
        if (hook == NativeHook::Call) onEventCall();
        // The file side is made just after this bridge and ends just before it; a hook may come in between.
        else if (NativeFiles::hasInstance())
            NativeFiles::getInstance().onHook(hook);
    };
}

NativeEvent::~NativeEvent() {
    // The hook holds `this`, so it must go before the bridge does; a later answer would otherwise
    // call into a destroyed object. The device therefore has to outlive this bridge.
    if (m_device) m_device->hook = nullptr;
}

// The protocol.

void NativeEvent::callNativeEvent(std::string_view name, std::optional<std::string_view> parameters) {
    // Nothing is written to the shared dictionaries without a device, so no call is left there
    // unanswered.
    if (!m_device) return;
    // The parameters lie in a dictionary named after the call, under the name plus `kparmPostfix`.
    // They and the name must be in place before `call`, which itself carries only `kOnLuaCall`;
    // the device side learns from the memory which call is meant.
    if (parameters) m_memory.setString(name, cat(name, kparmPostfix), *parameters);
    m_memory.setString(kLuaCallEvent, kLuaCallEvent, name);
    m_device->call(kOnLuaCall);
}

// Sends the parameters as JSON text. Most typed calls below end here, so the keys they build are
// the bridge's own names and must stay as spelled.
void NativeEvent::call(std::string_view name, const Json& parameters) {
    callNativeEvent(name, parameters.encode());
}

// For calls that the device side answers before `call` returns: the result is read from the call's
// own dictionary straight after. The postfix is a parameter because some calls leave their result
// under `kFixedResultPostfix` and others under `kResultPostfix`.
std::optional<std::string> NativeEvent::callForText(std::string_view name, std::optional<std::string_view> parameters,
                                                    std::string_view resultPostfix) {
    if (!m_device) return std::nullopt;
    callNativeEvent(name, parameters);
    return m_memory.getString(name, cat(name, resultPostfix));
}

// Gives `fallback` when the device side left no number. It does not test for a device itself; its
// callers do that first, as each has its own stub value.
std::int64_t NativeEvent::callForInt(std::string_view name, std::optional<std::string_view> parameters,
                                     std::int64_t fallback) {
    callNativeEvent(name, parameters);
    return m_memory.getInt(name, cat(name, kResultPostfix), fallback);
}

// The entry read here is the same one that `callNativeEvent` writes. The result therefore holds
// copies of name and text, so that a handler can make a new call without changing the answer it is
// working on.
std::optional<NativeEvent::Result> NativeEvent::getNativeCallResult() {
    const auto name = m_memory.getString(kLuaCallEvent, kLuaCallEvent);
    if (!name || name->empty()) return std::nullopt;
    Result result{.name = *name};
    // Only status 0 is a success. A missing status reads as -1 and counts as a failure, which
    // leaves `data` unset and `text` empty.
    if (m_memory.getInt(*name, kCallResult, -1) != 0) return result;
    result.text = m_memory.getString(*name, cat(*name, kResultPostfix)).value_or("");
    // Erased once the text has been copied, so the old status and text cannot pass for the next
    // answer of the same name.
    m_memory.erase(*name);
    result.data = Json::decode(result.text);
    return result;
}

void NativeEvent::onNativeCallDone(const Result& result) {
    // Cleared before the routing, so whoever handles the answer already sees `playingBack()` as
    // false. A failed answer or another status leaves the flag as it is.
    if (result.name == kPlayBack && result.data && (*result.data)["status"].toInt64() == 1) m_playingBack = false;
    // A name in the table goes to its one handler and never reaches `Event::Call`; listeners get
    // only the names that are not in it.
    if (const auto found = handlers().find(result.name); found != handlers().end()) {
        (this->*found->second)(result);
        return;
    }
    // The event only points into `result`, so a listener that needs the name, data or text later
    // must copy them.
    dispatch(Event::Call{.name = result.name, .data = result.data ? &*result.data : nullptr, .text = result.text});
}

void NativeEvent::onEventCall() {
    // A hook without a name in the memory gives no result and is ignored.
    if (const auto result = getNativeCallResult()) onNativeCallDone(*result);
}

void NativeEvent::onEventPause() {
    if (kMusicPlayer) kMusicPlayer->pause();
}

void NativeEvent::onEventResume() {
    if (GameSetting::hasInstance()) GameSetting::getInstance().isSecondScene.set(false);
    if (kMusicPlayer) kMusicPlayer->resume();
    // Tests the connection after the pause.
    if (GameSocketMgr && GameSocketMgr->isSocketOpen()) GameSocketMgr->onHeartBeat();
    // A link may have brought the player back, so it is asked for at every resume. Without one the
    // `fid` is 0 and `applyInviteLink` does nothing.
    applyInviteLink(getOpenGameLink());
}

// Without a text, as is the case without a device, the link is all 0, which `applyInviteLink`
// takes as no link.
InviteLink NativeEvent::getOpenGameLink() {
    const auto text = GetShareURLOpenGameValue();
    if (!text) return {};
    const Json record = Json::decode(*text);
    return {.fid = record["fid"].asInt64(), .gameType = record["gametype"].asInt(), .level = record["level"].asInt()};
}

void NativeEvent::applyInviteLink(const InviteLink& link) {
    // Tested before anything is stored, so that a resume without a link does not wipe one that
    // still waits for the login.
    if (link.fid <= 0) return;
    if (PhpManager::hasInstance()) {
        PhpManager& php = PhpManager::getInstance();
        php.fid = static_cast<int>(link.fid);
        php.gameType = link.gameType;
        php.level = link.level;
    }
    // The link is stored by now, so the two cases differ only in who acts on it: the hub at once
    // for a player who is signed in, or else the login.
    if (MyUserData && MyUserData->isLogin.get()) {
        if (app) app->enterRoomByInviteLink();
        return;
    }
    // The login that follows the new connection, or the one under way, enters the room.
    if (GameSocketMgr && GameSocketMgr->isSocketClosed()) GameSocketMgr->closeSocketSync(true);
}

void NativeEvent::startTimeOutAnim() {
    // Ends a running timer first, so a second start counts the 5 s afresh and at most one timer
    // runs.
    stopTimeOutAnim();
    m_timeOutAnim = after(5000ms, [this] { onTimeOut(); });
}

void NativeEvent::stopTimeOutAnim() {
    m_timeOutAnim.destroy();
    m_timeOutAnim = {};
}

void NativeEvent::onTimeOut() {
    stopTimeOutAnim();
    // Checked only when the time is up: a player who has left the room, or a connection that has
    // opened by then, needs nothing done.
    if (app && app->isInRoom() && GameSocketMgr && !GameSocketMgr->isSocketOpen()) GameSocketMgr->closeSocketSync(true);
}

// Calls with a result at once. Without a device these are the stubs of a development desktop.

std::string NativeEvent::encodeStr(std::string_view text) {
    // The text goes out as it is, not wrapped in JSON. Without a device "abc" comes back as "abc";
    // with a device that leaves no result the answer is an empty string, not the unencoded text.
    return callForText(kEncodeStr, text, kResultPostfix).value_or(std::string(m_device ? "" : text));
}

// Unlike `encodeStr`, this wraps the text in an object under "content", and it leaves a missing
// result to the caller.
std::optional<std::string> NativeEvent::compressString(std::string_view text) {
    return callForText(kCompressString, Json::object({{"content", text}}).encode(), kResultPostfix);
}

std::optional<std::string> NativeEvent::unCompressString(std::string_view text) {
    return callForText(kUnCompressString, Json::object({{"content", text}}).encode(), kResultPostfix);
}

bool NativeEvent::isFileExist(std::string_view path, std::string_view folder) {
    if (!m_device) return false;
    // Only 1 means that the file is there; a missing answer reads as 0, so as no file.
    return callForInt(kIsFileExist, Json::object({{"path", path}, {"folder", folder}}).encode(), 0) == 1;
}

std::optional<std::string> NativeEvent::GetInitValue() {
    return callForText(kGetInitValue, std::nullopt, kFixedResultPostfix);
}

std::optional<std::string> NativeEvent::GetShareURLOpenGameValue() {
    return callForText(kGetShareURLOpenGameValue, std::nullopt, kFixedResultPostfix);
}

bool NativeEvent::GetNetAvaliable() {
    // A desktop without a device counts as online, while a device that gives no answer counts as
    // offline.
    if (!m_device) return true;
    return callForInt(kGetNetAvaliable, std::nullopt, 0) == 1;
}

int NativeEvent::GetMarketNum() {
    if (!m_device) return 0;
    return static_cast<int>(callForInt(kGetMarketNum, std::nullopt, 0));
}

// Calls whose answer, if any, comes later.

void NativeEvent::CloseStartScreen() {
    callNativeEvent(kCloseStartScreen);
}

void NativeEvent::setFrame(int framesPerSecond) {
    call(kSetFrame, Json::object({{"frameNum", framesPerSecond}}));
}

void NativeEvent::Vibrate() {
    callNativeEvent(kVibrate);
}

void NativeEvent::PreloadAllSound(const Json& musics, const Json& effects) {
    call(kLoadSoundRes, Json::object({{"bgMusic", musics}, {"soundRes", effects}}));
}

void NativeEvent::ReportLuaError(std::string_view faultInfo) {
    call(kReportLuaError, Json::object({{"faultInfo", faultInfo}}));
}

// The value travels under "param", not under its own name.
void NativeEvent::ReportLuaEvent(std::string_view eventKey, std::string_view value) {
    call(kReportLuaEvent, Json::object({{"eventKey", eventKey}, {"param", value}}));
}

void NativeEvent::Exit() {
    // Falls back to edition 1 when the platform manager is not there, so that leaving the game
    // still works early on or from the error page.
    const int edition = PlatformManager::hasInstance() ? PlatformManager::getInstance().platformId() : 1;
    call(kMutiExit, Json::object({{"pluginId", PluginUtil::convertPlatformId2Plugin(edition)}}));
}

void NativeEvent::login(Json record) {
    const UserType type = GameConfig::hasInstance() ? GameConfig::getInstance().lastUserType : UserType::None;
    // Anything but an object, null for instance, is replaced by an empty one, so that "pluginId"
    // has a record to go into. A "pluginId" given by the caller is overwritten.
    if (!record.isObject()) record = Json::object();
    record.set("pluginId", PluginUtil::convertLoginId2Plugin(type));
    call(kMutiLogin, record);
}

void NativeEvent::StartUnitePay(const Json& order) {
    call(kMutiPay, order);
}

void NativeEvent::payConfig(const Json& record) {
    call(kPayConfig, record);
}

void NativeEvent::startPay(const Json& record) {
    call(kStartPay, record);
}

// The picture is named after the player: user 1234 sends the name "1234".
void NativeEvent::takePhoto(UserId user) {
    call(kTakePhoto, Json::object({{"name", std::to_string(user.value)}}));
}

void NativeEvent::pickPhoto(std::string_view name) {
    call(kPickPhoto, Json::object({{"name", name}}));
}

// Shares its keys with `uploadFeedbackImage`; "type" tells them apart, 0 here and 1 there.
// Feedback brings its own `api` record, while here it comes from `PhpManager`, or is empty without
// one.
void NativeEvent::uploadImage(std::string_view url, std::string_view imageName, int action) {
    Json api = PhpManager::hasInstance() ? PhpManager::getInstance().getAPI() : Json::object();
    api.set("do", action);
    call(kUploadImage, Json::object({{"url", url}, {"uploadImageName", imageName}, {"api", api}, {"type", 0}}));
}

void NativeEvent::uploadFeedbackImage(std::string_view url, std::string_view imageName, const Json& api) {
    call(kUploadFeedImage, Json::object({{"url", url}, {"uploadImageName", imageName}, {"api", api}, {"type", 1}}));
}

void NativeEvent::renameImage(std::string_view oldName, std::string_view newName, std::string_view url) {
    call(kRenameImage, Json::object({{"oldName", oldName}, {"newName", newName}, {"url", url}}));
}

void NativeEvent::downloadImage(const Owner& owner, std::string_view url, std::string_view folder,
                                std::string_view name, ImageDone done) {
    ++m_downloadId;
    // Kept before the call, with the owner's life beside the callback. The count is raised first,
    // so the first download has id 1, sent as a number and kept under the text "1".
    m_images[std::to_string(m_downloadId)] = {owner.life(), std::move(done)};
    call(kDownloadImage, Json::object({{"id", m_downloadId}, {"url", url}, {"folder", folder}, {"name", name}}));
}

void NativeEvent::downloadFile(NativePack pack) {
    const NativePackInfo& info = packInfo(pack);
    // Without `HallConfig` the request still goes out, with an empty address.
    const std::string url = HallConfig::hasInstance() ? HallConfig::getInstance().getPackUrl(resourcePackOf(pack)) : "";
    call(kDownloadFile, Json::object({{"file", info.file}, {"type", info.kind}, {"url", url}, {"tag", info.tag}}));
}

// Takes the single values rather than a `NativePack`. "path" is the folder to unpack to, and the
// tag is the one `packOfTag` can turn back into a pack.
void NativeEvent::unzip(std::string_view kind, std::string_view folder, std::string_view file, std::string_view tag) {
    call(kUnzip, Json::object({{"file", file}, {"type", kind}, {"path", folder}, {"tag", tag}}));
}

namespace {

Json apiRecord() {
    return PhpManager::hasInstance() ? PhpManager::getInstance().getAPI() : Json::object();
}

} // namespace

void NativeEvent::openAppleActivity(std::string_view url) {
    call(kOpenWeb, Json::object({{"url", url}, {"api", apiRecord()}}));
}

// Makes the same `kOpenWeb` call as `openAppleActivity`, but the record goes out unchanged, so the
// caller must put everything the page needs into it.
void NativeEvent::openVelunActivity(const Json& activityRecord) {
    call(kOpenWeb, activityRecord);
}

void NativeEvent::openRule(std::string_view url) {
    call(kOpenRule, Json::object({{"url", url}, {"api", apiRecord()}}));
}

void NativeEvent::closeRule() {
    call(kCloseRule, Json::object());
}

void NativeEvent::UpdateByLocal(std::string_view url, int force) {
    call(kUpdateByLocal, Json::object({{"url", url}, {"force", force}}));
}

void NativeEvent::UpdateByUmeng(int isActUpdata, int isDeltaUpdate, int isForceUpdate, int isCheckForProcess) {
    call(kUpdateByUmeng, Json::object({{"isActUpdata", isActUpdata},
                                       {"isDeltaUpdate", isDeltaUpdate},
                                       {"isForceUpdate", isForceUpdate},
                                       {"isCheckForProcess", isCheckForProcess}}));
}

void NativeEvent::CheckPackByLocal(std::string_view url) {
    call(kCheckPackByLocal, Json::object({{"url", url}}));
}

void NativeEvent::GoToStoreForUpdate(std::string_view url) {
    // The key here is "urlstr", unlike the "url" of the other update calls.
    call(kGotoStroeForUpdate, Json::object({{"urlstr", url}}));
}

void NativeEvent::ServerType(int type) {
    call(kServerType, Json::object({{"type", type}}));
}

// Turns the record into plain JSON values: the share type becomes its number, `friends` becomes 1
// or 0, and null `params` become an empty object, so "params" is sent in every case.
void NativeEvent::GameShare(const ShareRecord& record) {
    call(kGameShare, Json::object({{"title", record.title},
                                   {"content", record.content},
                                   {"image_type", record.image_type},
                                   {"image_name", record.image_name},
                                   {"image_url", record.image_url},
                                   {"target_url", record.target_url},
                                   {"userName", record.userName},
                                   {"shareType", static_cast<int>(record.shareType)},
                                   {"friends", record.friends ? 1 : 0},
                                   {"params", record.params.isNull() ? Json::object() : record.params}}));
}

// The reason goes out as its number under "status", so the values of `ContactsReason` are part of
// the protocol.
void NativeEvent::GetContacts(ContactsReason reason) {
    call(kGetContacts, Json::object({{"status", static_cast<int>(reason)}}));
}

void NativeEvent::LaunchMarket() {
    callNativeEvent(kLaunchMarket);
}

void NativeEvent::VoteForGame() {
    callNativeEvent(kVoteForGame);
}

void NativeEvent::DialTelPhone(std::string_view telphone) {
    call(kDialTelPhone, Json::object({{"telphone", telphone}}));
}

void NativeEvent::EnterQGroup(std::string_view qNumber, std::string_view qLink, int tip) {
    call(kEnterQGroup, Json::object({{"qNumber", qNumber}, {"qLink", qLink}, {"tip", tip}}));
}

void NativeEvent::appleLoginSuccessed() {
    callNativeEvent(kLobbyLoginSuccessed);
}

void NativeEvent::ReportGoodsIden(const Json& goods) {
    call(kReportGoodsIden, goods);
}

void NativeEvent::startRecord() {
    // The flag notes what was asked, not what the device does: it is set without waiting for an
    // answer, and also when there is no device.
    m_recording = true;
    callNativeEvent(kStartRecord, "");
}

void NativeEvent::stopRecord() {
    m_recording = false;
    callNativeEvent(kStopRecord, "");
}

void NativeEvent::playBack() {
    // Before the call: a device with nothing to play answers at once that the playback is over.
    m_playingBack = true;
    callNativeEvent(kPlayBack, "");
}

void NativeEvent::stopPlayBack() {
    // Cleared at once, without waiting for the answer that ends a playback by itself.
    m_playingBack = false;
    callNativeEvent(kStopPlayBack, "");
}

} // namespace mj
