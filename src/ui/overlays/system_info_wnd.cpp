/*
 * Shows three figures about the running program on a strip that also serves as a button. The
 * labels are created first, then `setPos` places them and starts the timer that rewrites them.
 */
#include "ui/overlays/system_info_wnd.h"

#include "engine/system.h"
#include "ui/widgets/button.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

#include <fmt/format.h>

namespace mj {
namespace {

constexpr Color kFigureColor{155, 255, 0};
constexpr int kFigureSize = 20;

} // namespace

// 5,767,168 bytes give 5 whole mebibytes and a rest of 524,288 bytes, which is 512 kibibytes.
std::string textureMemoryText(std::size_t bytes) {
    constexpr std::size_t kKib = 1024;
    constexpr std::size_t kMib = kKib * kKib;
    return fmt::format("M:{}M{}K", bytes / kMib, bytes % kMib / kKib);
}

void SystemInfoWnd::initView() {
    named("systemInfoWnd");
    setLevel(kLevel);
    auto& strip = add<Button>("ui/spinner_bg.png", "", Insets{14, 14, 14, 14});
    strip.named("info_bg").setSize(250, 40);
    strip.setOnClick([] { WindowManager::getInstance().open<TestToolDoor>(); });
    const auto label = [this](std::string text) {
        return Handle<Text>(add<Text>(TextParams{.text = std::move(text), .size = kFigureSize, .color = kFigureColor}));
    };
    // Until the first sample the memory shows as a plain count of bytes.
    m_anim = label(fmt::format("A:{}", System::getAnimNum()));
    m_memory = label(fmt::format("M:{}", System::getTextureMemory()));
    m_rate = label(fmt::format("F:{}", System::getFrameRate()));
    // Has to follow the creation of the strip and the labels, since it looks up the one and
    // dereferences the others.
    setPos();
}

void SystemInfoWnd::setPos() {
    // This is the inherited overload that moves the window, not a call to itself.
    setPos(50, 60);
    // The name must be the one given in `initView`.
    find<Button>("info_bg").setPos(20, 115);
    m_anim->setPos(25, 125);
    m_memory->setPos(90, 125);
    // Clear of the memory at its widest, "M:1023M1023K".
    m_rate->setPos(215, 125);
    setVisible(true);
    // Ends the earlier timer, so that repeated calls do not leave several sampling at once.
    if (m_refresh) m_refresh->destroy();
    m_refresh = every(kRefresh, [this] { updateInfo(); });
}

void SystemInfoWnd::updateInfo() {
    m_anim->setText(fmt::format("A:{}", System::getAnimNum()));
    m_memory->setText(textureMemoryText(System::getTextureMemory()));
    m_rate->setText(fmt::format("F:{}", System::getFrameRate()));
}

} // namespace mj
