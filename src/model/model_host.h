// What the models need from the device, which they cannot reach themselves.
#pragma once

#include "base/global.h"
#include "base/time.h"
#include "model/constants.h"
#include "model/sound/sound_type.h"

#include <optional>
#include <string>

namespace mj {

/// Answers come later, never inside the call, and not at all once their owner is gone.
class ModelHost {
public:
    virtual ~ModelHost() = default;

    virtual Timestamp now() const = 0;
    virtual bool isTestBuild() const = 0;
    /// Whether a downloadable dialect pack is unpacked.
    virtual bool hasVoicePack(SoundType pack) const = 0;

    /// Whether a downloaded picture is on the device.
    virtual bool isFileExist(const std::string& folder, const std::string& name) const = 0;
    /// `done` is told whether the picture was stored.
    virtual void downloadImage(const Owner& owner, const std::string& url, const std::string& folder,
                               const std::string& name, std::function<void(bool stored)> done) = 0;
    /// `done` gets the text, or nothing after a failure or the time-out.
    virtual void readUrl(const Owner& owner, const std::string& url, Millis timeout,
                         std::function<void(std::optional<std::string> text)> done) = 0;
};

/// The host that `Models` was given.
extern Global<std::reference_wrapper<ModelHost>> CurrentModelHost;

inline ModelHost& modelHost() {
    return *CurrentModelHost;
}

} // namespace mj
