/*
 * Puts the server's messages on screen as tips; `answerOk` hands its verdict back, so a caller
 * judges and reports in one step.
 */
#include "app/replies/reply_tools.h"

#include "ui/overlays/alarm_tip.h"

namespace mj::replies {

void toastMessage(std::string_view message, std::string_view fallback) {
    AlarmTip::play(std::string(message.empty() ? fallback : message));
}

bool answerOk(bool good, std::string_view message, bool quiet) {
    if (!good && !quiet) AlarmTip::play(std::string(message));
    return good;
}

} // namespace mj::replies
