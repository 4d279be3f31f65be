// What the game uses of the machine besides its display. Tests put in-memory devices in their place.
#pragma once

#include "platform/audio.h"
#include "platform/http_transport.h"
#include "platform/keyring.h"
#include "platform/tcp.h"

namespace mj {

struct Devices {
    Audio& audio;
    TcpNetwork& tcp;
    HttpTransport& http;
    Keyring& keyring;
};

/// The real ones. They outlive the game, which may start afresh on them.
class DesktopDevices {
public:
    explicit DesktopDevices(std::string dataDirectory) : m_keyring(openKeyring(std::move(dataDirectory))) {}

    Devices devices() const { return {*m_audio, *m_tcp, *m_http, *m_keyring}; }

private:
    std::unique_ptr<Audio> m_audio = openAudio();
    std::unique_ptr<TcpNetwork> m_tcp = openTcpNetwork();
    std::unique_ptr<HttpTransport> m_http = openHttpTransport();
    std::unique_ptr<Keyring> m_keyring;
};

} // namespace mj
