// Opening a popup with data that is not its own must not compile. CTest builds each case of this file and expects
// the build of every case but `MJ_DOOR_CASE_RIGHT` to fail with the compiler's reason.
#include "ui/windows/message_box.h"
#include "ui/windows/window_manager.h"

namespace mj {

using NoteDoor = Door<WindowTag::MailDetailPopu, MessageBoxData>;

#if defined(MJ_DOOR_CASE_OTHER_TAG)
/// A popup whose tag is not that of the door it names.
class StrayPopu : public Popup<StrayPopu, NoteDoor> {
public:
    static constexpr WindowTag kTag = WindowTag::MailBoxPopu;
    using Popup::Popup;

protected:
    void fill(const MessageBoxData& /*data*/) override {}
};
void make(DrawingBase& parent) {
    parent.add<StrayPopu>("messageBox");
}
#endif

void open() {
    WindowManager& windows = WindowManager::getInstance();
#if defined(MJ_DOOR_CASE_RIGHT)
    windows.open<MessageBox>(MessageBoxData{.text = "?"});
    windows.open<NoteDoor>({.text = "?"}, WindowStyle::NORMAL);
#elif defined(MJ_DOOR_CASE_CLASS)
    windows.open<MessageBox>(LeaveGameAward{});
#elif defined(MJ_DOOR_CASE_DOOR)
    windows.open<NoteDoor>(42);
#endif
}

} // namespace mj
