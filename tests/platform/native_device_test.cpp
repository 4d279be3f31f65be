/*
 * Plays the game's side of the native bridge against a `NativeDevice` that works in a temporary
 * folder and fetches from a scripted HTTP. A call puts its parameters and its name into the shared
 * `NativeMemory` and then enters the device. Direct results lie in that memory when the call
 * returns, while answers wait for `poll` and come through the device's hook, which the fixture
 * decodes into `answers`. Most tests therefore call, poll and then read the answers in order. A
 * second device over the same folder plays the next run of the program.
 */
#include "platform/native/native_device.h"

#include "base/files.h"
#include "platform/bitmap.h"
#include "platform/native/native_names.h"
#include "platform/native/pack_archive.h"
#include "support/scripted_http.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <thread>

#include <unistd.h>

namespace mj {
namespace {

namespace fs = std::filesystem;
using namespace native;

struct Entry {
    std::string name;
    std::string content;
    // Makes the entry a symbolic link, for which a zip archive stores the target as the content.
    bool link = false;
};

/// Writes a zip archive of `entries`.
void makeZip(const std::string& path, const std::vector<Entry>& entries) {
    int error = 0;
    // Truncating lets one path serve for archive after archive, as the test of refused packs
    // needs; otherwise the new entries would be added to the old ones.
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const Entry& entry : entries) {
        // The source only points at the content, and the 0 tells libzip not to free it. The bytes
        // are read by `zip_close`, so `entries` has to live until then.
        zip_source_t* source = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0) << entry.name;
        // The upper 16 bits of the attributes hold the Unix mode, in which 0120000 marks a
        // symbolic link and 0777 gives the permissions.
        if (entry.link)
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             (0120777u) << 16);
    }
    ASSERT_EQ(zip_close(archive), 0);
}

/// The bytes of a PNG of one colour. The file is named after the process, since tests run side by side.
std::string pngOf(PixelSize size) {
    const std::string path = fs::temp_directory_path() / fmt::format("native-picture-{}.png", getpid());
    EXPECT_TRUE(Bitmap::filled(size, Color{200, 40, 40, 255}).savePng(path));
    std::string bytes = readFile(path).value_or("");
    fs::remove(path);
    return bytes;
}

class NativeDeviceTest : public testing::Test {
protected:
    NativeDeviceTest() {
        // `mkdtemp` writes the folder's final name over the X's, so it needs an array that can be
        // changed and not a literal.
        char pattern[] = "/tmp/native-XXXXXX";
        m_folder = mkdtemp(pattern);
    }
    ~NativeDeviceTest() override { fs::remove_all(m_folder); }

    // Replaces any earlier device and sets the folder itself, whatever the options say. `memory`,
    // `hooks` and `answers` carry over to the new device, so a test that counts answers anew has
    // to clear them.
    NativeDevice& device(NativeOptions options = {}, NativeLimits limits = {}) {
        options.dataDirectory = m_folder;
        m_device = std::make_unique<NativeDevice>(memory, http, std::move(options), limits);
        m_device->hook = [this](NativeHook hook) {
            hooks.push_back(hook);
            // Every hook is noted above, but only `Call` stands for an answer whose name and data
            // lie in the memory.
            if (hook != NativeHook::Call) return;
            const std::string name = memory.getString(kLuaCallEvent, kLuaCallEvent).value_or("");
            // A result code that is missing reads as -1 and counts as failed. Such an answer is
            // still listed, with an empty `Json`, so the number of answers stays right.
            const bool ok = memory.getInt(name, kCallResult, -1) == 0;
            answers.push_back(
                {name, ok ? Json::decode(memory.getString(name, name + "_result").value_or("")) : Json()});
            // Taken out once it is read, so that the next answer of this name does not find fields
            // of this one.
            memory.erase(name);
        };
        return *m_device;
    }

