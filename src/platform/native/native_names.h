// The names and values that the game and the device side of the native bridge agree on.
#pragma once

#include <string_view>

namespace mj::native {

// The dictionary under which a call or an answer is handed over, and the keys of a call's own dictionary.
inline constexpr std::string_view kLuaCallEvent = "LuaCallEvent";
inline constexpr std::string_view kparmPostfix = "_parm";
inline constexpr std::string_view kResultPostfix = "_result";
inline constexpr std::string_view kCallResult = "CallResult";

/// The entry through which every bridge call is made.
inline constexpr std::string_view kOnLuaCall = "OnLuaCall";

// Calls whose constant serves both ways where the answer comes back under the call's own name.
inline constexpr std::string_view kMutiLogin = "MutiLogin";
inline constexpr std::string_view kMutiPay = "MutiPay";
inline constexpr std::string_view kMutiExit = "MutiExit";
inline constexpr std::string_view kTakePhoto = "TakePhoto";
inline constexpr std::string_view kPickPhoto = "PickPhoto";
inline constexpr std::string_view kUploadImage = "UploadImage";
inline constexpr std::string_view kUploadFeedImage = "UploadFeedImage";
inline constexpr std::string_view kOpenWeb = "OpenWeb";
inline constexpr std::string_view kOpenRule = "OpenRule";
inline constexpr std::string_view kCloseRule = "CloseRule";
inline constexpr std::string_view kUpdateByLocal = "UpdateByLocal";
inline constexpr std::string_view kUpdateByUmeng = "UpdateByUmeng";
inline constexpr std::string_view kCheckPackByLocal = "CheckPackByLocal";
inline constexpr std::string_view kGotoStroeForUpdate = "GotoStoreForUpdate";
inline constexpr std::string_view kDownloadImage = "DownloadImage";
inline constexpr std::string_view kRenameImage = "RenameImage";
inline constexpr std::string_view kDownloadFile = "DownloadFile";
inline constexpr std::string_view kUnzip = "Unzip";
inline constexpr std::string_view kStartRecord = "StartRecord";
inline constexpr std::string_view kStopRecord = "StopRecord";
inline constexpr std::string_view kPlayBack = "PlayBack";
inline constexpr std::string_view kStopPlayBack = "StopPlayBack";
inline constexpr std::string_view kServerType = "ServerType";

// The "status" of the answer to `kMutiPay`: handed to the pay service, failed, cancelled by the player, locked.
inline constexpr std::string_view kSubmitPaySuccess = "1";
inline constexpr std::string_view kSubmitPayFailed = "-1";
inline constexpr std::string_view kSubmitPayCanceled = "0";
inline constexpr std::string_view kMMPayLocked = "-4";

// Requests and pushes of the device side.
inline constexpr std::string_view kGetUID = "AskUID";
inline constexpr std::string_view kGetUserInfo = "AskUserInfo";
inline constexpr std::string_view kShowBanner = "ShowBanner";
inline constexpr std::string_view kActivityGoFunction = "ActivityGoFunction";

// Calls and answers that go by their plain names.
inline constexpr std::string_view kEncodeStr = "encodeStr";
inline constexpr std::string_view kCompressString = "compressString";
inline constexpr std::string_view kUnCompressString = "unCompressString";
inline constexpr std::string_view kIsFileExist = "isFileExist";
inline constexpr std::string_view kGetInitValue = "GetInitValue";
inline constexpr std::string_view kGetShareURLOpenGameValue = "GetShareURLOpenGameValue";
/// The two synchronous calls above read their result under their name and this suffix.
inline constexpr std::string_view kFixedResultPostfix = "_result";
inline constexpr std::string_view kGetNetAvaliable = "GetNetAvaliable";
inline constexpr std::string_view kGetMarketNum = "getMarketNum";
inline constexpr std::string_view kCloseStartScreen = "CloseStartScreen";
inline constexpr std::string_view kSetFrame = "setFrame";
inline constexpr std::string_view kVibrate = "vibrate";
inline constexpr std::string_view kLoadSoundRes = "LoadSoundRes";
inline constexpr std::string_view kReportLuaError = "ReportLuaError";
inline constexpr std::string_view kReportLuaEvent = "ReportLuaEvent";
inline constexpr std::string_view kPayConfig = "payConfig";
inline constexpr std::string_view kStartPay = "startPay";
inline constexpr std::string_view kGameShare = "GameShare";
inline constexpr std::string_view kGetContacts = "getContacts";
inline constexpr std::string_view kLaunchMarket = "launchMarket";
inline constexpr std::string_view kVoteForGame = "VoteForGame";
inline constexpr std::string_view kDialTelPhone = "DialTelPhone";
inline constexpr std::string_view kEnterQGroup = "EnterQGroup";
inline constexpr std::string_view kLobbyLoginSuccessed = "lobbyLoginSuccessed";
inline constexpr std::string_view kReportGoodsIden = "ReportGoodsIden";
inline constexpr std::string_view kSendUserInfo = "getUserInfo";
inline constexpr std::string_view kDownloadImageAnswer = "downloadImage";
inline constexpr std::string_view kActivityClose = "ActivityClose";
inline constexpr std::string_view kCloseActivity = "closeActivity";
inline constexpr std::string_view kGetGeTuiId = "GetGeTuiId";
inline constexpr std::string_view kShareSuccess = "ShareSuccess";
inline constexpr std::string_view kShareClose = "ShareClose";
inline constexpr std::string_view kPlayLoading = "playLoading";
inline constexpr std::string_view kPlayLoadingLong = "playLoadingLong";
inline constexpr std::string_view kStopLoading = "stopLoading";
inline constexpr std::string_view kControlLogin = "controlLogin";
inline constexpr std::string_view kPlayClickSound = "playClickSound";
inline constexpr std::string_view kSwitchRoomTableWhileIPAD = "SwitchRoomTableWhileIPAD";
inline constexpr std::string_view kGetCurrentServerInfo = "getCurrentServerInfo";
inline constexpr std::string_view kGetCurrentServerURL = "getCurrentServerURL";
inline constexpr std::string_view kGetCurrentActivityURL = "getCurrentActivityURL";
inline constexpr std::string_view kPushShareURLOpenGameValue = "PushShareURLOpenGameValue";
inline constexpr std::string_view kRuleFinish = "ruleFinish";
inline constexpr std::string_view kRuleClose = "ruleClose";
inline constexpr std::string_view kKeyBack = "keyBack";
inline constexpr std::string_view kUpdateVersion = "UpdateVersion";
inline constexpr std::string_view kUpdateSuccess = "UpdateSuccess";
inline constexpr std::string_view kUpdating = "Updating";
inline constexpr std::string_view kUmengUpdate = "UmengUpdate";

// The file services, each with its own entry, hook and dictionaries.
inline constexpr std::string_view kHttpDownAddReadFile = "HttpDownAddReadFile";
inline constexpr std::string_view kRequestExecute = "request_execute";
inline constexpr std::string_view kRequestPrefix = "request_";
inline constexpr std::string_view kDownloadImageFile = "DownloadImageFile";
inline constexpr std::string_view kImageRequestExecute = "image_request_execute";
inline constexpr std::string_view kImageRequestPrefix = "image_request_";
inline constexpr std::string_view kImageResponse = "image_response";
inline constexpr std::string_view kCommonEvent = "CommonEvent";
inline constexpr std::string_view kUploadDumpFile = "uploadDumpFile";
inline constexpr std::string_view kUploadDumpFileResponse = "uploadDumpFile_response";
inline constexpr std::string_view kDumpRequestPrefix = "dumpfile_request_";
/// Where the URL read names the request that finished. The game reads it there, so that reads may overlap.
inline constexpr std::string_view kResponse = "response";

/// Reply dictionaries that the game writes for the device side, each with one key of the same name.
inline constexpr std::string_view kGetUIDReply = "getUID";
inline constexpr std::string_view kBannerMsg = "bannerMsg";

} // namespace mj::native

