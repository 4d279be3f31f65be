#include "standin/host/guest_id_file.h"

#include "base/files.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <optional>

namespace mj::standin {
namespace {

/// One past `id` when it is a guest's id, else 0.
std::int64_t pastGuestId(std::optional<std::int64_t> id) {
    return id && *id >= kFirstGuestId && *id < kPastTheLastId ? *id + 1 : 0;
}

/// The accounts of a file that holds JSON, however wrong their values.
std::int64_t pastIdsOfJson(std::string_view text) {
    const Json state = Json::decode(text);
    std::int64_t past = 0;
    for (const Json& account : state["accounts"].items()) past = std::max(past, pastGuestId(account["id"].toInt64()));
    return past;
}

/// The accounts of a file whose JSON is broken, as the stand-in writes them: each begins with its id and its device.
std::int64_t pastIdsOfText(std::string_view text) {
    const auto skipSpace = [&text](std::size_t at) {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
        return at;
    };
    const auto expect = [&](std::size_t at, std::string_view word) -> std::optional<std::size_t> {
        at = skipSpace(at);
        if (text.substr(at, word.size()) != word) return std::nullopt;
        return at + word.size();
    };
    std::int64_t past = 0;
    for (std::size_t found = text.find("\"id\""); found != std::string_view::npos;
         found = text.find("\"id\"", found + 1)) {
        const auto colon = expect(found + 4, ":");
        if (!colon) continue;
        const std::size_t digits = skipSpace(*colon);
        std::int64_t id = 0;
        const auto [end, failed] = std::from_chars(text.data() + digits, text.data() + text.size(), id);
        if (failed != std::errc{}) continue;
        const auto comma = expect(static_cast<std::size_t>(end - text.data()), ",");
        if (comma && expect(*comma, "\"deviceId\"")) past = std::max(past, pastGuestId(id));
    }
    return past;
}

std::optional<std::int64_t> keptEnd(const std::string& text) {
    std::int64_t end = 0;
    const char* last = text.data() + text.size();
    while (last > text.data() && last[-1] == '\n') --last;
    const auto [stop, failed] = std::from_chars(text.data(), last, end);
    if (failed != std::errc{} || stop != last || stop == text.data() || end < 0 || end > kPastTheLastId)
        return std::nullopt;
    return end;
}

} // namespace

std::int64_t guestIdsHeldBy(std::string_view text) {
    return std::max(pastIdsOfJson(text), pastIdsOfText(text));
}

GuestIdFile::GuestIdFile(const std::string& statePath, std::function<void(const std::string&)> log)
    : m_path(statePath + ".ids"), m_statePath(statePath), m_log(std::move(log)) {}

GuestIds GuestIdFile::load() {
    const auto kept = readFile(m_path);
    if (kept) {
        if (const auto end = keptEnd(*kept)) return {.takenBelow = *end, .keptBelow = *end};
        m_log(fmt::format("{} holds no id that can be read: the ids of the state files set aside are kept instead",
                          m_path));
    }
    // None kept yet, as before the first new guest or in a folder of a stand-in that kept none: what was set aside
    // holds the only ids that no account of the state holds.
    GuestIds ids;
    namespace fs = std::filesystem;
    const fs::path state(m_statePath);
    const std::string prefix = state.filename().string() + ".";
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(state.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || !name.ends_with(".damaged")) continue;
        if (const auto text = readFile(entry.path().string()))
            ids.takenBelow = std::max(ids.takenBelow, guestIdsHeldBy(*text));
    }
    return ids;
}

void GuestIdFile::addSetAside(GuestIds& ids, const std::string& path) {
    const auto text = readFile(path);
    const std::int64_t held = text ? guestIdsHeldBy(*text) : 0;
    if (held <= ids.takenBelow) return;
    ids.takenBelow = held;
    if (held > ids.keptBelow && keep(held)) ids.keptBelow = held;
}

bool GuestIdFile::keep(std::int64_t end) {
    if (writeFile(m_path, std::to_string(end) + "\n")) return true;
    m_log(fmt::format("the ids of new guests cannot be kept in {} ({}): no new guest is taken until they can", m_path,
                      std::strerror(errno)));
    return false;
}

} // namespace mj::standin