    /// The game's side of one bridge call.
    void call(std::string_view name, const Json& parameters = Json::object()) {
        // Parameters and name are both written before the device is entered, because the entry
        // point is the same for all these calls and finds them in the memory.
        memory.setString(name, std::string(name) + std::string(kparmPostfix), parameters.encode());
        memory.setString(kLuaCallEvent, kLuaCallEvent, name);
        m_device->call(kOnLuaCall);
    }

    // Gives -99 when nothing was stored, which keeps a missing result apart from a 0 that the
    // device wrote.
    std::int64_t result(std::string_view name) { return memory.getInt(name, std::string(name) + "_result", -99); }

    // A fixed five rounds and no check that nothing is left. Work that runs outside the device,
    // such as the browser below, needs a wait of its own.
    void pollUntilQuiet() {
        for (int round = 0; round < 5; ++round) m_device->poll();
    }

    std::string m_folder;
    // Declared before `m_device`, which is built on it and on `http`. Members are destroyed in
    // reverse order, so both outlive the device.
    NativeMemory memory;
    ScriptedHttp http;
    std::unique_ptr<NativeDevice> m_device;
    std::vector<NativeHook> hooks;
    std::vector<std::pair<std::string, Json>> answers;
};

TEST_F(NativeDeviceTest, StartRecordKeepsItsDeviceIdAndTellsTheBuild) {
    device({.testBuild = true, .startValues = Json::object({{"currPlatform", 54}})});
    call(kGetInitValue);
    const Json first = Json::decode(memory.getString(kGetInitValue, "GetInitValue_result").value_or(""));
    EXPECT_EQ(first["isTest"].asInt(), 1);
    EXPECT_EQ(first["currPlatform"].asInt(), 54);
    EXPECT_EQ(first["faceCanUse"].asInt(), 0);
    EXPECT_EQ(first["gdmjCanUse"].asInt(), 0);
    EXPECT_EQ(first["propCanUse"].asInt(), 0) << "the props' pictures come with their pack";
    EXPECT_GE(first["device_id"].asString().size(), 16u);

    // A dialect pack found on disk counts as there; the id outlives the run.
    ASSERT_TRUE(writeFile(m_folder + "/audio/ogg/shmj/man11.ogg", "sound"));
    // An index file alone, without a single picture beside it, is enough for the packs behind
    // `propCanUse` and `faceCanUse` to count as there.
    ASSERT_TRUE(writeFile(m_folder + "/images/friendsAnim/images.index", "index"));
    ASSERT_TRUE(writeFile(m_folder + "/images/expression/images.index", "index"));
    // Made without options, so `isTest` is 0 again, while the flags of the packs follow from the
    // files written just now.
    device();
    call(kGetInitValue);
    const Json second = Json::decode(memory.getString(kGetInitValue, "GetInitValue_result").value_or(""));
    EXPECT_EQ(second["device_id"], first["device_id"]);
    EXPECT_EQ(second["shmjCanUse"].asInt(), 1);
    EXPECT_EQ(second["propCanUse"].asInt(), 1);
    EXPECT_EQ(second["faceCanUse"].asInt(), 1);
    EXPECT_EQ(second["isTest"].asInt(), 0);
}

TEST_F(NativeDeviceTest, AnswersComeAtThePollNeverInsideTheCall) {
    device();
    call(kMutiLogin, Json::object({{"pluginId", 3}}));
    call(kGameShare);
    // Answers are only queued during the calls, so the game is not called back while it is still
    // in the middle of calling.
    EXPECT_TRUE(answers.empty());
    m_device->poll();
    ASSERT_EQ(answers.size(), 2u);
    // Without a phone the login fails, so that the login flow says so instead of waiting.
    EXPECT_EQ(answers[0].first, kMutiLogin);
    EXPECT_EQ(answers[0].second["status"].asInt(), 0);
    EXPECT_EQ(answers[0].second["pluginId"].asInt(), 3);
    // Without the sandbox a share ends in `kShareClose` alone; in the sandbox `kShareSuccess`
    // comes before it.
    EXPECT_EQ(answers[1].first, kShareClose);
}

