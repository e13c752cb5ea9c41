#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post, Put };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    /// Whole lines, such as "Content-Type: application/json".
    std::vector<std::string> headers;
    std::string body;
};

struct HttpResponse {
    /// A whole reply arrived, whatever its status. Otherwise the status is 0 and the body empty.
    bool succeeded = false;
    int status = 0;
    std::string body;
    /// Why no reply arrived.
    std::string error;
};

using HttpCallback = std::function<void(const HttpResponse& response)>;

struct HttpOptions {
    std::chrono::milliseconds connectTimeout = std::chrono::seconds(30);
    /// How long a connected server may stay silent.
    std::chrono::milliseconds readTimeout = std::chrono::seconds(60);
    /// Certificates to trust besides the system's.
    std::string caFile;
};

/// A longer reply fails.
inline constexpr std::size_t kMaxHttpReplySize = 8 << 20;

}  // namespace engine
