/*
 * Answers the models' device questions by passing them to two singletons, `NativeEvent` and
 * `NativeFiles`, whose presence is checked before they are used. Without them a query answers
 * false, and a request returns without ever calling `done`. Completions turn the device's status
 * into a simpler result, where 1 is success.
 */
#include "app/native/native_model_host.h"

#include "app/native/native_event.h"
#include "app/native/native_files.h"

namespace mj {

bool NativeModelHost::hasVoicePack(SoundType pack) const {
    if (!NativeEvent::hasInstance()) return false;
    NativeEvent& bridge = NativeEvent::getInstance();
    switch (pack) {
    case SoundType::GDMJ: return bridge.packUsable(NativePack::GuangdongVoices).get();
    case SoundType::SHMJ: return bridge.packUsable(NativePack::ShanghaiVoices).get();
    case SoundType::SCMJ: return bridge.packUsable(NativePack::SichuanVoices).get();
    // The other sound types count as there, though only once the bridge exists.
    default: return true;
    }
}

bool NativeModelHost::isFileExist(const std::string& folder, const std::string& name) const {
    // The bridge takes the name before the folder. Both are strings, so the compiler would not
    // notice a swap.
    return NativeEvent::hasInstance() && NativeEvent::getInstance().isFileExist(name, folder);
}

void NativeModelHost::downloadImage(const Owner& owner, const std::string& url, const std::string& folder,
                                    const std::string& name, std::function<void(bool stored)> done) {
    if (!NativeEvent::hasInstance()) return;
    NativeEvent::getInstance().downloadImage(
        owner, url, folder, name,
        [done = std::move(done)](int status, const std::string&, const std::string&) { done(status == 1); });
}

void NativeModelHost::readUrl(const Owner& owner, const std::string& url, Millis timeout,
                              std::function<void(std::optional<std::string> text)> done) {
    if (!NativeFiles::hasInstance()) return;
    NativeFiles::getInstance().readUrl(owner, url, timeout,
                                       [done = std::move(done)](int error, const std::string& ret) {
                                           // An empty text read with success still arrives as a
                                           // value; only a failed read gives none.
                                           done(error == 1 ? std::optional(ret) : std::nullopt);
                                       });
}

} // namespace mj
