#pragma once

#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <optional>

#include "engine/net/Http.h"

namespace engine {

/// One exchange, as a curl handle and all that the handle points to. Private to the HTTP client.
class HttpTransfer {
public:
    HttpTransfer(HttpRequest request, const HttpOptions& options, HttpCallback callback);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    CURL* handle() const { return handle_.get(); }

    /// Hands the outcome, and the callback with it, to the engine thread.
    void finish(CURLcode result);

private:
    using Steady = std::chrono::steady_clock;

    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(handle(), option, value);
    }
    void setUpConnection(const HttpOptions& options);
    void setUpRequest();
    void setUpBody();
    void setUpCallbacks();

    static int onConnected(void* self, char*, char*, int, int);
    static int onProgress(void* self, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent);
    static std::size_t onSend(char* buffer, std::size_t, std::size_t room, void* self);
    static int onRewind(void*, curl_off_t, int);
    static std::size_t onData(char* data, std::size_t, std::size_t size, void* self);

    HttpRequest request_;
    HttpCallback callback_;
    std::chrono::milliseconds readTimeout_;
    std::size_t bodySent_ = 0;
    std::string body_;
    curl_off_t bytesMoved_ = 0;
    /// Unset until the connection stands.
    std::optional<Steady::time_point> lastProgress_;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace engine