TEST_F(NativeDeviceTest, SandboxSucceedsWithSampleData) {
    device({.sandbox = true});
    // A channel's kit; WeChat and QQ fail all the same.
    call(kMutiLogin, Json::object({{"pluginId", 17}}));
    call(kGameShare);
    call(kGetContacts, Json::object({{"status", 2}}));
    m_device->poll();
    call(kMutiLogin, Json::object({{"pluginId", 3}}));
    call(kMutiLogin, Json::object({{"pluginId", 9}}));
    m_device->poll();
    // The first three calls gave four answers, since a share answers twice, and the two later
    // logins make six. The later ones are therefore at places 4 and 5.
    ASSERT_EQ(answers.size(), 6u);
    EXPECT_EQ(answers[0].second["status"].asInt(), 1);
    EXPECT_FALSE(answers[0].second["token"].asString().empty());
    EXPECT_EQ(answers[4].second["status"].asInt(), 0);
    EXPECT_EQ(answers[5].second["status"].asInt(), 0);
    EXPECT_EQ(answers[1].first, kShareSuccess);
    EXPECT_EQ(answers[2].first, kShareClose);
    EXPECT_EQ(answers[3].first, kGetContacts);
    EXPECT_EQ(answers[3].second.size(), 3u);
}

TEST_F(NativeDeviceTest, TheSandboxPaysByTellingTheOrdersNoticeAddress) {
    device({.sandbox = true});
    // Only the first order's address gets an answer from the script, so the notice for SO2 fails.
    http.answer("notice?order=SO1", "success");
    call(kMutiPay,
         Json::object({{"pluginId", 2}, {"order", Json::object({{"notify_url", "http://host/notice?order=SO1"}})}}));
    call(kMutiPay, Json::object({{"pluginId", 2}, {"notify_url", "http://host/notice?order=SO2"}}));
    pollUntilQuiet();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].second["status"].asString(), "1");
    EXPECT_EQ(answers[1].second["status"].asString(), "-1") << "the server did not take the notice";
    // The second request shows that an address given beside `pluginId` is fetched just like one
    // inside `order`; that payment failed only for want of an answer.
    EXPECT_EQ(http.requests.size(), 2u);

    // An order that names no web address to tell is never paid: it fails, and nothing is fetched.
    answers.clear();
    // The refused addresses include other schemes, one with a blank in it and one without a
    // scheme.
    for (const char* notice : {"", "ftp://host/notice", "file:///etc/passwd", "http://host/a b", "notice?order=SO3"})
        call(kMutiPay, Json::object({{"pluginId", 2}, {"notify_url", notice}}));
    call(kMutiPay, Json::object({{"pluginId", 2}}));
    pollUntilQuiet();
    // Five addresses and one order without any make six answers: a refused payment is answered
    // too, so the game is not left waiting.
    ASSERT_EQ(answers.size(), 6u);
    for (const auto& [name, answer] : answers) {
        EXPECT_EQ(name, kMutiPay);
        EXPECT_EQ(answer["status"].asString(), "-1");
        EXPECT_EQ(answer["pluginId"].asInt(), 2);
    }
    EXPECT_EQ(http.requests.size(), 2u);
}