namespace mj {

/// The game's id in the socket protocol.
inline constexpr int kGameId = 1;
/// Web-API texts go out as they are; the device side would compress them otherwise.
inline constexpr bool COMPRESS_FLAG = false;

/// Share types of "GameShare".
enum class ShareType {
    kSHARE_POPUP = 0,
    kSHARE_QQ_PIC = 1,
    kSHARE_QQ_URL = 2,
    kSHARE_WECHAT_PIC = 3,
    kSHARE_WECGAR_URL = 4,
    kSHARE_PHONE_SMS = 5
};
/// A share to friends rather than to the public.
inline constexpr bool kIsFriends = true;

/// Why the phone's contacts are asked for.
enum class ContactsReason {
    kGetContactsOnStart = 1,
    kGetContactsOnFriendTabOpen = 2,
    kGetContactsOnAuthorizeBtnClicked = 3
};

// Jump targets and parameters that activity pages send.
namespace activity {
inline constexpr std::string_view kStore = "store";
inline constexpr std::string_view kFeedback = "feedback";
inline constexpr std::string_view kRank = "rank";
inline constexpr std::string_view kInfo = "info";
inline constexpr std::string_view kRoom = "room";
inline constexpr std::string_view kDailyTask = "dailytask";
inline constexpr std::string_view kQuickCharge = "quickcharge";
inline constexpr std::string_view kQuickBuy = "quickbuy";
inline constexpr std::string_view kGame = "game";
inline constexpr std::string_view kGbmj = "gbmj";
inline constexpr std::string_view kGdmj = "gdmj";
inline constexpr std::string_view kShmj = "shmj";
inline constexpr std::string_view kHbmj = "hbmj";
inline constexpr std::string_view kWhmj = "whmj";
inline constexpr std::string_view kCsmj = "csmj";
inline constexpr std::string_view kQQGroup = "QQGroup";
} // namespace activity

} // namespace mj
