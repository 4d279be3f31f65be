/*
 * Checks that a start record survives the way from JSON into its fields and back, and that input
 * it cannot use leaves the defaults. The tests give StartRecord::read small objects and compare
 * the result with a default record, with single expected fields, or with what toJson writes again.
 */
#include "platform/native/start_record.h"

#include <gtest/gtest.h>

namespace mj {
namespace {

TEST(StartRecord, EveryKeyIsReadIntoItsOwnValueAndWrittenBackUnderIt) {
    // A distinct value under every key that a record is written with.
    const Json usual = StartRecord{}.toJson();
    Json told = Json::object();
    int distinct = 1000;
    for (const std::string& key : usual.keys()) {
        if (key == "appname") continue;
        told.set(key, usual[key].isNumber() ? Json(++distinct) : Json("told " + key));
    }
    told.set("appname", "told appname");
    const StartRecord read = StartRecord::read(told);
    EXPECT_EQ(read.toJson().encode(), told.encode());
    // The counter is raised before use, so the numeric keys get 1001, 1002 and so on in the order
    // of keys(); versionCode is the second of them.
    EXPECT_EQ(read.versionCode, 1002);
    EXPECT_EQ(read.APNSToken, "told APNSToken");
    EXPECT_EQ(StartRecord::read(read.toJson()), read);
}

TEST(StartRecord, AMissingKeyANumberThatIsNoneAndAnEmptyTextKeepTheirDefaults) {
    const StartRecord read =
        StartRecord::read(Json::object({{"api", "not a number"}, {"modelName", ""}, {"osVersion", ""}}));
    EXPECT_EQ(read, StartRecord{});
    EXPECT_EQ(read.osVersion, "android");
    EXPECT_EQ(read.simType, 1);
}

TEST(StartRecord, AnAppNameIsEmptyWhenMissingAndNoneWhenNamedWithoutAName) {
    const struct {
        Json record;
        std::optional<std::string> appname;
    } cases[] = {
        {Json::object(), std::string()},
        {Json::object({{"appname", ""}}), std::nullopt},
        {Json::object({{"appname", "麻将"}}), std::string("麻将")},
    };
    for (const auto& [record, appname] : cases) {
        const StartRecord read = StartRecord::read(record);
        EXPECT_EQ(read.appname, appname) << record.encode();
        // Writing must keep a missing name and an empty one apart as well, or the second reading
        // would mix them up.
        EXPECT_EQ(StartRecord::read(read.toJson()).appname, appname) << record.encode();
    }
}

} // namespace
} // namespace mj
