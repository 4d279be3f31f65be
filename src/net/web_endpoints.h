// The endpoint, "module#method", of each web command. A request described as a struct may name its endpoint beside
// its command, and then lists itself before `main` runs, from wherever the program sends it:
//
//     struct RecentOpponentsRequest {
//         static constexpr WebCommand command{0x1F901};
//         static constexpr std::string_view endpoint = "recent#list";
//         void json(auto& io) {}
//     };
//
// The commands that are sent by their number alone are rows of the table in `php_manager.cpp`.
#pragma once

#include "protocol/command.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace mj {

struct WebEndpointRow {
    WebCommand command;
    std::string_view endpoint;
};

/// The table's rows, then those that requests listed, in no particular order.
std::vector<WebEndpointRow> webEndpointRows();

/// "module#method", or nothing for a command that has no endpoint and cannot be sent.
std::optional<std::string_view> webEndpoint(WebCommand command);

/// Throws `std::logic_error` naming a command that `rows` give two endpoints, or an endpoint that is no
/// "module#method".
void checkWebEndpoints(std::span<const WebEndpointRow> rows);

namespace detail {
bool listWebEndpoint(WebEndpointRow row);

template <class Request>
inline const bool kEndpointListed = listWebEndpoint({Request::command, Request::endpoint});
} // namespace detail

/// A request that names its endpoint.
template <class Request>
concept NamesEndpoint = requires {
    { Request::endpoint } -> std::convertible_to<std::string_view>;
};

} // namespace mj
