/*
 * Looks up a pack's state in `PhpManager` and decides whether a screen may go on, must wait or
 * starts the download.
 */
#include "app/native/pack_request.h"

#include "net/php_manager.h"
#include "ui/overlays/alarm_tip.h"

#include <string>

namespace mj {

// Returns a reference, so an assignment by the caller changes the state that later calls read.
int& packState(NativePack pack) {
    PhpManager& php = PhpManager::getInstance();
    switch (pack) {
    case NativePack::Faces: return php.faceCanUse;
    case NativePack::Props: return php.propCanUse;
    case NativePack::GuangdongVoices: return php.gdmjCanUse;
    case NativePack::ShanghaiVoices: return php.shmjCanUse;
    case NativePack::SichuanVoices: break;
    }
    return php.scmjCanUse;
}

bool packReadyOrFetch(NativePack pack, std::string_view startToast, std::string_view waitToast) {
    int& state = packState(pack);
    if (state == 1) return true;
    if (state == 2) {
        AlarmTip::play(std::string(waitToast));
        return false;
    }
    AlarmTip::play(std::string(startToast));
    // Marked before the download starts, so a state written during that call is not overwritten.
    state = 2;
    NativeEvent::getInstance().downloadFile(pack);
    return false;
}

} // namespace mj
