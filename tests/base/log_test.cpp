/*
 * Checks which log calls print in and out of debug mode, and that dumped secrets are masked. The
 * fixture collects the printed lines through a listener that is bound to its scope.
 */
#include "base/json.h"
#include "base/log.h"

#include <gmock/gmock.h>

namespace mj {
namespace {

using namespace testing;

class Log : public Test {
protected:
    Log() {
        listenToLog(scope, [this](std::string_view line) { lines.emplace_back(line); });
    }
    // The flag is global, so a test that clears it would otherwise silence the tests after it.
    ~Log() override { DEBUG_MODE = true; }

    Scope scope;
    std::vector<std::string> lines;
};

TEST_F(Log, ReleaseBuildsPrintOnlyFrameworkWarnings) {
    constexpr Logger logger = overridePrint("Card");
    logger.printInfo("{}", 1);
    DEBUG_MODE = false;
    logger.printInfo("{}", 2);
    logger.printError("{}", 3);
    dump(4);
    FwLog("5");
    EXPECT_THAT(lines, ElementsAre("[INFO] [     Card     ]:1", "5"));
}

TEST_F(Log, DumpMasksSecretsAlsoInsideJsonTexts) {
    // The body is a text that itself holds JSON, and its key is spelled with a capital; both
    // secrets must still be masked.
    dump(Json::object({{"nick", "guest"}, {"mtkey", "SECRET"}, {"body", R"({"api": {"Password": "SECRET"}})"}}));
    EXPECT_THAT(lines, ElementsAre(AllOf(HasSubstr("guest"), Not(HasSubstr("SECRET")))));
}

} // namespace
} // namespace mj
