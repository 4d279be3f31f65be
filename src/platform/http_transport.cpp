/*
 * Runs HTTP requests through curl's multi interface without waiting for the network. start()
 * copies the request into a transfer, which sets up its own easy handle and joins the transport's
 * multi handle. Each poll() lets curl move data, with onBytes() gathering the answer in memory,
 * then passes finished results to finish(), which fills the response that users look for. A
 * request refused during setup has its response at once. Transfers must be destroyed before their
 * transport, because their destructor still uses its multi handle.
 */
#include "platform/http_transport.h"

#include "base/files.h"
#include "base/text.h"

#include <curl/curl.h>

#include <algorithm>

namespace mj {
namespace {

constexpr const char* kWebProtocols = "http,https";
constexpr long kMaxRedirections = 5;
constexpr long kMaxStallSeconds = 30;

// CURLE_WRITE_ERROR means TooLarge because onBytes() refuses bytes only when the answer would pass
// maxBytes. CURLE_READ_ERROR can come from a form's file that fails while being sent, hence File.
HttpError errorOf(CURLcode code) {
    switch (code) {
    case CURLE_OK: return HttpError::None;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT: return HttpError::BadUrl;
    case CURLE_OPERATION_TIMEDOUT: return HttpError::Timeout;
    case CURLE_FILESIZE_EXCEEDED:
    case CURLE_WRITE_ERROR: return HttpError::TooLarge;
    case CURLE_READ_ERROR: return HttpError::File;
    default: return HttpError::Network;
    }
}

class CurlTransfer final : public HttpTransfer {
public:
    // curl is given `this` for onBytes() and poll(), so the object has to stay at one address
    // while its handle is in use.
    CurlTransfer(CURLM* multi, HttpRequest request) : m_multi(multi), m_request(std::move(request)) {
        if (!isWebUrl(m_request.url)) {
            m_response = {.error = HttpError::BadUrl};
            return;
        }
        setLimits();
        setHeaders();
        if (!setBody()) {
            m_response = {.error = HttpError::File};
            return;
        }
        set(CURLOPT_URL, m_request.url.c_str());
        set(CURLOPT_PRIVATE, this);
        set(CURLOPT_WRITEFUNCTION, &CurlTransfer::onBytes);
        set(CURLOPT_WRITEDATA, this);
        if (curl_multi_add_handle(m_multi, m_easy.get()) != CURLM_OK) m_response = {.error = HttpError::Network};
    }

    // The easy handle must leave the multi handle before it is cleaned up, which m_easy does after
    // this body.
    ~CurlTransfer() override { curl_multi_remove_handle(m_multi, m_easy.get()); }