TEST_F(NativeDeviceTest, OnlyWebPagesReachTheBrowserAndEachAsOneArgument) {
    // A browser that notes what it was handed, one argument a line.
    const std::string opened = m_folder + "/opened";
    const std::string browser = m_folder + "/browser";
    // The script appends the number of its arguments and the first of them, so an address that was
    // split on the way would show as a count other than 1.
    ASSERT_TRUE(writeFile(browser, fmt::format("#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" >> {}\n", opened)));
    fs::permissions(browser, fs::perms::owner_all);
    device({.sandbox = true, .browser = browser});
    // Holds characters that a shell would act on: a semicolon, a `$(...)`, an ampersand and
    // backquotes. If the address went through a shell, `touch` would leave a file `x` in the
    // current folder, which the last check looks for.
    const std::string page = "https://example.test/join?k=a;b$(touch${IFS}x)&c=`id`";
    call(kOpenWeb, Json::object({{"url", page}}));
    // Other schemes, a blank inside the address and a word that a program could read as an option
    // are all turned away before the browser is started.
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "https://a.test/x y", "-e", ""})
        call(kOpenWeb, Json::object({{"url", refused}}));
    // A group's join key and a pay service's page are the phone's to open: the desktop hands on neither.
    call(kEnterQGroup, Json::object({{"qNumber", "123456789"}, {"qLink", "https://example.test/group"}, {"tip", 0}}));
    call(kMutiPay, Json::object({{"pluginId", 2}, {"url", "https://example.test/pay"}}));
    std::optional<std::string> lines;
    // The browser is a process of its own and writes its line at a time of its own, so the file is
    // looked for up to 200 times with 10 ms between the tries.
    for (int round = 0; round < 200 && !lines; ++round) {
        pollUntilQuiet();
        lines = readFile(opened);
        if (!lines) std::this_thread::sleep_for(10ms);
    }
    // Gives any further browser time to add its line. Without the pause the comparison below could
    // succeed merely because a second line had not been written yet.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(readFile(opened).value_or(""), "1|" + page + "\n");
    EXPECT_FALSE(fs::exists(fs::current_path() / "x"));
}

TEST_F(NativeDeviceTest, TheInviteLinkIsHandedOutOnce) {
    device({.inviteLink = Json::object({{"fid", 123456}, {"gametype", 9}, {"level", 1}})});
    call(kGetShareURLOpenGameValue);
    const auto key = std::string(kGetShareURLOpenGameValue) + "_result";
    EXPECT_EQ(Json::decode(memory.getString(kGetShareURLOpenGameValue, key).value_or(""))["fid"].asInt(), 123456);
    call(kGetShareURLOpenGameValue);
    // The fallback `?` would mean that no entry exists, so the empty text shows that the second
    // call replaced the invite and did not just leave the result out.
    EXPECT_EQ(memory.getString(kGetShareURLOpenGameValue, key).value_or("?"), "");
}

TEST_F(NativeDeviceTest, ADownloadedPictureExistsAfterwards) {
    device();
    http.answer("head.png", pngOf({64, 64}));
    call(kIsFileExist, Json::object({{"path", "a.png"}, {"folder", "head_images/"}}));
    EXPECT_EQ(result(kIsFileExist), 0);
    call(kDownloadImage,
         Json::object({{"id", 1}, {"url", "http://host/head.png"}, {"folder", "head_images/"}, {"name", "a.png"}}));
    pollUntilQuiet();
    ASSERT_EQ(answers.size(), 1u);
    // The answer comes under a name of its own and not under the one that was called.
    EXPECT_EQ(answers[0].first, kDownloadImageAnswer);
    EXPECT_EQ(answers[0].second["stat"].asInt(), 1);
    call(kIsFileExist, Json::object({{"path", "a.png"}, {"folder", "head_images/"}}));
    EXPECT_EQ(result(kIsFileExist), 1);
}

TEST_F(NativeDeviceTest, OnlyPicturesThatDecodeAndFitAreKept) {
    device();
    // A proper picture of few bytes, refused for its width alone.
    http.answer("huge.png", pngOf({2000, 8}));
    http.answer("text.png", "<html>not a picture</html>");
    http.answer("large.png", std::string(3 << 20, 'x'));
    int id = 0;
    for (const char* name : {"huge.png", "text.png", "large.png"}) {
        call(kDownloadImage, Json::object({{"id", ++id},
                                           {"url", std::string("http://host/") + name},
                                           {"folder", "head_images/"},
                                           {"name", name}}));
    }
    pollUntilQuiet();
    ASSERT_EQ(answers.size(), 3u);
    for (const auto& [name, data] : answers) EXPECT_EQ(data["stat"].asInt(), 0) << data["name"].asString();
    // `is_empty` throws for a folder that does not exist, so this also shows that the folder was
    // made, with nothing left in it by the refused downloads.
    EXPECT_TRUE(fs::is_empty(m_folder + "/images/head_images"));
}

TEST_F(NativeDeviceTest, NamesFromOutsideStayInTheDataFolder) {
    // Pictures are looked up below `images`, so this file lies one level above them, just where
    // the `..` in the name would lead.
    ASSERT_TRUE(writeFile(m_folder + "/native-outside.txt", "x"));
    device();
    call(kIsFileExist, Json::object({{"path", "../native-outside.txt"}, {"folder", ""}}));
    EXPECT_EQ(result(kIsFileExist), 0);
    http.answer("x.png", pngOf({8, 8}));
    call(kDownloadImage,
         Json::object({{"id", 1}, {"url", "http://host/x.png"}, {"folder", "/tmp/"}, {"name", "x.png"}}));
    call(kDownloadImage,
         Json::object({{"id", 2}, {"url", "file:///etc/passwd"}, {"folder", "head_images/"}, {"name", "p.png"}}));
    pollUntilQuiet();
    ASSERT_EQ(answers.size(), 2u);
    // Both requests are answered as failed downloads, the first for a folder outside the data
    // folder and the second for an address that is not a web address.
    EXPECT_EQ(answers[0].second["stat"].asInt(), 0);
    EXPECT_EQ(answers[1].second["stat"].asInt(), 0);
    EXPECT_FALSE(fs::exists("/tmp/x.png") && fs::file_size("/tmp/x.png") == 7);
}

TEST_F(NativeDeviceTest, APackIsDownloadedThenUnpackedIntoItsFolder) {
    device();
    const std::string zip = m_folder + "/source.zip";
    makeZip(zip, {{"smile.png", "face"}, {"sub/wink.png", "face2"}});
    http.answer("expression.zip", *readFile(zip));
    call(kDownloadFile,
         Json::object(
             {{"file", "expression.zip"}, {"type", "image"}, {"url", "http://host/expression.zip"}, {"tag", "表情"}}));
    pollUntilQuiet();
    ASSERT_FALSE(answers.empty());
    // Only the last answer is read, so the test holds whether or not others came before it.
    const Json done = answers.back().second;
    EXPECT_EQ(done["status"].asInt(), 1);
    EXPECT_EQ(done["tag"].asString(), "表情");

    // Unpacking is a call of its own that takes the path given by the download. The type `image`
    // places `expression/` below `images`.
    call(kUnzip, Json::object({{"file", done["path"]}, {"type", "image"}, {"path", "expression/"}, {"tag", "表情"}}));
    pollUntilQuiet();
    EXPECT_EQ(answers.back().first, kUnzip);
    EXPECT_EQ(answers.back().second["status"].asInt(), 1);
    EXPECT_EQ(readFile(m_folder + "/images/expression/sub/wink.png"), "face2");
    // The archive is deleted once it has been unpacked, so the path from the download serves for
    // one unpacking.
    EXPECT_FALSE(fs::exists(m_folder + "/download/expression.zip"));
}

TEST_F(NativeDeviceTest, UnpackingRefusesWhatLeavesTheFolderOrIsTooLarge) {
    const NativeLimits limits{.maxUnpacked = 100, .maxEntries = 3};
    const std::string zip = m_folder + "/pack.zip";
    const std::string folder = m_folder + "/pack/";
    ASSERT_TRUE(writeFile(folder + "old.png", "kept"));
    // Each pack breaks one rule: a path that climbs out with `..`, behind an entry that is fine by
    // itself; an absolute path; a symbolic link; 101 bytes against a limit of 100; and four
    // entries against a limit of three.
    const std::vector<std::vector<Entry>> refused = {
        {{"good.png", "a"}, {"../escape.png", "b"}},
        {{"/tmp/absolute.png", "c"}},
        {{"link", "/etc/passwd", true}},
        {{"big.bin", std::string(101, 'x')}},
        {{"1", "a"}, {"2", "a"}, {"3", "a"}, {"4", "a"}},
    };
    for (const auto& entries : refused) {
        makeZip(zip, entries);
        // One bad entry refuses the whole pack, so the good entry before it must not have touched
        // the folder either.
        EXPECT_FALSE(unpackArchive(zip, folder, limits)) << entries.front().name;
        // A refused pack leaves the former one as it was.
        EXPECT_EQ(readFile(folder + "old.png"), "kept");
        EXPECT_FALSE(fs::exists(m_folder + "/escape.png"));
    }
    ASSERT_TRUE(writeFile(zip, "not a zip"));
    EXPECT_FALSE(unpackArchive(zip, folder, limits));

    makeZip(zip, {{"new.png", "n"}});
    EXPECT_TRUE(unpackArchive(zip, folder, limits));
    EXPECT_EQ(readFile(folder + "new.png"), "n");
    // An accepted pack takes the place of the former one and is not merged into it, so files that
    // only the old pack had are gone.
    EXPECT_FALSE(fs::exists(folder + "old.png"));
}

TEST_F(NativeDeviceTest, EachUrlReadCompletesUnderItsOwnId) {
    device();
    http.neverAnswer("slow");
    http.answer("fast", "quick text");
    // Each request has a dictionary of its own, named `request_` and its id, and `kRequestExecute`
    // only tells which one to start. The second can therefore start while the first is still open.
    memory.setInt(kRequestExecute, "id", 1);
    memory.setString("request_1", "url", "http://host/slow");
    // The time limit is passed as text in milliseconds; the last check of the test finds it in the
    // HTTP request as 5000 ms.
    memory.setString("request_1", "timeout", "5000");
    m_device->call(kHttpDownAddReadFile);
    memory.setInt(kRequestExecute, "id", 2);
    memory.setString("request_2", "url", "http://host/fast");
    m_device->call(kHttpDownAddReadFile);
    pollUntilQuiet();
    // One hook for two requests: the slow one stays silent and does not hold up the one started
    // after it. The id under `kResponse` tells the game which request is done.
    ASSERT_EQ(hooks, std::vector{NativeHook::DownAddReadFile});
    EXPECT_EQ(memory.getInt(kResponse, "id", 0), 2);
    EXPECT_EQ(memory.getInt("request_2", "error", -1), 1);
    EXPECT_EQ(memory.getString("request_2", "ret"), "quick text");
    // Nothing may be written for a request that is still open, or the game could take it for
    // finished.
    EXPECT_FALSE(memory.contains("request_1", "error"));
    EXPECT_EQ(http.requests.front().timeout, 5000ms);
}

TEST_F(NativeDeviceTest, ErrorReportsAreKeptAsTheDumpUntilAnUploadOfThemSucceeds) {
    const std::string dump = m_folder + "/log/crash.dump";
    device({.dumpFile = dump}, {.maxDump = 20});
    const auto report = [this](const std::string& text) { call(kReportLuaError, Json::object({{"faultInfo", text}})); };
    int id = 0;
    // Starts the upload of `file` as the game does; the answer comes with the next poll.
    const auto upload = [&](const std::string& file) {
        // Every upload gets a new id and with it a new dictionary, so the outcome of an earlier
        // upload cannot be read as that of the next.
        const std::string dictionary = fmt::format("{}{}", kDumpRequestPrefix, ++id);
        memory.setString(dictionary, "appId", "11");
        memory.setString(dictionary, "url", "http://host/crash/report3.php");
        memory.setString(dictionary, "filePath", file);
        memory.setString(kCommonEvent, kCommonEvent, kUploadDumpFile);
        memory.setInt(kUploadDumpFile, "id", id);
        m_device->call(kCommonEvent);
    };
    // Reads the outcome of the latest upload, since `id` is captured by reference; -1 means that
    // none has been written yet.
    const auto code = [&] { return memory.getInt(fmt::format("{}{}", kDumpRequestPrefix, id), "code", -1); };

    report("first");
    report("second");
    EXPECT_EQ(readFile(dump), "first\nsecond\n");
    // Past the cap the newest is kept alone.
    report("a longer report");
    // The file held 13 bytes and this report takes 16 with its line break. Together that is 29,
    // over the cap of 20, so the file starts again with the new report.
    EXPECT_EQ(readFile(dump), "a longer report\n");

    http.answer("report3", "", 500);
    upload(dump);
    pollUntilQuiet();
    // The code is 1002 for a failed upload and 1001 for one that went through. After a failure the
    // dump has to stay, so that it can be sent again.
    EXPECT_EQ(code(), 1002);
    EXPECT_TRUE(fs::exists(dump));

    http.answer("report3", "ok");
    upload(dump);
    // Falls between the start of the upload and the polls that take up its answer. Deleting the
    // file outright on success would lose this report.
    report("newer");
    pollUntilQuiet();
    EXPECT_EQ(code(), 1001);
    EXPECT_EQ(readFile(dump), "newer\n") << "a report that came during the upload is kept";

    ASSERT_TRUE(writeFile(m_folder + "/other", "x"));
    upload(m_folder + "/other");
    pollUntilQuiet();
    EXPECT_EQ(code(), 1001);
    EXPECT_TRUE(fs::exists(m_folder + "/other")) << "only the device's own dump is removed";

    // This time nothing is added during the upload, so its success removes the dump.
    upload(dump);
    pollUntilQuiet();
    EXPECT_EQ(code(), 1001);
    EXPECT_FALSE(fs::exists(dump));
    // The dump is the second field of the form and is handed over as the path of a file.
    EXPECT_EQ(http.requests.back().form.at(1).file, dump);
}

TEST_F(NativeDeviceTest, TheStartScreenClosesOnceAndFrameRatesArePassedOn) {
    NativeDevice& side = device();
    Owner owner;
    int closed = 0;
    int rate = 0;
    side.startScreenClosed.connect(owner, [&] { ++closed; });
    side.frameRateRequested.connect(owner, [&](int frames) { rate = frames; });
    EXPECT_TRUE(side.startScreenShown());
    call(kCloseStartScreen);
    call(kCloseStartScreen);
    call(kSetFrame, Json::object({{"frameNum", 40}}));
    EXPECT_FALSE(side.startScreenShown());
    // The second call finds the screen closed already and must not raise the signal again.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(rate, 40);
}

TEST_F(NativeDeviceTest, FormsAreEncodedAndCompressionIsLeftOff) {
    device();
    // Written by hand, since `call` would encode the parameter as JSON while this one is plain
    // text.
    memory.setString(kEncodeStr, "encodeStr_parm", "a b&c=d/中");
    memory.setString(kLuaCallEvent, kLuaCallEvent, kEncodeStr);
    m_device->call(kOnLuaCall);
    // A blank becomes `%20` and not `+`, the slash is encoded as well, and `中` gives one group for
    // each of its three UTF-8 bytes.
    EXPECT_EQ(memory.getString(kEncodeStr, "encodeStr_result"), "a%20b%26c%3Dd%2F%E4%B8%AD");
    call(kCompressString, Json::object({{"content", "text"}}));
    const Json compressed = Json::decode(memory.getString(kCompressString, "compressString_result").value_or(""));
    // Flag 0 goes with a `result` that is the content unchanged.
    EXPECT_EQ(compressed["flag"].asInt(), 0);
    EXPECT_EQ(compressed["result"].asString(), "text");
}

} // namespace
} // namespace mj

