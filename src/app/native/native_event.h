// The game's side of the bridge to the device's own code: typed calls out, answers back on the event bus.
//
//     NativeEvent::getInstance().downloadFile(NativePack::Faces);
//     listen<Event::Call>(*this, [this](const Event::Call& answer) { if (answer.is(native::kMutiLogin)) ... });
//
// Answers come in a later frame, never inside the call. An answer may carry no data: the call failed.
#pragma once

#include "base/global.h"
#include "base/json.h"
#include "base/owner.h"
#include "base/property.h"
#include "engine/motion/timer.h"
#include "platform/native/native_names.h"
#include "protocol/command.h"
#include "protocol/user_id.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mj {

class NativeDevice;
class NativeMemory;

namespace Event {
/// An answer of the device side that `NativeEvent` does not handle itself. Each listener tests the name.
struct Call {
    std::string_view name;
    /// Nothing when the call failed; an empty node when the text is not JSON.
    const Json* data = nullptr;
    std::string_view text;

    bool is(std::string_view answer) const { return name == answer; }
    bool failed() const { return data == nullptr; }
};
} // namespace Event

/// The share panel has closed; the hand-result popups end their share.
struct ShareClosed {};

/// The optional packs that are downloaded and unpacked on demand.
enum class NativePack { Faces, Props, GuangdongVoices, ShanghaiVoices, SichuanVoices };

struct NativePackInfo {
    NativePack pack;
    /// "image" or "audio".
    std::string_view kind;
    std::string_view file;
    /// What the player reads in the progress toasts, and the pack's name on the bridge.
    std::string_view tag;
    /// Below the data folder, ending in "/".
    std::string_view folder;
    /// Whether it brings pictures of its own, with an index of them, which the game reads once it is unpacked.
    bool pictures = false;
};

const NativePackInfo& packInfo(NativePack pack);
/// Nothing for a tag of no pack.
const NativePackInfo* packOfTag(std::string_view tag);

/// Reads the pictures of the packs that are there and bring pictures; a pack that should be there but whose pictures
/// cannot be read is taken as missing, so that it is fetched again.
void usePicturePacks();

/// The room link that the game was opened with, or that arrived while it runs; all 0 when there is none.
struct InviteLink {
    std::int64_t fid = 0;
    int gameType = 0;
    int level = 0;
};

/// The fields of a share, as the share panel takes them.
struct ShareRecord {
    std::string title;
    std::string content;
    /// "capture", "local", "url", "custom" or "null".
    std::string image_type = "null";
    std::string image_name;
    std::string image_url;
    std::string target_url;
    std::string userName;
    ShareType shareType = ShareType::kSHARE_POPUP;
    bool friends = false;
    Json params;
};

class NativeEvent : public TimerOwner, public Singleton<NativeEvent> {
public:
    /// Without a device every call is absorbed, and the synchronous ones give their stub values.
    NativeEvent(NativeMemory& memory, NativeDevice* device);
    ~NativeEvent() override;

    // The protocol.

    /// Hands one call to the device side; without `parameters` nothing but the name is written.
    void callNativeEvent(std::string_view name, std::optional<std::string_view> parameters = {});

    struct Result {
        std::string name;
        /// Nothing when the answer's status is other than 0.
        std::optional<Json> data;
        std::string text;
    };
    /// Reads and consumes the answer in flight.
    std::optional<Result> getNativeCallResult();
    /// Routes one answer to its handler, or else to `Event::Call`.
    void onNativeCallDone(const Result& result);
    /// The device side has posted an answer.
    void onEventCall();
    void onEventPause();
    void onEventResume();

    InviteLink getOpenGameLink();
    /// Keeps a link that leads to a room for the login, or, with a player signed in, has the hub enter the room.
    void applyInviteLink(const InviteLink& link);

    /// At the table, a connection that is not up 5 s after the start counts as timed out.
    void startTimeOutAnim();
    void stopTimeOutAnim();

    // Calls with a result at once.

    std::string encodeStr(std::string_view text);
    /// {"flag", "result"} as text, or nothing.
    std::optional<std::string> compressString(std::string_view text);
    std::optional<std::string> unCompressString(std::string_view text);
    bool isFileExist(std::string_view path, std::string_view folder);
    /// The start record as JSON text.
    std::optional<std::string> GetInitValue();
    std::optional<std::string> GetShareURLOpenGameValue();
    bool GetNetAvaliable();
    int GetMarketNum();

    // Calls whose answer, if any, comes later.

