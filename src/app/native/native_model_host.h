// The device as the models see it: its files, downloads and web reads go through the native bridge.
#pragma once

#include "model/model_host.h"

namespace mj {

class NativeModelHost final : public ModelHost {
public:
    /// `clock` gives seconds since 1970; `testBuild` is the start record's flag.
    NativeModelHost(std::function<Timestamp()> clock, bool testBuild)
        : m_clock(std::move(clock)), m_testBuild(testBuild) {}

    Timestamp now() const override { return m_clock(); }
    bool isTestBuild() const override { return m_testBuild; }
    bool hasVoicePack(SoundType pack) const override;
    bool isFileExist(const std::string& folder, const std::string& name) const override;
    void downloadImage(const Owner& owner, const std::string& url, const std::string& folder, const std::string& name,
                       std::function<void(bool stored)> done) override;
    void readUrl(const Owner& owner, const std::string& url, Millis timeout,
                 std::function<void(std::optional<std::string> text)> done) override;

private:
    std::function<Timestamp()> m_clock;
    bool m_testBuild;
};

} // namespace mj
