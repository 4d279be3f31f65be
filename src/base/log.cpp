#include "base/log.h"

#include "base/json.h"
#include "base/text.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>

namespace mj {

bool DEBUG_MODE = true;

namespace {

constexpr int kTagWidth = 15;
constexpr int kDumpBars = 48;
constexpr int kDebugBars = 27;

Signal<std::string_view> lines;
Signal<std::string_view> errors;
Life listening;

spdlog::logger& console() {
    static spdlog::logger logger = [] {
        spdlog::logger made("mahjong", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made.set_pattern("%T.%e %v");
        return made;
    }();
    return logger;
}

std::string tagged(std::string_view tag, std::string_view message) {
    if (tag.empty()) return std::string(message);
    const std::string pad(std::max(0, (kTagWidth - static_cast<int>(tag.size())) / 2), ' ');
    return fmt::format("[{0}{1}{0}]:{2}", pad, tag, message);
}

std::string plainValue(const Json& value) {
    return value.isNull() ? "nil" : value.encode();
}

} // namespace

void listenToLog(const Owner& owner, std::function<void(std::string_view)> listener) {
    listening = owner.life();
    lines.connect(owner, std::move(listener));
}

void listenToErrors(const Owner& owner, std::function<void(std::string_view)> listener) {
    errors.connect(owner, std::move(listener));
}

void FwLog(std::string_view text) {
    lines.emit(text);
    if (!listening) console().log(spdlog::level::info, text);
}

void Logger::writeLog(std::string_view level, std::string_view message) const {
    FwLog(fmt::format("[{}] {}", toUpper(level), tagged(tag, message)));
}

void Logger::writeError(std::string_view message) const {
    const std::string line = "ERROR: " + tagged(tag, message);
    errors.emit(line);
    if (DEBUG_MODE) FwLog(line);
}

bool isSecretName(std::string_view name) {
    static constexpr std::string_view kWithin[] = {"key",   "token",   "pass",   "pwd",     "secret",   "sess",
                                                   "verif", "captcha", "idcard", "id_card", "identity", "device_id"};
    static constexpr std::string_view kWhole[] = {"code", "vcode", "sig", "sign", "ssid", "idno", "imei", "sitemid"};
    const std::string lower = toLower(name);
    return std::ranges::count(kWhole, lower) > 0 ||
           std::ranges::any_of(kWithin, [&](auto word) { return lower.find(word) != std::string::npos; });
}

std::string print_r(const Json& value, int indent) {
    if (!value.isObject() && !value.isArray()) return value.toString().value_or(plainValue(value)) + "\n";
    const std::string margin(4 * indent, ' ');
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const Json& item = value.items()[i];
        text +=
            fmt::format("{}[{}] = ", margin, value.isArray() ? Json(i + 1).encode() : Json(value.keys()[i]).encode());
        // Texts that hold JSON are opened too, since packets carry their web-API payload that way.
        const Json inner = item.isString() ? Json::decode(item.asString()) : Json{};
        const Json& shown = inner.exists() ? inner : item;
        if (value.isObject() && isSecretName(value.keys()[i]))
            text += "\"***\",\n";
        else if ((shown.isObject() || shown.isArray()) && indent < Json::kMaxDepth)
            text += fmt::format("{{\n{}{}}},\n", print_r(shown, indent + 1), margin);
        else
            text += plainValue(shown) + ",\n";
    }
    return text;
}

void dump(const Json& value, std::string_view tag) {
    if (!DEBUG_MODE) return;
    FwLog(fmt::format("\n{0}打印{1}结果 START{0}\n{2}\n{0}打印结果 E N D{0}\n", std::string(kDumpBars, '|'), tag,
                      print_r(value)));
}

void _debug(const Json& value, std::source_location place) {
    if (!DEBUG_MODE) return;
    FwLog(fmt::format("\n{0}_debug打印结果 START{0}\n>>>>>>>>>>>>> {1} line: {2}\n{3}\n{0}_debug打印结果 E N D",
                      std::string(kDebugBars, '|'), place.file_name(), place.line(), print_r(value)));
}

} // namespace mj
