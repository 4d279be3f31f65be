// The answers and requests of the device side that the bridge handles itself.
//
// The bridge outlives the game's services: it is made before them and stays for the error page, and the device may
// answer at any moment. So each service of the game that an answer reaches is asked after first (`hasInstance`), and
// an answer for one that is not there is dropped.
#include "app/native/native_event.h"

#include "app/app.h"
#include "app/requests/friend_requests.h"
#include "app/requests/lobby_requests.h"
#include "base/cache_names.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/event_dispatcher.h"
#include "engine/pictures.h"
#include "engine/system.h"
#include "model/player/user_data.h"
#include "model/settings/game_config.h"
#include "model/settings/game_setting.h"
#include "model/settings/hall_config.h"
#include "model/social/contact_data.h"
#include "model/sound/game_sound.h"
#include "model/sound/sound_names.h"
#include "net/php_manager.h"
#include "net/socket_mgr.h"
#include "platform/native/native_memory.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/overlays/game_loading.h"
#include "ui/windows/window_manager.h"

#include <fmt/format.h>

namespace mj {
namespace {

using namespace native;

constexpr Logger logger = overridePrint("NativeEvent");

// An answer without data gives 0, which the handlers below treat like a failure, since they look
// for 1 or, while downloading, 2.
int statusOf(const NativeEvent::Result& result) {
    return result.data ? (*result.data)["status"].asInt() : 0;
}

std::string textOf(const NativeEvent::Result& result, std::string_view key) {
    return result.data ? (*result.data)[key].asString() : std::string{};
}

// The tip service may not exist when the device answers, and then the message is simply lost.
void toast(const std::string& text) {
    if (AlarmTip::hasInstance()) AlarmTip::play(text);
}

/// Eleven digits and nothing else, once the blanks around it are gone.
std::optional<std::string> mobileNumber(const Json& tel) {
    if (!tel.exists()) return std::nullopt;
    // Blanks are trimmed only at the ends: " 12345678901 " passes, while "123-4567-8901" has 13
    // characters and is refused. A country prefix makes the number too long as well.
    const std::string number(trim(tel.asString()));
    if (number.size() != 11) return std::nullopt;
    for (const char digit : number)
        if (digit < '0' || digit > '9') return std::nullopt;
    return number;
}

/// The availability flag of the start record that belongs to a pack.
int* canUse(NativePack pack) {
    // Null means that the start record's service is not there, so callers must test the pointer.
    // It points into the `PhpManager` itself, and writing through it changes the record.
    if (!PhpManager::hasInstance()) return nullptr;
    PhpManager& php = PhpManager::getInstance();
    switch (pack) {
    case NativePack::Faces: return &php.faceCanUse;
    case NativePack::Props: return &php.propCanUse;
    case NativePack::GuangdongVoices: return &php.gdmjCanUse;
    case NativePack::ShanghaiVoices: return &php.shmjCanUse;
    case NativePack::SichuanVoices: break;
    }
    return &php.scmjCanUse;
}

void setCanUse(NativePack pack, bool usable) {
    if (int* flag = canUse(pack)) *flag = usable ? 1 : 0;
}

/// Whether the pack's pictures could be read, or it brings none.
bool readPictures(NativePack pack) {
    const NativePackInfo& info = packInfo(pack);
    // Voice and other packs without pictures count as read, so `onUnzip` can ask this for any
    // pack. A pack with pictures fails when the picture service is not there.
    if (!info.pictures) return true;
    return Pictures::hasInstance() && Pictures::getInstance().addPack(std::string(info.folder));
}

} // namespace

// Checks the picture packs that the record already calls usable. One whose pictures cannot be read
// has its flag set back to 0, so the record does not promise pictures that cannot be drawn.
void usePicturePacks() {
    for (const NativePack pack : {NativePack::Faces, NativePack::Props}) {
        const int* flag = canUse(pack);
        if (flag && *flag == 1 && !readPictures(pack)) {
            logger.printInfo("the pictures of the pack {} cannot be read", packInfo(pack).tag);
            setCanUse(pack, false);
        }
    }
}

// Ties the name of each device answer to its handler. The map is built on the first call and
// shared afterwards; `std::less<>` allows a lookup by string view without making a string. A new
// answer needs its entry here as well as its method.
const std::map<std::string, NativeEvent::Handler, std::less<>>& NativeEvent::handlers() {
    static const std::map<std::string, Handler, std::less<>> map{
        {std::string(kLoadSoundRes), &NativeEvent::onNothing},
        {std::string(kActivityClose), &NativeEvent::onActivityClose},
        {std::string(kDownloadImageAnswer), &NativeEvent::onDownloadImage},
        {std::string(kDownloadFile), &NativeEvent::onDownloadFile},
        {std::string(kUnzip), &NativeEvent::onUnzip},
        {std::string(kUploadImage), &NativeEvent::onUploadImage},
        {std::string(kRenameImage), &NativeEvent::onRenameImage},
        {std::string(kGetGeTuiId), &NativeEvent::onGeTuiId},
        {std::string(kShareSuccess), &NativeEvent::onShareSuccess},
        {std::string(kShareClose), &NativeEvent::onShareClose},
        {std::string(kGetUID), &NativeEvent::onGetUID},
        {std::string(kGetUserInfo), &NativeEvent::onGetUserInfo},
        {std::string(kPlayLoading), &NativeEvent::onPlayLoading},
        {std::string(kPlayLoadingLong), &NativeEvent::onPlayLoadingLong},
        {std::string(kStopLoading), &NativeEvent::onStopLoading},
        {std::string(kShowBanner), &NativeEvent::onShowBanner},
        {std::string(kControlLogin), &NativeEvent::onControlLogin},
        {std::string(kPlayClickSound), &NativeEvent::onPlayClickSound},
        {std::string(kCloseActivity), &NativeEvent::onCloseActivity},
        {std::string(kSwitchRoomTableWhileIPAD), &NativeEvent::onSwitchRoomTable},
        {std::string(kGetCurrentServerInfo), &NativeEvent::onServerInfo},
        {std::string(kGetCurrentServerURL), &NativeEvent::onServerUrl},
        {std::string(kGetCurrentActivityURL), &NativeEvent::onActivityUrl},
        {std::string(kGetContacts), &NativeEvent::onContacts},
        {std::string(kPushShareURLOpenGameValue), &NativeEvent::onPushInvite},
        {std::string(kLaunchMarket), &NativeEvent::onLaunchMarket},
    };
    return map;
}

// Gives a known answer that needs no action an entry in the map.
void NativeEvent::onNothing(const Result&) {}

// Closing the device's activity acts like the Back key, so what closes is up to the window
// manager. `onCloseActivity` instead closes one window by its tag.
void NativeEvent::onActivityClose(const Result&) {
    if (WindowManager::hasInstance()) WindowManager::getInstance().onKeyBack();
}

void NativeEvent::onCloseActivity(const Result&) {
    if (WindowManager::hasInstance()) WindowManager::getInstance().closeWindowByTag(WindowTag::ActivityPopu);
}

void NativeEvent::onDownloadImage(const Result& result) {
    if (!result.data) return;
    const std::string id = (*result.data)["id"].asString();
    const auto found = m_images.find(id);
    // An id that nobody waits for is ignored. This also covers a second answer for the same id,
    // since the first one removes the entry.
    if (found == m_images.end()) return;
    // Taken out and erased before the callback runs, so a callback that starts another download
    // cannot disturb the entry in use or have its new entry erased.
    const PendingImage pending = std::move(found->second);
    m_images.erase(found);
    // The callback runs only while `life` still holds. The result code of this answer is under
    // "stat", not under "status" as in the others.
    if (pending.life && pending.done)
        pending.done((*result.data)["stat"].asInt(), textOf(result, "folder"), textOf(result, "name"));
}

void NativeEvent::onDownloadFile(const Result& result) {
    if (!result.data) return;
    const int status = statusOf(result);
    const std::string tag = textOf(result, "tag");
    const NativePackInfo* pack = packOfTag(tag);
    if (!pack) {
        // Only the packs of the game are unpacked, and only into their own folders.
        logger.printInfo("refused the download of an unknown pack {}", tag);
        return;
    }
    // Status 1 means the file has arrived and 2 that it is still coming, with a percentage.
    // Anything else, a missing status included, is a failure and marks the pack as unusable.
    if (status == 1) {
        toast(fmt::format("下载{}完成，正在解压", tag));
        // Kind and folder come from the game's own pack table; only the path of the downloaded
        // file is taken from the answer. The pack becomes usable in `onUnzip`, not here.
        unzip(pack->kind, pack->folder, textOf(result, "path"), tag);
    } else if (status == 2) {
        toast(fmt::format("正在下载{} {}%", tag, (*result.data)["progress"].asInt()));
    } else {
        setCanUse(pack->pack, false);
        toast(fmt::format("下载{}失败", tag));
    }
}

void NativeEvent::onUnzip(const Result& result) {
    if (!result.data) return;
    const std::string tag = textOf(result, "tag");
    const NativePackInfo* pack = packOfTag(tag);
    // The order matters: the pictures are read only when unpacking succeeded and the tag is known.
    // The flag goes up last, so a pack whose pictures cannot be read is reported as failed
    // although it was unpacked.
    if (statusOf(result) == 1 && pack && readPictures(pack->pack)) {
        toast(fmt::format("解压{}完成", tag));
        setCanUse(pack->pack, true);
        return;
    }
    // A pack that did not unpack is not there, whatever an earlier copy left.
    if (pack) setCanUse(pack->pack, false);
    toast(fmt::format("解压{}失败", tag));
}

void NativeEvent::onUploadImage(const Result& result) {
    // The player may have signed out while the upload ran, and the id is needed below for the
    // cached picture's name.
    const bool signedIn = MyUserData && MyUserData->id.get().valid();
    const Json* data = result.data ? &(*result.data)["data"] : nullptr;
    if (!data || statusOf(result) != 1 || !signedIn) {
        toast("上传头像失败");
        return;
    }
    toast("上传头像成功");
    const std::string bimg = (*data)["bimg"].asString();
    const std::string cacheName = getMd5ImageName(kHeadImagePrefix, MyUserData->id.get().value, bimg);
    // The uploaded temporary file moves to the name made from the prefix, the player's id and
    // `bimg`. The new head URL is not set here but in `onRenameImage`, once the renaming has
    // succeeded.
    renameImage(MyUserData->uploadTemp.get(), std::string(kHeadImageFolder) + cacheName, bimg);
}

void NativeEvent::onRenameImage(const Result& result) {
    if (!result.data || statusOf(result) != 1) return;
    // Checked again, because the account may have gone between the upload's answer and this one.
    if (MyUserData && MyUserData->id.get().valid()) MyUserData->setHeadUrl(textOf(result, "url"));
}

void NativeEvent::onGeTuiId(const Result& result) {
    if (!result.data || !GameConfig::hasInstance()) return;
    const std::string clientId = textOf(result, "clientId");
    auto& config = GameConfig::getInstance();
    // An empty id never overwrites a stored one, and an unchanged id does not cause another save.
    if (clientId.empty() || clientId == config.getuiId) return;
    config.getuiId = clientId;
    config.save();
}

void NativeEvent::onShareSuccess(const Result&) {
    if (GameSocketMgr) GameSocketMgr->sendMsg(WebCommand::REPORT_SHARE_PHP_REQUEST, Json::object(), false);
}

void NativeEvent::onShareClose(const Result&) {
    dispatch(ShareClosed{});
}

void NativeEvent::onGetUID(const Result&) {
    // The reply goes through the shared memory, with the same constant as both its group and its
    // key. Nothing is written while nobody is signed in.
    if (MyUserData && MyUserData->id.get().valid())
        m_memory.setInt(kGetUIDReply, kGetUIDReply, MyUserData->id.get().value);
}

void NativeEvent::onGetUserInfo(const Result&) {
    if (!MyUserData || !MyUserData->id.get().valid()) return;
    const UserData& user = *MyUserData;
    // The receiver finds these values by key, so the spelling of the keys, `headNmaeMD5` included,
    // is part of the exchange. The two enums travel as plain integers.
    call(kSendUserInfo, Json::object({{"id", user.id.get().value},
                                      {"sessionId", user.sessionId.get()},
                                      {"userType", static_cast<int>(user.userType.get())},
                                      {"nick", user.nick.get()},
                                      {"sex", static_cast<int>(user.sex.get())},
                                      {"headName", user.headName.get()},
                                      {"headUrl", user.headUrl.get()},
                                      {"headNmaeMD5", user.md5Name()}}));
}

// Both loading handlers register the same pseudo command, so the single `onStopLoading` ends the
// wait whichever of them began it.
void NativeEvent::onPlayLoading(const Result&) {
    if (GameLoading::hasInstance()) GameLoading::getInstance().addPhpCommand(PseudoCommand::NATIVE_WAIT);
}

void NativeEvent::onPlayLoadingLong(const Result&) {
    if (GameLoading::hasInstance()) GameLoading::getInstance().addPhpCommandLong(PseudoCommand::NATIVE_WAIT);
}

void NativeEvent::onStopLoading(const Result&) {
    if (GameLoading::hasInstance()) GameLoading::getInstance().onCommandResponse(PseudoCommand::NATIVE_WAIT);
}

void NativeEvent::onShowBanner(const Result&) {
    // The text lies in the shared memory, not in the answer, which is why the parameter is
    // unnamed. A missing or empty text shows nothing.
    const std::string text = m_memory.getString(kBannerMsg, kBannerMsg).value_or("");
    if (!text.empty()) toast(text);
}

void NativeEvent::onControlLogin(const Result&) {
    globalCheckAutoLogin();
}

void NativeEvent::onPlayClickSound(const Result&) {
    if (kEffectPlayer) kEffectPlayer->play(Effects::AudioButtonClick);
}

void NativeEvent::onSwitchRoomTable(const Result&) {
    if (GameSetting::hasInstance()) GameSetting::getInstance().roomBgFile.set("room/table_iPad.png");
}

void NativeEvent::onServerInfo(const Result&) {
    if (!HallConfig::hasInstance()) return;
    const HallConfig& hall = HallConfig::getInstance();
    // The answer is left in the shared memory under the name of the question, as JSON text.
    // Without the hall configuration nothing is written.
    m_memory.setString(
        kGetCurrentServerInfo, kGetCurrentServerInfo,
        Json::object({{"ip", hall.gate.ip}, {"port", hall.gate.port}, {"domain", hall.getDomain()}}).encode());
}

void NativeEvent::onServerUrl(const Result&) {
    if (!HallConfig::hasInstance()) return;
    // Encoded as a JSON string, so the stored text includes the quotation marks and the reader has
    // to decode it.
    m_memory.setString(kGetCurrentServerURL, kGetCurrentServerURL,
                       Json(HallConfig::getInstance().getDomain()).encode());
}

void NativeEvent::onActivityUrl(const Result&) {
    if (!HallConfig::hasInstance()) return;
    const HallConfig& hall = HallConfig::getInstance();
    const bool known = hall.serverType == ServerType::Normal || hall.serverType == ServerType::Test ||
                       hall.serverType == ServerType::Dev;
    // A server type other than these three stores an empty JSON value instead of an address, so
    // the key is written either way.
    m_memory.setString(kGetCurrentActivityURL, kGetCurrentActivityURL,
                       known ? Json(hall.getActivityUrl()).encode() : Json().encode());
}

void NativeEvent::onContacts(const Result& result) {
    if (!MyContactData) return;
    ContactData& contacts = *MyContactData;
    // Emptied before the data is looked at, so an answer without data leaves an empty list rather
    // than the contacts of an earlier one.
    contacts.clear();
    if (!result.data) return;
    const Json list = Json::decode(result.text);
    for (const Json& entry : list.items()) {
        const auto number = mobileNumber(entry["tel"]);
        // An entry whose number is not a plain eleven-digit one is skipped, and the rest of the
        // list still counts.
        if (!number) continue;
        contacts.add({.name = entry["name"].asString(), .tel = *number});
    }
    // The ids are asked for in batches of 10 on iOS and 50 elsewhere. With 120 kept contacts, 50
    // makes requests of 50, 50 and 20.
    const std::size_t batch = System::getPlatform() == kPlatformIOS ? 10 : 50;
    const std::vector<ContactInfo>& kept = contacts.getData();
    for (std::size_t start = 0; start < kept.size(); start += batch) {
        // Counts one per batch, not per contact, and goes up before the request is sent.
        ++contacts.idRequestNum;
        const auto from = kept.begin() + static_cast<std::ptrdiff_t>(start);
        // `std::min` shortens the last batch to what is left, so the end of the range never passes
        // the end of the list. With 120 contacts and a start of 100 it takes 20.
        globalRequestContactsIdList({from, from + static_cast<std::ptrdiff_t>(std::min(batch, kept.size() - start))});
    }
}

void NativeEvent::onPushInvite(const Result& result) {
    if (!result.data) return;
    const Json& record = *result.data;
    // The record's lower-case "gametype" becomes `gameType`; a push thus takes the same path as an
    // invitation link.
    applyInviteLink(
        {.fid = record["fid"].asInt64(), .gameType = record["gametype"].asInt(), .level = record["level"].asInt()});
}

void NativeEvent::onLaunchMarket(const Result&) {
    if (GameSocketMgr) GameSocketMgr->sendMsg(WebCommand::COMMENT_SUCC_PHP_REQUEST, Json::object(), true);
}

// Passes on just the token and the channel id; other fields of the record are not sent. Without a
// game socket the report is dropped, not kept for later.
void NativeEvent::reportAPNSToken(const Json& record) {
    if (!GameSocketMgr) return;
    GameSocketMgr->sendMsg(
        WebCommand::IOS_REPORT_PUSH_TOKEN_REQUEST,
        Json::object({{"APNSToken", record["APNSToken"].asString()}, {"channel_id", record["channel_id"].asString()}}),
        false);
}

} // namespace mj
