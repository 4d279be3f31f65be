// An on and off switch. A press toggles it, with or without the knob sliding over; for a setting whose change takes
// time it can instead wait, showing that it waits, until its owner tells it how the change ended.
#pragma once

#include "ui/widgets/images.h"
#include "ui/widgets/node.h"

#include <functional>

namespace mj {

/// Starts on. It reports the changes the player makes and those that end a wait, never those of `setChecked`.
class Switch : public Node {
public:
    /// It covers the asked box and keeps the proportions of the on picture. Its size never changes afterwards.
    Switch(float width, float height, std::optional<std::string> onFile = {}, std::optional<std::string> offFile = {},
           std::optional<std::string> buttonFile = {}, std::optional<FileList> pendingAnimationImages = {},
           std::optional<std::string> staticPendingAnimationImage = {});

    // For the switches made afterwards; what is left out returns to the built-in value.
    static void setDefaultImages(std::optional<std::string> onFile = {}, std::optional<std::string> offFile = {},
                                 std::optional<std::string> buttonFile = {});
    static void setDefaultAnimationLength(std::optional<Millis> length = {});
    static void setDefaultPendingAnimationImages(std::optional<FileList> files = {});
    static void setDefaultPendingAnimationImagesInterval(std::optional<Millis> interval = {});
    static void setDefaultStaticPendingAnimationImage(std::optional<std::string> file = {});

    DrawingBase& setSize(float /*width*/, float /*height*/) override { return *this; }

    /// Without a slide and without a report; ignored while waiting. It ends a slide under way.
    void setChecked(bool state);
    bool isChecked() const { return m_state; }
    /// A press slides the knob, and a wait shows the moving pictures rather than the still one.
    void setNeedAnimation(bool need) { m_needAnimation = need; }
    bool isNeedAnimation() const { return m_needAnimation; }
    /// Asked at each press with the state to come; true makes the switch wait for `restore`.
    void setPendingCallback(std::function<bool(bool)> callback) { m_pendingCallback = std::move(callback); }
    bool isPending() const { return m_pendingState; }
    void setAnimationLength(Millis length) { m_animationLength = length; }
    Millis getAnimationLength() const { return m_animationLength; }
    void setPendingAnimationImagesInterval(Millis interval) { m_pendingAnimationImagesInterval = interval; }
    /// Whether the waiting picture lies over the switch, or takes its place.
    void setPendingOverlay(bool overlay) { m_pendingOverlay = overlay; }
    bool isPendingOverlay() const { return m_pendingOverlay; }
    /// Ends the wait with the state that the change came to.
    void restore(bool state);
    void setOnChange(Callback<bool> callback) { m_eventCallback = std::move(callback); }

    bool sliding() const { return m_button->hasProp(kSlideSlot); }

private:
    static constexpr int kSlideSlot = 0;

    void onPress(const Touch& touch);
    void showState(bool state);
    void startPending();

    Handle<Image> m_on;
    Handle<Image> m_off;
    Handle<Image> m_button;
    Handle<Images> m_pendingFrames;
    Handle<Image> m_staticPending;
    bool m_state = true;
    bool m_needAnimation = false;
    Millis m_animationLength;
    std::function<bool(bool)> m_pendingCallback;
    bool m_pendingState = false;
    Handle<Timer> m_pendingAnim;
    Millis m_pendingAnimationImagesInterval;
    bool m_pendingOverlay = false;
    Callback<bool> m_eventCallback;
};

} // namespace mj
