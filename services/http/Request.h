#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace services {

using Json = nlohmann::json;

enum class Status {
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    Conflict = 409,
    UnprocessableContent = 422,
};

/// Thrown by a handler to answer with a client error.
struct Refusal : std::runtime_error {
    Refusal(Status status, const std::string& reason) : std::runtime_error(reason), status(status) {}

    Status status;
};

/// Both ends included.
struct Range {
    int min = 0;
    int max = std::numeric_limits<int>::max();
};

/// What a client sent. Every reader throws a Refusal when its value is missing, of another type or out of range.
class Request {
public:
    using Query = std::multimap<std::string, std::string>;

    /// `pathArgument` is what the route's pattern captured. The body, when there is one, must be a JSON object.
    Request(std::string pathArgument, Query query, const std::optional<std::string_view>& body);

    const std::string& pathArgument() const { return pathArgument_; }

    bool hasQuery(const std::string& key) const { return query_.contains(key); }
    const std::string& queryText(const std::string& key) const;
    int queryInteger(const std::string& key, Range range) const;

    /// A null member counts as absent.
    bool has(const char* key) const;
    const std::string& text(const char* key) const;
    int integer(const char* key, Range range) const;
    /// The views live as long as the request.
    std::vector<std::string_view> texts(const char* key, size_t maxCount) const;
    std::vector<int> integers(const char* key, size_t maxCount, Range range) const;

    /// One of the common parameters, which stand under "commonParm" or are the whole body. Empty when absent.
    std::string commonText(const char* key) const;
    /// The body without the common parameters: what the client asks for, the same at every send of one request.
    Json ownBody() const;

private:
    const Json& member(const char* key) const;
    const Json& list(const char* key, size_t maxCount) const;

    std::string pathArgument_;
    Query query_;
    Json body_;
};

/// Reads a decimal number, or throws a Refusal that names it.
int parseInteger(std::string_view name, std::string_view digits, Range range);

enum class Method { Get, Post, Put };

struct Route {
    Method method;
    std::string pattern;                          ///< A regular expression for the whole path.
    std::function<Json(const Request&)> handler;  ///< Called on any thread.
};

}  // namespace services
