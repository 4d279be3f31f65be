#include "platform/native/native_device.h"

#include "base/device_id.h"
#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "platform/bitmap.h"
#include "platform/native/native_names.h"
#include "platform/native/pack_archive.h"
#include "platform/native/start_record.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>

extern char** environ;

namespace mj {
namespace {

namespace fs = std::filesystem;
using namespace native;

constexpr Logger logger = overridePrint("NativeDevice");

std::string cat(std::string_view a, std::string_view b) {
    return std::string(a).append(b);
}

/// Whether some interface other than the loopback is up.
bool networkUp() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool up = false;
    for (const ifaddrs* entry = interfaces; entry && !up; entry = entry->ifa_next)
        up = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(interfaces);
    return up;
}

std::string osVersion() {
    utsname name{};
    if (uname(&name) != 0) return "Linux";
    return fmt::format("{} {}", name.sysname, name.release);
}

/// Hands a web address to the desktop's browser, without a shell in between. Nothing when it could not start.
std::optional<pid_t> openInBrowser(std::string program, const std::string& url) {
    if (program.empty() || !isWebUrl(url)) return std::nullopt;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) return std::nullopt;
    return child;
}

} // namespace

/// A transfer on behalf of one call, which posts its answers as it goes.
class NativeDevice::Work {
public:
    std::unique_ptr<HttpTransfer> transfer;
    /// Called at each poll while the transfer runs, and once with its response.
    std::function<void(const HttpProgress&)> onProgress;
    std::function<void(const HttpResponse&)> onDone;

    /// True once done.
    bool poll() {
        if (const auto& response = transfer->response()) {
            onDone(*response);
            return true;
        }
        if (onProgress) onProgress(transfer->progress());
        return false;
    }
};

NativeDevice::NativeDevice(NativeMemory& memory, HttpTransport& http, NativeOptions options, NativeLimits limits)
    : m_memory(memory), m_http(http), m_options(std::move(options)), m_limits(limits),
      m_tape(pathBelow(m_options.dataDirectory, "record", "input.tape"), m_options.clock) {
    if (m_options.imageDirectory.empty()) m_options.imageDirectory = m_options.dataDirectory + "/images";
    if (m_options.audioDirectory.empty()) m_options.audioDirectory = m_options.dataDirectory + "/audio";
}

NativeDevice::~NativeDevice() = default;

std::vector<Input> NativeDevice::replayDue() {
    const bool wasPlaying = m_tape.playing();
    std::vector<Input> inputs = m_tape.due();
    // The game hears that the playback has run out; one that it stopped itself is not told.
    if (wasPlaying && !m_tape.playing()) answer(kPlayBack, Json::object({{"status", 1}}));
    return inputs;
}

void NativeDevice::call(std::string_view entry) {
    if (entry == kOnLuaCall)
        onLuaCall();
    else if (entry == kHttpDownAddReadFile)
        readUrl();
    else if (entry == kDownloadImageFile)
        downloadPicture();
    else if (entry == kCommonEvent)
        commonEvent();
    else
        logger.printInfo("no such entry: {}", entry);
}

