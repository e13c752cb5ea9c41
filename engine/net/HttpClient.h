#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "engine/net/Http.h"

namespace engine {

/// Runs requests side by side on one worker thread. It speaks http and https only and verifies certificates.
/// Engine thread only.
class HttpClient {
public:
    static HttpClient* getInstance();

    HttpClient();
    ~HttpClient();

    /// These hold for the requests sent from now on.
    void setConnectTimeout(std::chrono::milliseconds timeout) { options_.connectTimeout = timeout; }
    void setReadTimeout(std::chrono::milliseconds timeout) { options_.readTimeout = timeout; }
    void setCaFile(std::string path) { options_.caFile = std::move(path); }
    const HttpOptions& getOptions() const { return options_; }

    /// Returns at once. The callback runs exactly once, on the engine thread between frames. A POST or a PUT goes out
    /// once: when its connection dies before the reply, it fails.
    void send(HttpRequest request, HttpCallback callback);

    /// Blocks until no more than `stillInFlight` requests remain, so that the next frame delivers the others' replies.
    /// False when `patience` ran out first.
    bool waitForReplies(std::size_t stillInFlight = 0, std::chrono::milliseconds patience = std::chrono::minutes(1));

    /// Abandons the requests in flight, whose callbacks never run, and ends the worker. It also happens at exit.
    void shutdown();

private:
    class Worker;

    HttpOptions options_;
    std::unique_ptr<Worker> worker_;
};

}  // namespace engine