    HttpProgress progress() const override {
        // Only a form counts as an upload; a POST of plain `data` reports the bytes of its answer.
        // curl gives -1 for an unknown length, which becomes 0 below.
        const bool uploads = !m_request.form.empty();
        const auto done = info<curl_off_t>(uploads ? CURLINFO_SIZE_UPLOAD_T : CURLINFO_SIZE_DOWNLOAD_T);
        const auto total =
            info<curl_off_t>(uploads ? CURLINFO_CONTENT_LENGTH_UPLOAD_T : CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
        return {done, std::max<curl_off_t>(total, 0)};
    }

    const std::optional<HttpResponse>& response() const override { return m_response; }

    // Without saveTo the body is handed over whatever the status: a 404 gives error None, code 404
    // and its page, while ok() is false. With saveTo a 404 writes nothing and the body stays
    // empty.
    void finish(CURLcode result) {
        m_response = {errorOf(result), static_cast<int>(info<long>(CURLINFO_RESPONSE_CODE))};
        if (m_response->error != HttpError::None) return;
        if (m_request.saveTo.empty())
            m_response->body = std::move(m_received);
        else if (m_response->ok() && !writeFile(m_request.saveTo, m_received))
            m_response->error = HttpError::File;
    }

private:
    // curl takes the value as a variadic argument and cannot convert it, so its type must be the
    // one the option expects, hence 1L and the casts to long and curl_off_t.
    void set(CURLoption option, auto value) { curl_easy_setopt(m_easy.get(), option, value); }

    template <class T>
    T info(CURLINFO what) const {
        T value{};
        curl_easy_getinfo(m_easy.get(), what, &value);
        return value;
    }

    // The low-speed pair ends a transfer that stays below 1 byte per second for 30 seconds, even
    // if its timeout is 0.
    void setLimits() {
        set(CURLOPT_PROTOCOLS_STR, kWebProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, kWebProtocols);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirections);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(m_request.connectTimeout.count()));
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(m_request.timeout.count()));
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, kMaxStallSeconds);
        set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_request.maxBytes));
        // A server on this machine is out of any proxy's reach.
        if (!std::getenv("no_proxy") && !std::getenv("NO_PROXY")) set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    }

    void setHeaders() {
        // A line break would start another header, so such a line is left out and the others are
        // still sent. m_headers releases the list before taking back its head, since reset() would
        // otherwise free it.
        for (const std::string& line : m_request.headers)
            if (line.find_first_of("\r\n") == std::string::npos)
                m_headers.reset(curl_slist_append(m_headers.release(), line.c_str()));
        set(CURLOPT_HTTPHEADER, m_headers.get());
        if (!m_request.agent.empty()) set(CURLOPT_USERAGENT, m_request.agent.c_str());
    }

    /// False when a file to upload cannot be read.
    bool setBody() {
        // The explicit size lets `data` contain zero bytes. curl keeps only a pointer to it, so
        // m_request.data must not change during the transfer.
        if (m_request.form.empty()) {
            if (m_request.method != kHttpPost) return true;
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.data.size()));
            set(CURLOPT_POSTFIELDS, m_request.data.data());
            return true;
        }
        // Setting a form makes curl post, even if the method is kHttpGet.
        m_form.reset(curl_mime_init(m_easy.get()));
        for (const FormPart& field : m_request.form) {
            curl_mimepart* part = curl_mime_addpart(m_form.get());
            curl_mime_name(part, field.name.c_str());
            const CURLcode result = field.file.empty() ? curl_mime_data(part, field.value.data(), field.value.size())
                                                       : curl_mime_filedata(part, field.file.c_str());
            if (result != CURLE_OK) return false;
        }
        set(CURLOPT_MIMEPOST, m_form.get());
        return true;
    }

    // Returning less than `size` makes curl fail the transfer. With the default limit of 4194304,
    // 4190000 bytes held and 16384 arriving make 4206384, so 0 is returned; exactly 4194304 would
    // pass.
    static std::size_t onBytes(char* bytes, std::size_t /*one*/, std::size_t size, void* transfer) {
        auto& self = *static_cast<CurlTransfer*>(transfer);
        // An answer that announces no length is only caught here.
        if (static_cast<std::int64_t>(self.m_received.size() + size) > self.m_request.maxBytes) return 0;
        self.m_received.append(bytes, size);
        return size;
    }

    CURLM* m_multi;
    HttpRequest m_request;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> m_headers{nullptr, curl_slist_free_all};
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> m_form{nullptr, curl_mime_free};
    // Declared after the request, headers and form so that it is destroyed before them, as the
    // handle points into all three.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_easy{curl_easy_init(), curl_easy_cleanup};
    std::string m_received;
    std::optional<HttpResponse> m_response;
};

class CurlTransport final : public HttpTransport {
public:
    CurlTransport() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_multi = curl_multi_init();
    }

    ~CurlTransport() override {
        curl_multi_cleanup(m_multi);
        curl_global_cleanup();
    }

    std::unique_ptr<HttpTransfer> start(const HttpRequest& request) override {
        return std::make_unique<CurlTransfer>(m_multi, request);
    }

    void poll() override {
        int count = 0;
        curl_multi_perform(m_multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(m_multi, &count)) {
            if (message->msg != CURLMSG_DONE) continue;
            void* transfer = nullptr;
            // The pointer is the one stored with CURLOPT_PRIVATE. The finished handle stays
            // attached until its transfer is destroyed.
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            static_cast<CurlTransfer*>(transfer)->finish(message->data.result);
        }
    }

private:
    CURLM* m_multi = nullptr;
};

} // namespace

std::unique_ptr<HttpTransport> openHttpTransport() {
    return std::make_unique<CurlTransport>();
}

bool isWebUrl(std::string_view url) {
    const std::string lower = toLower(url);
    // Bytes are compared unsigned, so those from 0x80 up, as in UTF-8 text, are not mistaken for
    // control characters.
    const bool clean = std::ranges::none_of(url, [](unsigned char byte) { return byte <= ' ' || byte == '\x7f'; });
    return clean && (lower.starts_with("http://") || lower.starts_with("https://"));
}

} // namespace mj