void NativeDevice::poll() {
    m_http.poll();
    for (std::size_t index = 0; index < m_work.size();) {
        // A finished transfer posts before it is dropped; the list may grow meanwhile.
        if (m_work[index]->poll())
            m_work.erase(m_work.begin() + static_cast<std::ptrdiff_t>(index));
        else
            ++index;
    }
    // The browsers' openers end on their own; only ours are waited for.
    std::erase_if(m_openers, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
    // Answers posted by a hook wait for the next poll, so that one hook never runs inside another.
    auto due = std::move(m_answers);
    m_answers.clear();
    for (auto& answer : due) {
        answer.write();
        if (hook) hook(answer.hook);
    }
}

void NativeDevice::post(NativeHook kind, std::function<void()> write) {
    m_answers.push_back({kind, std::move(write)});
}

void NativeDevice::answer(std::string_view name, std::optional<Json> data) {
    post(NativeHook::Call, [this, name = std::string(name), data = std::move(data)] {
        if (data) {
            m_memory.setInt(name, kCallResult, 0);
            m_memory.setString(name, cat(name, kResultPostfix), data->encode());
        } else {
            m_memory.setInt(name, kCallResult, -1);
        }
        m_memory.setString(kLuaCallEvent, kLuaCallEvent, name);
    });
}

std::string NativeDevice::pathBelow(const std::string& root, std::string_view folder, std::string_view name) {
    const fs::path relative = fs::path(folder) / fs::path(name);
    if (relative.empty() || relative.is_absolute()) return {};
    for (const auto& step : relative)
        if (step == "..") return {};
    return root + "/" + relative.lexically_normal().string();
}

std::string NativeDevice::deviceId() const {
    const std::string path = m_options.dataDirectory + "/device_id";
    if (const auto stored = readFile(path)) {
        // A line's end that someone added does not change the id.
        if (const std::string_view id = trim(*stored); isMadeDeviceId(id)) return std::string(id);
        // What is left of a damaged id would be someone else's account, or one that every installation damaged the same
        // way shares: the player may want it back, and this installation starts afresh under an id of its own.
        const auto aside = setAsideDamaged(path);
        FwLog(aside ? fmt::format("{} is damaged; it is kept as {}, and a new id is made", path, *aside)
                    : fmt::format("{} is damaged and could not be set aside; a new id is made", path));
    }
    const std::string made = makeDeviceId();
    if (!writeFile(path, made)) logger.printInfo("the device id could not be stored");
    return made;
}

Json NativeDevice::startRecord() const {
    const auto packThere = [&](std::string_view folder) {
        std::error_code error;
        const std::string path = audioPath(folder, "");
        return fs::is_directory(path, error) && !fs::is_empty(path, error) ? 1 : 0;
    };
    // What a phone would tell of itself; the rest keeps what a record without it means.
    StartRecord desktop;
    desktop.packageName = "mahjong";
    desktop.appname = "麻将";
    desktop.files_path = m_options.dataDirectory + "/";
    desktop.lang = "zh";
    desktop.country = "CN";
    desktop.device_id = deviceId();
    desktop.modelName = "desktop";
    desktop.osVersion = osVersion();
    desktop.net = networkUp() ? "wifi" : "none";
    desktop.simType = 0;
    // A pack of pictures is there once its index is.
    const auto picturesThere = [&](std::string_view folder) {
        std::error_code error;
        return fs::is_regular_file(imagePath(folder, "images.index"), error) ? 1 : 0;
    };
    desktop.propCanUse = picturesThere("friendsAnim/");
    desktop.faceCanUse = picturesThere("expression/");
    desktop.gdmjCanUse = packThere("ogg/gdmj/");
    desktop.shmjCanUse = packThere("ogg/shmj/");
    desktop.scmjCanUse = packThere("ogg/scmj_1/");
    desktop.isTest = m_options.testBuild ? 1 : 0;
    Json record = desktop.toJson();
    if (m_options.startValues.isObject()) record.merge(m_options.startValues);
    return record;
}

void NativeDevice::onLuaCall() {
    const std::string name = m_memory.getString(kLuaCallEvent, kLuaCallEvent).value_or("");
    const std::string text = m_memory.getString(name, cat(name, kparmPostfix)).value_or("");
    const Json parameters = Json::decode(text);
    const std::string resultKey = cat(name, kResultPostfix);
    const auto result = [&](Json value) {
        if (value.isString())
            m_memory.setString(name, resultKey, value.asString());
        else
            m_memory.setInt(name, resultKey, value.asInt64());
    };

    // Synchronous calls.
    if (name == kEncodeStr) return result(percentEncode(text));
    if (name == kCompressString || name == kUnCompressString)
        return result(Json::object({{"flag", 0}, {"result", parameters["content"].asString()}}).encode());
    if (name == kIsFileExist) {
        const std::string path = imagePath(parameters["folder"].asString(), parameters["path"].asString());
        std::error_code error;
        return result(!path.empty() && fs::is_regular_file(path, error) ? 1 : 0);
    }
    if (name == kGetInitValue) return m_memory.setString(name, cat(name, kFixedResultPostfix), startRecord().encode());
    if (name == kGetShareURLOpenGameValue) {
        // A link opens one room: the next start of the question finds none.
        const bool give = !m_inviteTaken && m_options.inviteLink.isObject();
        m_inviteTaken = true;
        return m_memory.setString(name, cat(name, kFixedResultPostfix), give ? m_options.inviteLink.encode() : "");
    }
    if (name == kGetNetAvaliable) return result(m_options.serverIsLocal || networkUp() ? 1 : 0);
    if (name == kGetMarketNum) return result(0);

    // Calls that the desktop carries out without an answer.
    if (name == kCloseStartScreen) {
        if (!m_startScreenShown) return;
        m_startScreenShown = false;
        return startScreenClosed.emit();
    }
    if (name == kSetFrame) return frameRateRequested.emit(parameters["frameNum"].asInt(60));
    if (name == kMutiExit) {
        exitRequested.emit();
        // As the window's close button would, so that the frame loop ends the run.
        if (SDL_WasInit(SDL_INIT_EVENTS)) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
        return;
    }
    if (name == kReportLuaError) return reportError(parameters["faultInfo"].asString());
    // The desktop has no analytics service: an event is only noted for whoever debugs.
    if (name == kReportLuaEvent)
        return logger.printLog("DEBUG", "event {}: {}", parameters["eventKey"].asString(),
                               parameters["param"].asString());
    if (name == kOpenWeb) return openWeb(parameters);
    if (name == kGotoStroeForUpdate) {
        browse(parameters["urlstr"].asString());
        return;
    }

    // Calls with answers.
    if (name == kLoadSoundRes) return answer(name, Json::object());
    if (name == kMutiLogin) return login(parameters);
    if (name == kMutiPay) return pay(parameters);
    if (name == kTakePhoto || name == kPickPhoto) {
        if (!m_options.sandbox) return answer(name, std::nullopt);
        // A sample picture in the place where a camera would have put its photo; one picked from the gallery lies with
        // the pictures that the game can show.
        const std::string file = fmt::format("photos/{}.png", parameters["name"].asString("photo"));
        const std::string path = name == kPickPhoto ? imagePath("", file) : dataPath("", file);
        std::error_code error;
        if (!path.empty()) fs::create_directories(fs::path(path).parent_path(), error);
        const bool saved = !path.empty() && Bitmap::filled({96, 96}, Color{92, 158, 122, 255}).savePng(path);
        return answer(name, saved ? std::optional(Json::object({{"name", file}})) : std::nullopt);
    }
    if (name == kUploadImage || name == kUploadFeedImage) return upload(name, parameters);
    if (name == kRenameImage) return renameImage(parameters);
    if (name == kDownloadImage) return downloadImage(parameters);
    if (name == kDownloadFile) return downloadFile(parameters);
    if (name == kUnzip) return unzip(parameters);
    if (name == kOpenRule) {
        const bool opened = browse(parameters["url"].asString());
        // The page is in the browser, so the popup that would hold it has nothing to wait for.
        answer(kRuleFinish, Json::object());
        if (opened) answer(kRuleClose, Json::object());
        return;
    }
    // The page lies in the browser, so the game's side of it closes at once.
    if (name == kCloseRule) return answer(kRuleClose, Json::object());
    if (name == kUpdateByLocal) return answer(kUpdating, Json::object({{"msg", "暂时无法更新，请稍后再试"}}));
    if (name == kUpdateByUmeng) return answer(kUmengUpdate, Json::object({{"msg", "暂时无法更新，请稍后再试"}}));
    if (name == kGameShare) return share(parameters);
    if (name == kGetContacts) {
        if (!m_options.sandbox) return answer(name, std::nullopt);
        return answer(name, Json::array({Json::object({{"name", "张三"}, {"tel", "13800000001"}}),
                                         Json::object({{"name", "李四"}, {"tel", " 13800000002 "}}),
                                         Json::object({{"name", "王五"}, {"tel", "+86 138 0000 0003"}})}));
    }
    if (name == kLaunchMarket) {
        if (m_options.sandbox) answer(name, Json::object());
        return;
    }
    if (name == kStartRecord) return m_tape.startRecord();
    if (name == kStopRecord) {
        if (!m_tape.stopRecord()) logger.printError("the recorded input could not be kept");
        return;
    }
    if (name == kPlayBack) {
        // With nothing to play the playback is over at once.
        if (!m_tape.playBack()) answer(name, Json::object({{"status", 1}}));
        return;
    }
    if (name == kStopPlayBack) return m_tape.stopPlayBack();
    // Everything else needs a phone: dialling, groups, votes, store ids, push and server switches.
    logger.printInfo("{} needs a phone", name);
}

void NativeDevice::login(const Json& parameters) {
    // WeChat's and QQ's own apps sign in; a desktop has neither, sandbox or not, and says so at once.
    constexpr int kWeChatPlugin = 3;
    constexpr int kQQPlugin = 9;
    const int pluginId = parameters["pluginId"].asInt();
    const bool succeeds = m_options.sandbox && pluginId != kWeChatPlugin && pluginId != kQQPlugin;
    Json reply = Json::object({{"pluginId", pluginId}, {"status", succeeds ? 1 : 0}});
    if (succeeds) {
        const std::string id = deviceId();
        // The sample fields of each kind of SDK; the local server signs them in by their id.
        reply.set("appId", "sandbox").set("appSecret", "sandbox").set("code", id);
        reply.set("openid", id).set("access_token", cat("sandbox-", id));
        reply.set("id", id).set("token", cat("sandbox-", id));
        // The channels' SDKs, each with its own names for the same two things.
        for (const char* key : {"userId", "userID", "realm", "imei", "account"}) reply.set(key, id);
        for (const char* key : {"accessToken", "lpsust", "authocode", "qianbaocode", "sid"})
            reply.set(key, cat("sandbox-", id));
        reply.set("name", "沙盒玩家").set("userName", "沙盒玩家").set("version", "1");
        reply.set("appid", "sandbox").set("appkey", "sandbox").set("time", "0");
    }
    answer(kMutiLogin, reply);
}

namespace {

/// Where the order asks to be told that it was paid, if anywhere.
std::string notifyUrlOf(const Json& order) {
    if (order["notify_url"].isString()) return order["notify_url"].asString();
    for (const Json& member : order.items())
        if (member["notify_url"].isString()) return member["notify_url"].asString();
    return {};
}

} // namespace

void NativeDevice::pay(const Json& parameters) {
    const Json pluginId = parameters["pluginId"];
    const auto finish = [this, pluginId](std::string_view status) {
        answer(kMutiPay, Json::object({{"status", status}, {"pluginId", pluginId}}));
    };
    // Without a pay service the desktop hands nothing on, as a player who backs out of it.
    if (!m_options.sandbox) return finish(kSubmitPayCanceled);
    // The sandbox pays at once: it tells the server's notice address, as a pay service would. An order without one,
    // or one that the server does not take, is never paid, and the player must not be told that coins are coming.
    const std::string notify = notifyUrlOf(parameters);
    if (!isWebUrl(notify)) {
        logger.printInfo("the order names no notice address: the sandbox cannot pay it");
        return finish(kSubmitPayFailed);
    }
    auto work = std::make_unique<Work>();
    work->transfer = m_http.start({.url = notify, .timeout = 10s});
    work->onDone = [finish](const HttpResponse& response) {
        finish(response.ok() ? kSubmitPaySuccess : kSubmitPayFailed);
    };
    m_work.push_back(std::move(work));
}

void NativeDevice::share(const Json& parameters) {
    (void)parameters;
    if (m_options.sandbox) answer(kShareSuccess, Json::object());
    answer(kShareClose, Json::object());
}

bool NativeDevice::browse(const std::string& url) {
    const auto child = openInBrowser(m_options.browser, url);
    if (child) m_openers.push_back(*child);
    return child.has_value();
}

void NativeDevice::openWeb(const Json& parameters) {
    const std::string url = parameters["url"].asString();
    if (!browse(url)) logger.printInfo("not a web page: the activity page stays closed");
    answer(kActivityClose, Json::object());
}

void NativeDevice::downloadImage(const Json& parameters) {
    const std::string folder = parameters["folder"].asString();
    const std::string name = parameters["name"].asString();
    const Json id = parameters["id"];
    fetchPicture(parameters["url"].asString(), name.find('/') == std::string::npos ? imagePath(folder, name) : "",
                 Millis{0}, [this, id, folder, name](bool stored) {
                     answer(kDownloadImageAnswer,
                            Json::object({{"id", id}, {"stat", stored ? 1 : 0}, {"folder", folder}, {"name", name}}));
                 });
}

void NativeDevice::fetchPicture(const std::string& url, const std::string& path, Millis timeout,
                                std::function<void(bool)> done) {
    // The answer is posted, so it still comes at a later poll.
    if (path.empty() || fs::path(path).filename().empty()) return done(false);
    const std::string temporary = path + ".download";
    auto work = std::make_unique<Work>();
    work->transfer =
        m_http.start({.url = url, .saveTo = temporary, .maxBytes = m_limits.maxPicture, .timeout = timeout});
    work->onDone = [this, temporary, path, done](const HttpResponse& response) {
        const auto picture = response.ok() ? Bitmap::load(temporary) : std::nullopt;
        const bool fits = picture && picture->size.width <= m_limits.maxPictureSide &&
                          picture->size.height <= m_limits.maxPictureSide;
        std::error_code error;
        if (fits) fs::rename(temporary, path, error);
        if (!fits || error) fs::remove(temporary, error);
        done(fits && !error);
    };
    m_work.push_back(std::move(work));
}

void NativeDevice::downloadFile(const Json& parameters) {
    const std::string tag = parameters["tag"].asString();
    const std::string type = parameters["type"].asString();
    const std::string file = parameters["file"].asString();
    const std::string relative = cat("download/", file);
    const std::string path = dataPath("download/", file);
    const auto report = [this, tag, type](int status, Json extra = Json::object()) {
        Json reply = Json::object({{"status", status}, {"tag", tag}, {"type", type}});
        answer(kDownloadFile, reply.merge(extra));
    };
    if (path.empty() || file.empty() || file.find('/') != std::string::npos) return report(-1);
    auto work = std::make_unique<Work>();
    work->transfer = m_http.start(
        {.url = parameters["url"].asString(), .saveTo = path, .maxBytes = m_limits.maxPack, .timeout = Millis{0}});
    work->onProgress = [report, last = -1](const HttpProgress& progress) mutable {
        if (progress.total <= 0) return;
        const int percent = static_cast<int>(progress.done * 100 / progress.total);
        // Every tenth, so that the toasts can be read.
        if (percent / 10 == last / 10 || percent >= 100) return;
        last = percent;
        report(2, Json::object({{"progress", percent}}));
    };
    work->onDone = [report, relative](const HttpResponse& response) {
        if (response.ok())
            report(1, Json::object({{"path", relative}}));
        else
            report(-1);
    };
    m_work.push_back(std::move(work));
}

void NativeDevice::unzip(const Json& parameters) {
    const std::string tag = parameters["tag"].asString();
    const std::string archive = dataPath("", parameters["file"].asString());
    const std::string folder = parameters["path"].asString();
    const std::string destination =
        parameters["type"].asString() == "audio" ? audioPath(folder, "") : imagePath(folder, "");
    // A pack goes below the data folder, never onto it.
    const bool placed = !archive.empty() && !destination.empty() && !fs::path(folder).lexically_normal().empty() &&
                        fs::path(folder).lexically_normal() != ".";
    const bool unpacked = placed && unpackArchive(archive, destination, m_limits);
    if (!unpacked) logger.printInfo("the pack {} could not be unpacked", tag);
    std::error_code error;
    if (!archive.empty()) fs::remove(archive, error);
    answer(kUnzip, Json::object({{"status", unpacked ? 1 : 0}, {"tag", tag}}));
}

void NativeDevice::upload(std::string_view name, const Json& parameters) {
    // The feedback's picture was picked from the gallery; an avatar comes from the camera.
    const std::string image = parameters["uploadImageName"].asString();
    const std::string file = name == kUploadFeedImage ? imagePath("", image) : dataPath("", image);
    std::error_code error;
    const auto fail = [this, name = std::string(name)] { answer(name, std::nullopt); };
    if (file.empty() || !fs::is_regular_file(file, error)) return fail();
    HttpRequest request{.url = parameters["url"].asString(), .method = kHttpPost};
    request.form = {{.name = "api", .value = parameters["api"].encode()},
                    {.name = "type", .value = parameters["type"].asString("0")},
                    {.name = "upload", .file = file}};
    auto work = std::make_unique<Work>();
    work->transfer = m_http.start(request);
    work->onDone = [this, name = std::string(name), fail](const HttpResponse& response) {
        if (!response.ok()) return fail();
        const Json reply = Json::decode(response.body);
        answer(name, reply.isObject() ? reply : Json::object());
    };
    m_work.push_back(std::move(work));
}

void NativeDevice::renameImage(const Json& parameters) {
    const std::string from = dataPath("", parameters["oldName"].asString());
    const std::string to = imagePath("", parameters["newName"].asString());
    std::error_code error;
    bool moved = !from.empty() && !to.empty() && fs::is_regular_file(from, error);
    if (moved) {
        fs::create_directories(fs::path(to).parent_path(), error);
        fs::rename(from, to, error);
        moved = !error;
    }
    answer(kRenameImage, Json::object({{"status", moved ? 1 : 0}, {"url", parameters["url"]}}));
}

void NativeDevice::readUrl() {
    const std::int64_t id = m_memory.getInt(kRequestExecute, "id", 0);
    const std::string dictionary = fmt::format("{}{}", kRequestPrefix, id);
    const std::string url = m_memory.getString(dictionary, "url").value_or("");
    const auto timeout = Millis{std::max<std::int64_t>(0, m_memory.getInt(dictionary, "timeout", 0))};
    auto work = std::make_unique<Work>();
    work->transfer = m_http.start({.url = url, .timeout = timeout});
    work->onDone = [this, id, dictionary](const HttpResponse& response) {
        post(NativeHook::DownAddReadFile, [this, id, dictionary, response] {
            m_memory.setInt(dictionary, "error", response.ok() ? 1 : 0);
            m_memory.setString(dictionary, "ret", response.body);
            m_memory.setInt(kResponse, "id", id);
        });
    };
    m_work.push_back(std::move(work));
}

void NativeDevice::downloadPicture() {
    const std::int64_t id = m_memory.getInt(kImageRequestExecute, "id", 0);
    const std::string dictionary = fmt::format("{}{}", kImageRequestPrefix, id);
    const std::string name = m_memory.getString(dictionary, "name").value_or("");
    const std::string path = name.find('/') == std::string::npos
                                 ? imagePath(m_memory.getString(dictionary, "folder").value_or(""), name)
                                 : std::string();
    const auto timeout = Millis{std::max<std::int64_t>(0, m_memory.getInt(dictionary, "timeout", 0))};
    fetchPicture(m_memory.getString(dictionary, "url").value_or(""), path, timeout,
                 [this, id, dictionary](bool stored) {
                     post(NativeHook::DownloadImageFile, [this, id, dictionary, stored] {
                         m_memory.setInt(dictionary, "error", stored ? 1 : 0);
                         m_memory.setInt(kImageResponse, "id", id);
                     });
                 });
}

void NativeDevice::reportError(const std::string& faultInfo) {
    FwLog(cat("script error: ", faultInfo));
    if (m_options.dumpFile.empty()) return;
    // Kept with the reports before it until the game uploads them; past the cap only the newest is kept.
    std::string dump = readFile(m_options.dumpFile).value_or("");
    const std::string report = faultInfo + "\n";
    if (static_cast<std::int64_t>(dump.size() + report.size()) > m_limits.maxDump) dump.clear();
    dump.append(report, 0, static_cast<std::size_t>(m_limits.maxDump));
    if (!writeFile(m_options.dumpFile, dump)) logger.printInfo("the error report could not be kept");
}

void NativeDevice::commonEvent() {
    if (m_memory.getString(kCommonEvent, kCommonEvent).value_or("") != kUploadDumpFile) return;
    const std::int64_t id = m_memory.getInt(kUploadDumpFile, "id", 0);
    const std::string dictionary = fmt::format("{}{}", kDumpRequestPrefix, id);
    const auto finish = [this, id, dictionary](int code) {
        post(NativeHook::UploadDumpFile, [this, id, dictionary, code] {
            m_memory.setInt(dictionary, "code", code);
            m_memory.setInt(kUploadDumpFileResponse, "id", id);
        });
    };
    const std::string file = m_memory.getString(dictionary, "filePath").value_or("");
    std::error_code error;
    if (file.empty() || !fs::is_regular_file(file, error)) return finish(1004);
    HttpRequest request{.url = m_memory.getString(dictionary, "url").value_or(""), .method = kHttpPost};
    request.form = {{.name = "appid", .value = m_memory.getString(dictionary, "appId").value_or("")},
                    {.name = "dump", .file = file}};
    request.timeout = Millis{std::max<std::int64_t>(0, m_memory.getInt(dictionary, "timeout", 0))};
    auto work = std::make_unique<Work>();
    work->transfer = m_http.start(request);
    const auto size = fs::file_size(file, error);
    work->onDone = [this, finish, file, size](const HttpResponse& response) {
        // The server has the reports now, so the next start does not send them again; a failed upload keeps them,
        // and so does one that a newer report was added to meanwhile.
        std::error_code ignored;
        if (response.ok() && file == m_options.dumpFile && fs::file_size(file, ignored) == size)
            fs::remove(file, ignored);
        finish(response.ok() ? 1001 : response.error == HttpError::Timeout ? 1003 : 1002);
    };
    m_work.push_back(std::move(work));
}

} // namespace mj
