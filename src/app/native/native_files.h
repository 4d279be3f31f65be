// File work that the device side does outside the bridge's calls: web reads into text, picture downloads and the
// upload of a crash dump. Each request has an id of its own, by which its completion finds it.
#pragma once

#include "base/global.h"
#include "base/owner.h"
#include "base/time.h"
#include "platform/native/native_device.h"

#include <functional>
#include <map>
#include <string>

namespace mj {

class NativeMemory;

class NativeFiles : public Singleton<NativeFiles> {
public:
    /// Reply codes of the dump upload.
    enum DumpCode { kUploaded = 1001, kFailed = 1002, kRequestTimedOut = 1003, kBadParameters = 1004, kNoCode = -1 };

    /// Outcome 1 is success. Without a device nothing is done and nothing comes back.
    using ReadDone = std::function<void(int error, const std::string& ret)>;
    using PictureDone = std::function<void(int error, const std::string& folder, const std::string& name)>;
    using DumpDone = std::function<void(int code)>;

    NativeFiles(NativeMemory& memory, NativeDevice* device, bool onAndroid);

    /// Reads a web address into text; reads may overlap, and each completes by its own id.
    int readUrl(const Owner& owner, const std::string& url, Millis timeout, ReadDone done);
    int downloadPicture(const Owner& owner, const std::string& url, const std::string& folder, const std::string& name,
                        Millis timeout, PictureDone done);
    /// Only on Android over Wi-Fi, with an application id and a dump file; otherwise nothing happens.
    void uploadDump(const std::string& appId, const std::string& url, const std::string& filePath, Millis timeout,
                    bool onWifi, const Owner* owner = nullptr, DumpDone done = nullptr);

    /// The device side has finished one of these.
    void onHook(NativeHook hook);

private:
    template <class Done>
    struct Pending {
        Life life;
        Done done;
    };

    void onReadDone();
    void onPictureDone();
    void onDumpDone();

    NativeMemory& m_memory;
    NativeDevice* m_device;
    bool m_onAndroid;
    int m_readIds = 0;
    int m_pictureIds = 0;
    int m_dumpIds = 0;
    std::map<int, Pending<ReadDone>> m_reads;
    std::map<int, Pending<PictureDone>> m_pictures;
    std::map<int, Pending<DumpDone>> m_dumps;
};

} // namespace mj