    void CloseStartScreen();
    void setFrame(int framesPerSecond);
    void Vibrate();
    void PreloadAllSound(const Json& musics, const Json& effects);
    void ReportLuaError(std::string_view faultInfo);
    void ReportLuaEvent(std::string_view eventKey, std::string_view value);
    /// Leaves the game through the edition's channel.
    void Exit();
    /// The channel SDK's login for the last account type.
    void login(Json record = Json::object());
    void StartUnitePay(const Json& order);
    void payConfig(const Json& record);
    void startPay(const Json& record);
    void takePhoto(UserId user);
    void pickPhoto(std::string_view name);
    /// The web API's record goes with it, "do" set to `action`.
    void uploadImage(std::string_view url, std::string_view imageName, int action);
    void uploadFeedbackImage(std::string_view url, std::string_view imageName, const Json& api);
    void renameImage(std::string_view oldName, std::string_view newName, std::string_view url);
    /// `done` gets whether the picture was stored, and the folder and name it was stored under.
    using ImageDone = std::function<void(int status, const std::string& folder, const std::string& name)>;
    void downloadImage(const Owner& owner, std::string_view url, std::string_view folder, std::string_view name,
                       ImageDone done);
    void downloadFile(NativePack pack);
    void unzip(std::string_view kind, std::string_view folder, std::string_view file, std::string_view tag);
    void openAppleActivity(std::string_view url);
    /// The activity centre with the player's activity record.
    void openVelunActivity(const Json& activityRecord);
    void openRule(std::string_view url);
    void closeRule();
    void UpdateByLocal(std::string_view url, int force = 0);
    void UpdateByUmeng(int isActUpdata, int isDeltaUpdate, int isForceUpdate, int isCheckForProcess);
    void CheckPackByLocal(std::string_view url);
    void GoToStoreForUpdate(std::string_view url);
    void ServerType(int type);
    void GameShare(const ShareRecord& record);
    void GetContacts(ContactsReason reason);
    void LaunchMarket();
    void VoteForGame();
    void DialTelPhone(std::string_view telphone);
    void EnterQGroup(std::string_view qNumber, std::string_view qLink, int tip);
    void appleLoginSuccessed();
    void ReportGoodsIden(const Json& goods);
    void reportAPNSToken(const Json& record);
    void startRecord();
    void stopRecord();
    void playBack();
    void stopPlayBack();
    /// What was asked of the device's recorder, and not yet ended, whichever screen asked.
    bool recording() const { return m_recording; }
    bool playingBack() const { return m_playingBack; }

private:
    using Handler = void (NativeEvent::*)(const Result&);

    void call(std::string_view name, const Json& parameters);
    std::optional<std::string> callForText(std::string_view name, std::optional<std::string_view> parameters,
                                           std::string_view resultPostfix);
    std::int64_t callForInt(std::string_view name, std::optional<std::string_view> parameters, std::int64_t fallback);
    void onTimeOut();

    void onDownloadImage(const Result& result);
    void onDownloadFile(const Result& result);
    void onUnzip(const Result& result);
    void onUploadImage(const Result& result);
    void onRenameImage(const Result& result);
    void onGeTuiId(const Result& result);
    void onShareSuccess(const Result& result);
    void onShareClose(const Result& result);
    void onGetUID(const Result& result);
    void onGetUserInfo(const Result& result);
    void onPlayLoading(const Result& result);
    void onPlayLoadingLong(const Result& result);
    void onStopLoading(const Result& result);
    void onShowBanner(const Result& result);
    void onControlLogin(const Result& result);
    void onPlayClickSound(const Result& result);
    void onActivityClose(const Result& result);
    void onCloseActivity(const Result& result);
    void onSwitchRoomTable(const Result& result);
    void onServerInfo(const Result& result);
    void onServerUrl(const Result& result);
    void onActivityUrl(const Result& result);
    void onContacts(const Result& result);
    void onPushInvite(const Result& result);
    void onLaunchMarket(const Result& result);
    void onNothing(const Result& result);

    static const std::map<std::string, Handler, std::less<>>& handlers();

    NativeMemory& m_memory;
    NativeDevice* m_device;
    int m_downloadId = 0;
    bool m_recording = false;
    bool m_playingBack = false;
    struct PendingImage {
        Life life;
        ImageDone done;
    };
    std::map<std::string, PendingImage, std::less<>> m_images;
    Handle<Timer> m_timeOutAnim;
};

} // namespace mj