namespace mj {
namespace {

TEST_F(NativeDeviceTest, RecordedInputPlaysBackAtItsPaceAndSaysWhenItEnds) {
    // The test's own clock. The devices read it by reference, so adding to `now` moves their time
    // and no real waiting is needed.
    Millis now{1000};
    device({.clock = [&] { return now; }});
    // Nothing recorded yet: the playback ends at once.
    call(kPlayBack);
    m_device->poll();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].second["status"].asInt(), 1);
    answers.clear();

    call(kStartRecord);
    now += 100ms;
    m_device->tape().note(FingerInput{kFingerDown, {10, 20}});
    // Not a take that comes back: of the five inputs noted here, three are played, the finger down
    // at 100 ms and the finger up and the key at 150 ms. The last finger is noted after the
    // recording has stopped.
    m_device->tape().note(WindowInput::Exposed);
    now += 50ms;
    m_device->tape().note(FingerInput{kFingerUp, {10.5F, 20}});
    m_device->tape().note(KeyInput{Key::Back});
    call(kStopRecord);
    m_device->tape().note(FingerInput{kFingerDown, {1, 1}});
    EXPECT_TRUE(fs::exists(m_folder + "/record/input.tape"));

    // A new device reads the file: the taps come again as far apart as they were made.
    device({.clock = [&] { return now; }});
    call(kPlayBack);
    EXPECT_TRUE(m_device->replayDue().empty());
    now += 99ms;
    EXPECT_TRUE(m_device->replayDue().empty());
    // Exactly 100 ms after the playback began, as long as the recording ran before the first tap:
    // a take is due as soon as its time is reached.
    now += 1ms;
    const auto down = m_device->replayDue();
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(std::get<FingerInput>(down[0]).position, (Vec2{10, 20}));
    // The playback stands at 160 ms now, past the 150 ms of both remaining takes, so they are
    // handed out together in the order in which they were made.
    now += 60ms;
    const auto rest = m_device->replayDue();
    ASSERT_EQ(rest.size(), 2u);
    EXPECT_EQ(std::get<FingerInput>(rest[0]).action, kFingerUp);
    EXPECT_FLOAT_EQ(std::get<FingerInput>(rest[0]).position.x, 10.5F);
    EXPECT_EQ(std::get<KeyInput>(rest[1]).key, Key::Back);
    // The end is told like any other answer, at the poll after the last take has been handed out.
    m_device->poll();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].first, kPlayBack);
    EXPECT_EQ(answers[0].second["status"].asInt(), 1);

    // Stopped by the game, a playback ends without telling.
    answers.clear();
    call(kPlayBack);
    call(kStopPlayBack);
    // Far longer than the 150 ms of the recording, so a playback that was still running would hand
    // out its takes now.
    now += 1s;
    EXPECT_TRUE(m_device->replayDue().empty());
    m_device->poll();
    EXPECT_TRUE(answers.empty());
}

TEST(InputTape, ADamagedFileKeepsWhatReadsAsInput) {
    // Two of five lines remain. The one that is no JSON, the key 99 and the last line, which has
    // neither a time nor a place, are dropped, and the reading goes on after each bad line. The
    // text's 2 ms lie before the 5 ms of the finger, so it is moved up to 5 ms.
    const auto takes = InputTape::decode("{\"t\": 5, \"finger\": 0, \"x\": 1, \"y\": 2}\nnot json\n"
                                         "{\"t\": 3, \"key\": 99}\n{\"t\": 2, \"text\": \"好\"}\n{\"finger\": 2}\n");
    ASSERT_EQ(takes.size(), 2u);
    EXPECT_EQ(takes[1].first, 5ms) << "a time never goes back";
    EXPECT_EQ(std::get<TextInput>(takes[1].second).text, "好");
}

} // namespace
} // namespace mj
