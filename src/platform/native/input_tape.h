// What the device records of the player's input for a tester and plays back: touches, the wheel, keys and typed
// text, each with its time since the recording began, kept in one file of the data folder.
#pragma once

#include "base/time.h"
#include "platform/input.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mj {

class InputTape {
public:
    /// `file` holds the last recording; `clock` tells the game's time.
    InputTape(std::string file, std::function<Millis()> clock);

    bool recording() const { return m_recording; }
    bool playing() const { return m_playing; }

    /// Begins a new recording, dropping the one in memory.
    void startRecord();
    /// Ends the recording and keeps it in the file; false when the file could not be written.
    bool stopRecord();
    /// Plays back the file's recording from now on; false when there is none to play.
    bool playBack();
    void stopPlayBack();

    /// Notes an input while recording.
    void note(const Input& input);
    /// While playing back, the inputs whose time has come; the playback ends after the last.
    std::vector<Input> due();

    /// One line a input: {"t": milliseconds, ...}.
    static std::string encode(const std::vector<std::pair<Millis, Input>>& takes);
    /// Lines that are not inputs are passed over.
    static std::vector<std::pair<Millis, Input>> decode(std::string_view text);

private:
    std::string m_file;
    std::function<Millis()> m_clock;
    bool m_recording = false;
    bool m_playing = false;
    Millis m_start{};
    std::vector<std::pair<Millis, Input>> m_takes;
    std::size_t m_next = 0;
};

} // namespace mj
