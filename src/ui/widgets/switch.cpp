/*
 * Draws an on/off state with two backgrounds and a knob, and changes it by press, by call or after
 * a wait. onPress() first asks the pending callback: true leads to startPending(), and the state
 * then stays as it was until restore(). Otherwise the state changes at once or at the end of a
 * slide. m_pendingState and a running slide both block further presses. showState() only draws;
 * the callers set m_state and report.
 */
#include "ui/widgets/switch.h"

#include "ui/ui_config.h"

namespace mj {

Switch::Switch(float width, float height, std::optional<std::string> onFile, std::optional<std::string> offFile,
               std::optional<std::string> buttonFile, std::optional<FileList> pendingAnimationImages,
               std::optional<std::string> staticPendingAnimationImage)
    : m_animationLength(UIConfig::defaults().switchMotion.animationLength),
      m_pendingAnimationImagesInterval(UIConfig::defaults().switchMotion.pendingInterval) {
    const WidgetDefaults& defaults = UIConfig::defaults();
    auto& on = create<Image>(*this, onFile.value_or(defaults.switchImages.onFile));
    auto& off = create<Image>(*this, offFile.value_or(defaults.switchImages.offFile));
    auto& button = create<Image>(*this, buttonFile.value_or(defaults.switchImages.buttonFile));
    auto& frames = create<Images>(*this, pendingAnimationImages.value_or(defaults.switchMotion.pendingImages));
    auto& still = create<Image>(*this, staticPendingAnimationImage.value_or(defaults.switchMotion.staticPendingImage));

    const Size picture = on.getSize();
    const float wanted = width > 0 ? width : picture.width;
    const float wantedHeight = height > 0 ? height : picture.height;
    // The larger ratio makes the picture cover the box: 100 x 50 asked to fill 120 x 80 gives 1.2
    // and 1.6, so it becomes 160 x 80. A side left at 0 counts with ratio 1, so a smaller width
    // alone does not shrink the switch.
    const float scale = std::max(wanted / picture.width, wantedHeight / picture.height);
    const Size size = picture * scale;
    for (Image* each : {&on, &off, static_cast<Image*>(&frames), &still}) each->setSize(size);
    button.setSize(button.getSize() * scale);
    button.setAlign(kAlignLeft);
    // The knob goes over the backgrounds and under the waiting pictures.
    for (Image* each : {&on, &off, &button, static_cast<Image*>(&frames), &still}) DrawingBase::addChild(*each);
    frames.hide();
    still.hide();
    m_on = on;
    m_off = off;
    m_button = button;
    m_pendingFrames = frames;
    m_staticPending = still;

    // The base method is named because this class's own setSize() does nothing.
    Node::setSize(size.width, size.height);
    clipToBounds();
    setEventTouch([this](const Touch& touch) { onPress(touch); });
    // Needs the size and the handles set above, and matches the initial m_state.
    showState(true);
}

void Switch::setDefaultImages(std::optional<std::string> onFile, std::optional<std::string> offFile,
                              std::optional<std::string> buttonFile) {
    // Fresh values are the built-in ones; UIConfig::defaults() may already have been changed.
    const WidgetDefaults::SwitchImages builtIn;
    UIConfig::setSwitchImages(
        {onFile.value_or(builtIn.onFile), offFile.value_or(builtIn.offFile), buttonFile.value_or(builtIn.buttonFile)});
}

void Switch::setDefaultAnimationLength(std::optional<Millis> length) {
    // The motion settings are stored as one record, so it is copied, changed in one field and
    // written back; the other fields keep their current values.
    auto motion = UIConfig::defaults().switchMotion;
    motion.animationLength = length.value_or(WidgetDefaults::SwitchMotion{}.animationLength);
    UIConfig::setSwitchMotion(std::move(motion));
}

void Switch::setDefaultPendingAnimationImages(std::optional<FileList> files) {
    auto motion = UIConfig::defaults().switchMotion;
    motion.pendingImages = files.value_or(WidgetDefaults::SwitchMotion{}.pendingImages);
    UIConfig::setSwitchMotion(std::move(motion));
}

void Switch::setDefaultPendingAnimationImagesInterval(std::optional<Millis> interval) {
    auto motion = UIConfig::defaults().switchMotion;
    motion.pendingInterval = interval.value_or(WidgetDefaults::SwitchMotion{}.pendingInterval);
    UIConfig::setSwitchMotion(std::move(motion));
}

void Switch::setDefaultStaticPendingAnimationImage(std::optional<std::string> file) {
    auto motion = UIConfig::defaults().switchMotion;
    motion.staticPendingImage = file.value_or(WidgetDefaults::SwitchMotion{}.staticPendingImage);
    UIConfig::setSwitchMotion(std::move(motion));
}

void Switch::showState(bool state) {
    const Size size = getSize();
    // A wait may have hidden the knob.
    m_button->show();
    // On puts the knob at the right end: width 160 and knob 60 give 100. Off puts it at 0.
    m_button->setPos(state ? size.width - m_button->getSize().width : 0, 0);
    m_on->setVisible(state);
    m_off->setVisible(!state);
}

void Switch::setChecked(bool state) {
    if (m_pendingState) return;
    // During a slide m_state still holds the old state. A call with that same state must therefore
    // go on, to put the knob back where it belongs.
    if (sliding()) {
        // The slide's end never comes, and with it no report.
        m_button->removeProp(kSlideSlot);
    } else if (state == m_state) {
        return;
    }
    m_state = state;
    showState(state);
}

void Switch::onPress(const Touch& touch) {
    if (touch.action != kFingerDown || sliding() || m_pendingState) return;
    const bool target = !m_state;
    // The wait begins only after the callback has returned true. A restore() made inside the
    // callback finds no wait and does nothing, so it has to come later.
    if (m_pendingCallback && m_pendingCallback(target)) return startPending();
    if (!m_needAnimation) {
        setChecked(target);
        m_eventCallback(target);
        return;
    }
    // The shift counts from the knob's resting place, so it is negative towards off. State,
    // backgrounds and report wait for the end of the slide.
    const float travel = getSize().width - m_button->getSize().width;
    m_button->addPropTranslate(kSlideSlot, {}, {target ? travel : -travel, 0}, {m_animationLength})
        .removeAtEnd([this, target] {
            m_state = target;
            showState(target);
            m_eventCallback(target);
        });
}

void Switch::startPending() {
    if (!m_pendingOverlay) {
        m_on->hide();
        m_off->hide();
        m_button->hide();
    }
    if (m_needAnimation) {
        m_pendingFrames->show();
        m_staticPending->hide();
        m_pendingFrames->setImageIndex(0);
        // Steps through the pictures and wraps: with 3 of them the index runs 0, 1, 2, 0. The
        // interval is read here, so a new one counts from the next wait.
        m_pendingAnim = every(m_pendingAnimationImagesInterval, [this] {
            const int count = m_pendingFrames->imageCount();
            m_pendingFrames->setImageIndex((m_pendingFrames->getImageIndex() + 1) % count);
        });
    } else {
        m_staticPending->show();
        m_pendingFrames->hide();
    }
    m_pendingState = true;
}

void Switch::restore(bool state) {
    if (!m_pendingState) return;
    m_pendingAnim.destroy();
    m_pendingFrames->hide();
    m_staticPending->hide();
    m_pendingState = false;
    // Compared with the state from before the wait, so a change that was refused ends without a
    // report.
    const bool changed = state != m_state;
    m_state = state;
    showState(state);
    // Comes last, so that the callback finds the wait over and may call setChecked().
    if (changed) m_eventCallback(state);
}

} // namespace mj
