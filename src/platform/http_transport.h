// HTTP transfers that never block and never call back: the frame loop polls, and their users ask what has happened.
#pragma once

#include "base/time.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mj {

enum class HttpMethod : std::uint8_t { kHttpGet, kHttpPost };
using enum HttpMethod;

/// A field of a multipart form: a text, or the content of `file` if that is given.
struct FormPart {
    std::string name;
    std::string value{};
    std::string file{};
};

struct HttpRequest {
    static constexpr std::int64_t kDefaultMaxBytes = std::int64_t{4} << 20;

    /// Anything but http and https is refused, also as the target of a redirection.
    std::string url;
    HttpMethod method = kHttpGet;
    /// Whole lines, such as "Accept: text/plain".
    std::vector<std::string> headers{};
    std::string agent{};
    /// The body of a POST.
    std::string data{};
    /// An upload; it is posted in place of `data`.
    std::vector<FormPart> form{};
    /// A download: the body goes to this file, which is touched only when the transfer has succeeded.
    std::string saveTo{};
    /// A longer answer fails the transfer.
    std::int64_t maxBytes = kDefaultMaxBytes;
    Millis connectTimeout = 10s;
    /// For the whole transfer; 0 allows any time as long as bytes keep coming.
    Millis timeout = 30s;
};

enum class HttpError : std::uint8_t { None, BadUrl, Network, Timeout, TooLarge, File, Aborted };

struct HttpResponse {
    static constexpr int kOk = 200;

    HttpError error = HttpError::None;
    /// The HTTP status.
    int code = 0;
    /// Empty for a download.
    std::string body{};

    bool ok() const { return error == HttpError::None && code == kOk; }
};

/// Of the upload if there is one, else of the answer.
struct HttpProgress {
    std::int64_t done = 0;
    /// 0 while unknown.
    std::int64_t total = 0;

    bool operator==(const HttpProgress&) const = default;
};

/// Destroying it abandons the transfer.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;

    virtual HttpProgress progress() const = 0;
    /// Nothing while the transfer runs.
    virtual const std::optional<HttpResponse>& response() const = 0;
};

/// Outlives its transfers.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    virtual std::unique_ptr<HttpTransfer> start(const HttpRequest& request) = 0;
    /// Moves every transfer on as far as it can go without waiting.
    virtual void poll() = 0;
};

std::unique_ptr<HttpTransport> openHttpTransport();

/// Whether `url` is an http or https address without blanks or control characters.
bool isWebUrl(std::string_view url);

} // namespace mj
