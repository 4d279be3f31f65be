// A large notice that fades in at the middle of the screen and stays for a while.
#pragma once

#include "base/global.h"
#include "engine/drawing/drawing_base.h"

namespace mj {

struct NoticeParams {
    /// Above the middle of the screen.
    bool isTop = false;
    Millis time = 2500ms;
    /// With running dots after the text.
    bool loading = false;
    /// Runs when the time is up, if `owner` is still alive then.
    std::function<void()> callBack{};
    Handle<Owner> owner{};
};

class AlarmNotice : public Singleton<AlarmNotice> {
public:
    ~AlarmNotice() { m_root.destroy(); }

    /// Replaces the notice that shows, unless `text` is empty.
    static void play(const std::string& text, NoticeParams params = {});
    /// Gives the notice that shows a new text and its full time again. False when there is none.
    static bool updateTip(const std::string& text);
    static void stop() { getInstance().m_root.destroy(); }

private:
    Handle<DrawingBase> m_root;
    NoticeParams m_params;
};

} // namespace mj
