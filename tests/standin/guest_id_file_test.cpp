#include "standin/host/guest_id_file.h"

#include "base/files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

namespace mj::standin {
namespace {

TEST(GuestIdFile, TheIdsOfAFileSetAsideAreFoundHoweverItIsDamaged) {
    const struct {
        const char* text;
        std::int64_t past;
    } cases[]{
        {"{half a fi", 0},
        {R"({"accounts": 5})", 0},
        // Sound JSON with a bad value: every account's id counts, in any order of its fields.
        {R"({"accounts": [{"id": 100001, "deviceId": "d", "level": 0}, {"wins": -5, "id": 100007}, {"id": "x"}]})",
         100'008},
        // JSON broken off in a text: the accounts as the stand-in writes them, and none of their mails' ids.
        {"{\"accounts\":[{\"id\":100004,\"deviceId\":\"a\",\"mails\":[{\"id\":900000,\"title\":\"t\"}]},\n"
         "{\"id\": 100009 , \"deviceId\":\"b\",\"nick\":\"cut sh",
         100'010},
        // Bots' ids and those that no id can hold are nobody's.
        {R"({"accounts": [{"id": 1001, "deviceId": ""}, {"id": 2147483648, "deviceId": "top"}, {"id": -4}]})", 0},
        {R"({"accounts": [{"id": 2147483647, "deviceId": "top"}]})", kPastTheLastId},
    };
    for (const auto& [text, past] : cases) EXPECT_EQ(guestIdsHeldBy(text), past) << text;
}

TEST(GuestIdFile, KeepsTheIdsShownAndThoseOfTheFilesSetAsideFromOneRunToTheNext) {
    const std::string folder = testing::TempDir() + "guest-ids-" + std::to_string(getpid());
    std::filesystem::remove_all(folder);
    const std::string state = folder + "/standin.json";
    std::vector<std::string> logged;
    GuestIdFile ids(state, [&logged](const std::string& line) { logged.push_back(line); });
    EXPECT_EQ(ids.load().takenBelow, 0);

    // Before any id was kept, as in a folder of an earlier stand-in, the files set aside beside the state hold them.
    ASSERT_TRUE(writeFile(state + ".damaged", R"({"accounts": [{"id": 100020, "level": 0}]})"));
    ASSERT_TRUE(writeFile(state + ".2.damaged", R"({"accounts": [{"id": 100030, "deviceId": "d", "nick": "cut)"));
    ASSERT_TRUE(writeFile(folder + "/other.json.damaged", R"({"accounts": [{"id": 100090}]})"));
    GuestIds found = ids.load();
    EXPECT_EQ(found.takenBelow, 100'031);
    EXPECT_EQ(found.keptBelow, 0);

    ASSERT_TRUE(ids.keep(101'031));
    EXPECT_EQ(readFile(state + ".ids"), "101031\n");
    found = ids.load();
    EXPECT_EQ(found.takenBelow, 101'031);
    EXPECT_EQ(found.keptBelow, 101'031);

    // A file set aside now raises what is kept at once, whether a guest comes or not; a lower one changes nothing.
    ASSERT_TRUE(writeFile(state + ".3.damaged", R"({"accounts": [{"id": 200000, "deviceId": "d"}]})"));
    ids.addSetAside(found, state + ".3.damaged");
    EXPECT_EQ(found.takenBelow, 200'001);
    EXPECT_EQ(found.keptBelow, 200'001);
    EXPECT_EQ(ids.load().takenBelow, 200'001);
    ids.addSetAside(found, state + ".damaged");
    EXPECT_EQ(readFile(state + ".ids"), "200001\n");

    // What cannot be read is said, and the files set aside stand in for it.
    for (const char* damaged : {"", "abc\n", "-5\n", "2147483649\n", "12 13\n"}) {
        ASSERT_TRUE(writeFile(state + ".ids", damaged));
        logged.clear();
        EXPECT_EQ(ids.load().takenBelow, 200'001) << damaged;
        ASSERT_EQ(logged.size(), 1u) << damaged;
        EXPECT_NE(logged[0].find("holds no id that can be read"), std::string::npos);
    }

    // One that cannot be written refuses, and says why.
    std::filesystem::remove(state + ".ids");
    std::filesystem::create_directory(state + ".ids");
    logged.clear();
    EXPECT_FALSE(ids.keep(300'000));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("cannot be kept"), std::string::npos) << logged[0];
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace mj::standin
