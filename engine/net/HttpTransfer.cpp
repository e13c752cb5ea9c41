#include "engine/net/HttpTransfer.h"

#include <cstdlib>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;

/// A proxy cannot reach this machine's loopback.
std::string hostsWithoutProxy() {
    const char* chosen = std::getenv("no_proxy");
    if (!chosen) chosen = std::getenv("NO_PROXY");
    const std::string hosts = chosen ? chosen : "";
    return hosts == "*" ? hosts : "localhost,127.0.0.1,::1," + hosts;
}

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request, const HttpOptions& options, HttpCallback callback)
    : request_(std::move(request)), callback_(std::move(callback)), readTimeout_(options.readTimeout) {
    setUpConnection(options);
    setUpRequest();
    setUpCallbacks();
}

void HttpTransfer::setUpConnection(const HttpOptions& options) {
    set(CURLOPT_URL, request_.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_DEFAULT_PROTOCOL, "https");
    set(CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count()));
    if (!options.caFile.empty()) set(CURLOPT_CAINFO, options.caFile.c_str());
}

void HttpTransfer::setUpRequest() {
    if (request_.method == HttpMethod::Get) {
        // Only a GET follows redirects, and never out of TLS: a body must not travel where it was not sent.
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_REDIR_PROTOCOLS_STR, request_.url.starts_with("http:") ? "http,https" : "https");
    } else {
        setUpBody();
        if (request_.method == HttpMethod::Put) set(CURLOPT_CUSTOMREQUEST, "PUT");
    }
    for (const std::string& line : request_.headers) {
        headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
    }
    set(CURLOPT_HTTPHEADER, headers_.get());
}

// When a reused connection dies before the reply, curl sends the request again on a fresh one. The server may have
// acted on it already, so the body cannot be rewound, and the request fails instead once any of it was written. An
// empty body writes nothing after the head, so such a request never takes a connection that may be dead.
void HttpTransfer::setUpBody() {
    set(CURLOPT_POST, 1L);
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
    set(CURLOPT_READFUNCTION, onSend);
    set(CURLOPT_READDATA, this);
    set(CURLOPT_SEEKFUNCTION, onRewind);
    if (request_.body.empty()) set(CURLOPT_FRESH_CONNECT, 1L);
}

void HttpTransfer::setUpCallbacks() {
    set(CURLOPT_PREREQFUNCTION, onConnected);
    set(CURLOPT_PREREQDATA, this);
    set(CURLOPT_XFERINFOFUNCTION, onProgress);
    set(CURLOPT_XFERINFODATA, this);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_WRITEFUNCTION, onData);
    set(CURLOPT_WRITEDATA, this);
}

int HttpTransfer::onConnected(void* self, char*, char*, int, int) {
    static_cast<HttpTransfer*>(self)->lastProgress_ = Steady::now();
    return CURL_PREREQFUNC_OK;
}

int HttpTransfer::onProgress(void* self, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    if (!transfer.lastProgress_) return 0;
    if (std::exchange(transfer.bytesMoved_, received + sent) != received + sent) transfer.lastProgress_ = Steady::now();
    const bool giveUp = Steady::now() - *transfer.lastProgress_ > transfer.readTimeout_;
    return giveUp;
}

std::size_t HttpTransfer::onSend(char* buffer, std::size_t, std::size_t room, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    const std::size_t size = transfer.request_.body.copy(buffer, room, transfer.bodySent_);
    transfer.bodySent_ += size;
    return size;
}

int HttpTransfer::onRewind(void*, curl_off_t, int) {
    return CURL_SEEKFUNC_FAIL;
}

std::size_t HttpTransfer::onData(char* data, std::size_t, std::size_t size, void* self) {
    std::string& body = static_cast<HttpTransfer*>(self)->body_;
    if (body.size() + size > kMaxHttpReplySize) return CURL_WRITEFUNC_ERROR;
    body.append(data, size);
    return size;
}

void HttpTransfer::finish(CURLcode result) {
    // The only three ways in which our own callbacks end a transfer. A body is rewound only to be sent again, after its
    // connection died before the reply.
    if (result == CURLE_ABORTED_BY_CALLBACK) result = CURLE_OPERATION_TIMEDOUT;
    if (result == CURLE_WRITE_ERROR) result = CURLE_FILESIZE_EXCEEDED;
    if (result == CURLE_SEND_FAIL_REWIND) result = CURLE_RECV_ERROR;

    HttpResponse response;
    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
        response = {.succeeded = true, .status = static_cast<int>(status), .body = std::move(body_)};
    } else {
        response.error = curl_easy_strerror(result);
        logDebug("http", request_.url.substr(0, request_.url.find('?')) + ": " + response.error);
    }
    Scheduler::getInstance()->performOnEngineThread([callback = std::move(callback_), response = std::move(response)] {
        if (callback) callback(response);
    });
}

}  // namespace engine
