// Web-API calls and replies, which travel as JSON inside the game connection.
#pragma once

#include "base/json.h"
#include "protocol/command.h"
#include "protocol/wire.h"

namespace mj {

struct PhpRequest {
    static constexpr auto command = Command::PHP_CMD_REQUEST;
    WebCommand cmd{};
    Json envelope; ///< {"m", "p", "api"}

    void wire(Wire& io);
};

struct PhpResponse {
    static constexpr auto command = Command::PHP_CMD_RESPONSE;
    WebCommand cmd{}; ///< of the request that this answers
    Json data;        ///< {"status", "msg", "data"}; null unless the text was a JSON object or array

    void wire(Wire& io);
};

/// The web API did not answer the server.
struct PhpTimeout {
    static constexpr auto command = Command::SERVER_CMD_PHP_OUT_TIME;
};

} // namespace mj
