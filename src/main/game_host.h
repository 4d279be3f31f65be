// What the models get from the device: the clock, the build's kind, downloaded packs, pictures and web texts.
#pragma once

#include "engine/motion/timer.h"
#include "model/model_host.h"

namespace mj {

/// Pictures and web texts come through the native bridge, whose device side caps their size and keeps only a picture
/// that decodes and is no larger than any avatar.
class GameHost final : public ModelHost, public TimerOwner {
public:
    /// The wall clock, unless a test gives its own.
    using Clock = std::function<Timestamp()>;

    GameHost(bool testBuild, Clock clock = {});

    Timestamp now() const override;
    bool isTestBuild() const override { return m_testBuild; }
    bool hasVoicePack(SoundType pack) const override;
    bool isFileExist(const std::string& folder, const std::string& name) const override;
    void downloadImage(const Owner& owner, const std::string& url, const std::string& folder, const std::string& name,
                       std::function<void(bool stored)> done) override;
    void readUrl(const Owner& owner, const std::string& url, Millis timeout,
                 std::function<void(std::optional<std::string> text)> done) override;

    /// Where a picture of `folder` named `name` is kept; nothing for a name that would lead out of it.
    static std::optional<std::string> picturePath(const std::string& folder, const std::string& name);

private:
    bool m_testBuild;
    Clock m_clock;
};

} // namespace mj
