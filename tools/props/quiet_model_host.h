// A models' host on a still clock that has nothing stored and fetches nothing, for models shown without a device.
#pragma once

#include "model/model_host.h"

namespace mj {

struct QuietModelHost final : ModelHost {
    /// 2024-03-09 08:05 in Beijing.
    Timestamp now() const override { return 1'709'942'700; }
    bool isTestBuild() const override { return false; }
    bool hasVoicePack(SoundType) const override { return false; }
    bool isFileExist(const std::string&, const std::string&) const override { return false; }
    void downloadImage(const Owner&, const std::string&, const std::string&, const std::string&,
                       std::function<void(bool)> done) override {
        done(false);
    }
    void readUrl(const Owner&, const std::string&, Millis,
                 std::function<void(std::optional<std::string>)> done) override {
        done(std::nullopt);
    }
};

} // namespace mj
