// A horizontal slider: a track, its filled part up to the knob, and the knob, for a progress from 0 to 1.
#pragma once

#include "ui/widgets/image.h"
#include "ui/widgets/node.h"

namespace mj {

/// The knob follows the finger; a press on the track moves it there at once and reports on release.
class Slider : public Node {
public:
    /// A width or height below 1 takes the track picture's. A picture that is left out takes the class-wide one.
    Slider(float width, float height, std::optional<std::string> bgImage = {}, std::optional<std::string> fgImage = {},
           std::optional<std::string> buttonImage = {}, std::optional<Insets> grid = {});

    /// For the sliders made afterwards; each that is left out returns to the built-in picture.
    static void setDefaultImages(std::optional<std::string> bgImage = {}, std::optional<std::string> fgImage = {},
                                 std::optional<std::string> buttonImage = {});

    /// Sizes stay. An empty name shows no picture there, as a progress bar without a knob.
    void setImages(std::optional<std::string> bgImage = {}, std::optional<std::string> fgImage = {},
                   std::optional<std::string> buttonImage = {});
    /// Clamped to 0 to 1; no report.
    void setProgress(float progress);
    float getProgress() const { return m_progress; }
    /// Whether the knob takes touches; the track always does.
    void setEnable(bool enable);
    void setButtonVisible(bool visible);
    /// Called with the progress after each move of the finger over the track, and when it passes an end.
    void setOnChange(Callback<float> callback) { m_changeCallback = std::move(callback); }

    Image& track() const { return *m_bg; }
    Image& fill() const { return *m_fg; }
    Image& knob() const { return *m_button; }

private:
    void place();
    void onKnobTouch(const Touch& touch);
    void onTrackTouch(const Touch& touch);

    Handle<Image> m_bg;
    Handle<Image> m_fg;
    Handle<Image> m_button;
    float m_progress = 1;
    float m_dragingX = 0;
    Callback<float> m_changeCallback;
};

} // namespace mj
