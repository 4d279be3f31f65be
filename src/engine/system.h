// What the game may ask about the machine: its platform, its folders and a few file operations.
#pragma once

#include "base/global.h"

#include <cstdint>
#include <optional>
#include <string>

namespace mj {

enum class Platform : std::uint8_t { kPlatformWin32, kPlatformAndroid, kPlatformIOS };
using enum Platform;

struct SystemInfo {
    /// Everything that the game stores lies below it.
    std::string dataDirectory;
    /// The desktop build answers the native bridge as an Android phone would.
    Platform platform = kPlatformAndroid;
    std::string language = "zh";
};

class System : public Singleton<System> {
public:
    static constexpr int kDefaultFrameRate = 60;

    explicit System(SystemInfo info) : m_info(std::move(info)) {}

    static Platform getPlatform() { return getInstance().m_info.platform; }
    static const std::string& getLanguage() { return getInstance().m_info.language; }
    /// The device id: random, made at the first call and stored as "uuid" in the dictionary "device", and never empty.
    /// A stored one of another form than the game makes is damage: that copy is set aside and a new id made.
    static std::string getGuid();

    /// The rate that the frame loop aims at.
    static void setFrameRate(int framesPerSecond = kDefaultFrameRate);
    static int getTargetFrameRate() { return getInstance().m_targetFrameRate; }

    /// Frames a second, as measured.
    static int getFrameRate();
    /// Running timers and animated values.
    static int getAnimNum();
    /// In bytes.
    static std::size_t getTextureMemory();

    // Folders end with "/". They exist once something has been written to them with `writeFile` or `moveFile`.

    static std::string getStorageImagePath() { return imageStorageOf(getInstance().m_info.dataDirectory); }
    static std::string getStorageAudioPath() { return storage("audio"); }
    static std::string getStorageUpdatePath() { return storage("update"); }
    static std::string getStorageDictPath() { return storage("dict"); }
    static std::string getStorageLogPath() { return storage("log"); }
    static std::string getStorageUserPath() { return storage("user"); }
    static std::string getStorageTempPath() { return storage("temp"); }

    /// Where the device keeps a crash dump until the crash-report server has it.
    static std::string getDumpPath() { return storage("log") + "crash.dump"; }
    /// That dump, or the empty text when there is none.
    static std::string getDumpFile();

    /// Where the device keeps the pictures it fetches and unpacks, below a data folder.
    static std::string imageStorageOf(const std::string& dataDirectory) { return dataDirectory + "/images/"; }

    static bool removeFile(const std::string& path);
    static bool moveFile(const std::string& from, const std::string& to);
    /// Nothing when there is no such file.
    static std::optional<std::int64_t> getFileSize(const std::string& path);

private:
    static std::string storage(const char* folder) { return getInstance().m_info.dataDirectory + "/" + folder + "/"; }

    SystemInfo m_info;
    int m_targetFrameRate = kDefaultFrameRate;
};

} // namespace mj
