// Debug output. All of it but `FwLog` is silent unless `DEBUG_MODE` is set, and none of it may carry a secret.
#pragma once

#include "base/signal.h"

#include <fmt/core.h>

#include <source_location>
#include <string>
#include <string_view>

namespace mj {

class Json;

/// True at load; start-up then sets it from the build's test flag.
extern bool DEBUG_MODE;

/// Every printed line. While something listens here, the console is spared.
void listenToLog(const Owner& owner, std::function<void(std::string_view line)> listener);
/// Every error, also while `DEBUG_MODE` keeps it from being printed. Tests fail on these.
void listenToErrors(const Owner& owner, std::function<void(std::string_view message)> listener);

/// Prints in every build.
void FwLog(std::string_view text);

/// A file's printer: `constexpr Logger logger = overridePrint("SocketMgr");`.
/// `printError` is for faults of ours, such as a missing picture; bad input from outside is `printInfo`.
struct Logger {
    std::string_view tag;

    template <class... Args>
    void printInfo(fmt::format_string<Args...> format, Args&&... args) const {
        printLog("INFO", format, std::forward<Args>(args)...);
    }

    template <class... Args>
    void printLog(std::string_view level, fmt::format_string<Args...> format, Args&&... args) const {
        if (DEBUG_MODE) writeLog(level, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    void printError(fmt::format_string<Args...> format, Args&&... args) const {
        writeError(fmt::format(format, std::forward<Args>(args)...));
    }

private:
    void writeLog(std::string_view level, std::string_view message) const;
    void writeError(std::string_view message) const;
};

/// A printer that centres `tag` before each line; the empty tag gives plain lines.
constexpr Logger overridePrint(std::string_view tag) {
    return Logger{tag};
}

/// Prints a value between banners, with its secrets masked.
void dump(const Json& value, std::string_view tag = {});
/// Like `dump`, headed by the caller's place.
void _debug(const Json& value, std::source_location place = std::source_location::current());
/// The rendering that `dump` prints: a line for each member, with secrets masked.
std::string print_r(const Json& value, int indent = 0);

/// Whether a field of this name holds a key, token, password, verification code or identity number.
bool isSecretName(std::string_view name);

} // namespace mj
