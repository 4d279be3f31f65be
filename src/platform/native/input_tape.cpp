/*
 * Records the player's input with its times and plays it back later from a file of one JSON object
 * per line. Between startRecord() and stopRecord(), note() adds takes; playBack() loads them, and
 * due() then hands out those whose time has come. Recording and playing share m_takes and m_start,
 * so they exclude each other: startRecord() ends playback, and playBack() refuses while recording.
 */
#include "platform/native/input_tape.h"

#include "base/files.h"
#include "base/json.h"

#include <filesystem>

namespace mj {
namespace {

// Joins lambdas into one overloaded callable for std::visit. An Input alternative that no lambda
// accepts fails to compile.
template <class... F>
struct Visit : F... {
    using F::operator()...;
};

// Enums are written as their numbers, so reordering FingerAction or Key changes what existing
// tapes mean. The two empty cases would leave a line with only "t", which inputOf() rejects;
// kept() stops them before that.
Json line(Millis at, const Input& input) {
    Json entry = Json::object({{"t", at.count()}});
    std::visit(Visit{
                   [&](const FingerInput& finger) {
                       entry.set("finger", static_cast<int>(finger.action));
                       entry.set("x", static_cast<double>(finger.position.x));
                       entry.set("y", static_cast<double>(finger.position.y));
                   },
                   [&](const WheelInput& wheel) {
                       entry.set("wheel", static_cast<double>(wheel.notches));
                       entry.set("x", static_cast<double>(wheel.position.x));
                       entry.set("y", static_cast<double>(wheel.position.y));
                   },
                   [&](const KeyInput& key) {
                       entry.set("key", static_cast<int>(key.key));
                       entry.set("shift", key.shift);
                   },
                   [&](const TextInput& text) { entry.set("text", text.text); },
                   [&](const CompositionInput&) {},
                   [&](const WindowInput&) {},
               },
               input);
    return entry;
}

// The first field present, in the order finger, wheel, key, text, decides the kind. The range
// checks rest on kFingerCancel and Key::SendFace being the last of their enums: key 15 is
// SendFace, and 16 is rejected. A value added after them needs a new bound.
std::optional<Input> inputOf(const Json& entry) {
    const Vec2 position{entry["x"].asFloat(), entry["y"].asFloat()};
    if (const auto finger = entry["finger"].toInt()) {
        if (*finger < 0 || *finger > static_cast<int>(kFingerCancel)) return std::nullopt;
        return FingerInput{static_cast<FingerAction>(*finger), position};
    }
    if (const auto notches = entry["wheel"].toDouble()) return WheelInput{position, static_cast<float>(*notches)};
    if (const auto key = entry["key"].toInt()) {
        if (*key < 0 || *key > static_cast<int>(Key::SendFace)) return std::nullopt;
        return KeyInput{static_cast<Key>(*key), entry["shift"].asBool()};
    }
    if (const auto text = entry["text"].toString()) return TextInput{*text};
    return std::nullopt;
}

bool kept(const Input& input) {
    return std::holds_alternative<FingerInput>(input) || std::holds_alternative<WheelInput>(input) ||
           std::holds_alternative<KeyInput>(input) || std::holds_alternative<TextInput>(input);
}

} // namespace

InputTape::InputTape(std::string file, std::function<Millis()> clock)
    : m_file(std::move(file)), m_clock(std::move(clock)) {}

void InputTape::startRecord() {
    m_playing = false;
    m_recording = true;
    m_takes.clear();
    m_start = m_clock();
}

bool InputTape::stopRecord() {
    if (!m_recording) return false;
    m_recording = false;
    std::error_code error;
    // The error is ignored because writeFile() then fails and its result is what the caller gets.
    std::filesystem::create_directories(std::filesystem::path(m_file).parent_path(), error);
    return writeFile(m_file, encode(m_takes));
}

bool InputTape::playBack() {
    if (m_recording) return false;
    const auto text = readFile(m_file);
    // An unreadable file leaves the takes and any playback in progress as they were, whereas one
    // without usable lines ends playback.
    if (!text) return false;
    m_takes = decode(*text);
    m_next = 0;
    m_start = m_clock();
    m_playing = !m_takes.empty();
    return m_playing;
}

void InputTape::stopPlayBack() {
    m_playing = false;
}

void InputTape::note(const Input& input) {
    if (m_recording && kept(input)) m_takes.emplace_back(m_clock() - m_start, input);
}

std::vector<Input> InputTape::due() {
    std::vector<Input> inputs;
    if (!m_playing) return inputs;
    const Millis elapsed = m_clock() - m_start;
    // Stops at the first take still ahead, which relies on times that never decrease. With takes
    // at 0, 40 and 90 ms and 50 ms elapsed, the first two are returned and m_next stays at 2 for
    // the next call.
    for (; m_next < m_takes.size() && m_takes[m_next].first <= elapsed; ++m_next)
        inputs.push_back(m_takes[m_next].second);
    if (m_next == m_takes.size()) m_playing = false;
    return inputs;
}

std::string InputTape::encode(const std::vector<std::pair<Millis, Input>>& takes) {
    std::string text;
    // decode() splits at line breaks, so each entry has to be encoded on a single line.
    for (const auto& [at, input] : takes) text += line(at, input).encode() + "\n";
    return text;
}

std::vector<std::pair<Millis, Input>> InputTape::decode(std::string_view text) {
    std::vector<std::pair<Millis, Input>> takes;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const Json entry = Json::decode(text.substr(0, end));
        // The last line may lack its line break; the rest is then empty and the loop ends.
        text = end == text.npos ? std::string_view{} : text.substr(end + 1);
        const auto at = entry["t"].toInt64();
        const auto input = inputOf(entry);
        // A bad line is skipped alone and the others still play. Times of 100, 40 and 120 become
        // 100, 100 and 120.
        if (!at || *at < 0 || !input) continue;
        // Times only go forward, so that a damaged file cannot hold back what follows.
        const Millis time{takes.empty() ? *at : std::max<std::int64_t>(*at, takes.back().first.count())};
        takes.emplace_back(time, *input);
    }
    return takes;
}

} // namespace mj
