// A device that does nothing: no sound, no connection, and web requests that wait for ever. The gallery runs its
// screens over it, so that a popup may ask the network for what its sample has staged already.
#pragma once

#include "net/http_module.h"
#include "platform/audio.h"
#include "platform/devices.h"
#include "platform/http_transport.h"
#include "platform/keyring.h"
#include "platform/tcp.h"

namespace mj {

class QuietDevices {
public:
    Devices devices() { return {m_audio, m_tcp, m_http, m_keyring}; }

private:
    /// Takes every sound and plays it to nobody.
    struct Silence final : Audio {
        bool preloadMusic(const std::string&) override { return true; }
        bool playMusic(const std::string&, bool) override { return true; }
        void stopMusic(bool) override {}
        void pauseMusic() override {}
        void resumeMusic() override {}
        bool isMusicPlaying() const override { return false; }
        void setMusicVolume(double) override {}
        bool preloadEffect(const std::string&) override { return true; }
        void unloadEffect(const std::string&) override {}
        std::optional<EffectId> playEffect(const std::string&, bool) override { return kNoEffect; }
        void stopEffect(EffectId) override {}
        void setEffectVolume(double) override {}
    };
    struct Offline final : TcpNetwork {
        std::unique_ptr<TcpConnection> connect(const std::string&, int) override { return nullptr; }
        void poll() override {}
    };
    struct Waiting final : HttpTransport {
        struct Transfer final : HttpTransfer {
            HttpProgress progress() const override { return {}; }
            const std::optional<HttpResponse>& response() const override { return m_none; }
            std::optional<HttpResponse> m_none;
        };
        std::unique_ptr<HttpTransfer> start(const HttpRequest&) override { return std::make_unique<Transfer>(); }
        void poll() override {}
    };

    Silence m_audio;
    Offline m_tcp;
    Waiting m_http;
    Keyring m_keyring;
};

/// What the feedback view reaches beyond the models, the edition with its adapters and the server's switches: its list
/// asks the web, which never answers on such a device, so that the list stays as a sample staged it.
inline void createQuietFeedbackDesk(Globals& services) {
    services.create<HttpModule>();
}

} // namespace mj
