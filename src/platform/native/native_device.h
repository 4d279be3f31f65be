// The desktop's side of the native bridge: it answers the game's calls as a phone's own code would.
//
// Calls come in through `call` with an entry name, after the game has written them into the shared `NativeMemory`.
// Synchronous results are written before `call` returns; answers are posted later, from `poll`, each followed by its
// hook. What needs a phone or a vendor's SDK answers that it failed or was cancelled, unless the sandbox is on, in
// which case it succeeds against the local server with sample data.
#pragma once

#include "base/json.h"
#include "base/signal.h"
#include "platform/http_transport.h"
#include "platform/native/input_tape.h"
#include "platform/native/native_memory.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace mj {

/// The completions that the device side raises, one for each service.
enum class NativeHook { Call, DownAddReadFile, DownloadImageFile, UploadDumpFile };

struct NativeOptions {
    /// Downloads, photos and the device id lie below it.
    std::string dataDirectory;
    /// Where downloaded pictures and picture packs go, and sound packs; below the data folder when not given.
    std::string imageDirectory;
    std::string audioDirectory;
    bool testBuild = false;
    /// The game's time, by which recorded input is played back.
    std::function<Millis()> clock = [] { return Millis{}; };
    /// Logins, payments, shares, photos and contacts succeed with sample data.
    bool sandbox = false;
    /// Laid over the start record: the edition ("currPlatform"), the channel's id and key, and so on.
    Json startValues;
    /// The room link that the game was opened with: {"fid", "gametype", "level"}. It is handed out once.
    Json inviteLink;
    /// Whether the game server is on this machine, which needs no network.
    bool serverIsLocal = true;
    /// Where the game's error reports are kept for the crash-report server, which the game uploads them to.
    std::string dumpFile;
    /// The program that web pages are handed to; none when empty, and then the game shows them no way out.
    std::string browser = "xdg-open";
};

/// Caps on what comes from outside.
struct NativeLimits {
    /// A picture must also decode, and be no larger than any avatar.
    std::int64_t maxPicture = std::int64_t{2} << 20;
    int maxPictureSide = 1024;
    std::int64_t maxPack = std::int64_t{64} << 20;
    /// Of all the entries of a pack, unpacked.
    std::int64_t maxUnpacked = std::int64_t{256} << 20;
    int maxEntries = 4096;
    /// Error reports that have not reached the crash-report server; an older one gives way to a newer.
    std::int64_t maxDump = std::int64_t{1} << 20;
};

class NativeDevice {
public:
    NativeDevice(NativeMemory& memory, HttpTransport& http, NativeOptions options, NativeLimits limits = {});
    ~NativeDevice();
    NativeDevice(const NativeDevice&) = delete;
    NativeDevice& operator=(const NativeDevice&) = delete;

    /// The game's call into native code: "OnLuaCall", "HttpDownAddReadFile", "DownloadImageFile" or "CommonEvent".
    void call(std::string_view entry);
    /// Moves the transfers on and posts the answers that are due, each followed by its hook.
    void poll();

    /// Raised once an answer has been posted. The game reads it at once, since the next answer overwrites it.
    std::function<void(NativeHook)> hook;

    /// Shown from the start until the game asks to close it.
    bool startScreenShown() const { return m_startScreenShown; }
    Signal<> startScreenClosed;
    /// The game asks to end the program.
    Signal<> exitRequested;
    /// Frames a second that the game asks for.
    Signal<int> frameRateRequested;

    const NativeOptions& options() const { return m_options; }
    /// The input that a tester records and plays back, in "record/input.tape" of the data folder.
    InputTape& tape() { return m_tape; }
    /// The played-back input that is due now, for the game to take as the player's.
    std::vector<Input> replayDue();
    /// The start record as the game reads it.
    Json startRecord() const;

private:
    struct Answer {
        NativeHook hook;
        std::function<void()> write;
    };
    class Work;

    void onLuaCall();
    /// Queues an answer under `name` with status 0 and `data` as its text; nothing means the call failed.
    void answer(std::string_view name, std::optional<Json> data);
    void post(NativeHook hook, std::function<void()> write);

    void readUrl();
    void downloadPicture();
    void commonEvent();
    /// Keeps the report of a failure of the game as its crash dump.
    void reportError(const std::string& faultInfo);

    void downloadFile(const Json& parameters);
    void unzip(const Json& parameters);
    void downloadImage(const Json& parameters);
    /// Downloads a picture to `path`, which is touched only by one that decodes and fits; `done` gets whether it did.
    void fetchPicture(const std::string& url, const std::string& path, Millis timeout, std::function<void(bool)> done);
    void upload(std::string_view name, const Json& parameters);
    void renameImage(const Json& parameters);
    void openWeb(const Json& parameters);
    /// Opens a web page in the desktop's browser.
    bool browse(const std::string& url);
    void login(const Json& parameters);
    void pay(const Json& parameters);
    void share(const Json& parameters);

    /// `folder` and `name` below `root`, or the empty text for a name that would lead out of it.
    static std::string pathBelow(const std::string& root, std::string_view folder, std::string_view name);
    std::string dataPath(std::string_view folder, std::string_view name) const {
        return pathBelow(m_options.dataDirectory, folder, name);
    }
    std::string imagePath(std::string_view folder, std::string_view name) const {
        return pathBelow(m_options.imageDirectory, folder, name);
    }
    std::string audioPath(std::string_view folder, std::string_view name) const {
        return pathBelow(m_options.audioDirectory, folder, name);
    }
    /// The installation's id, stored in "device_id" of the data folder; made anew when there is none or it is damaged.
    std::string deviceId() const;

    NativeMemory& m_memory;
    HttpTransport& m_http;
    NativeOptions m_options;
    NativeLimits m_limits;
    bool m_startScreenShown = true;
    bool m_inviteTaken = false;
    std::deque<Answer> m_answers;
    InputTape m_tape;
    std::vector<std::unique_ptr<Work>> m_work;
    /// The programs that hand pages to the browser, until they end.
    std::vector<int> m_openers;
};

} // namespace mj
