/*
 * Runs the TLS listener and turns each route's handler into an HTTP answer. The constructor
 * configures the library and binds the port, add registers the routes, and run then accepts
 * connections and blocks. A request first passes the check on its body's length, then answer
 * builds a Request, calls the handler and maps what it throws to a status. Errors that the library
 * finds by itself get their JSON in explainError.
 */
#include "http/HttpsServer.h"

#include <httplib.h>

#include <iostream>

namespace services {
namespace {

using httplib::Server;

const std::string kLoopback = "127.0.0.1";
constexpr size_t kMaxBodyBytes = 64 * 1024;
/// An idle connection holds a thread until it times out, and the game opens several at once.
constexpr size_t kThreads = 32;
constexpr int kLengthRequired = 411;
constexpr int kInternalError = 500;

void reply(httplib::Response& response, const Json& document) {
    // Invalid UTF-8 is replaced rather than thrown on. Error replies are sent from inside catch
    // blocks, where another exception would escape answer.
    response.set_content(document.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json");
}

void replyWithError(httplib::Response& response, int status, const std::string& reason) {
    response.status = status;
    reply(response, {{"error", status}, {"msg", reason}});
}

void answer(const Route& route, const httplib::Request& request, httplib::Response& response) {
    try {
        // A GET has no body to parse, while an empty POST or PUT body is still parsed and so
        // refused.
        const auto body = route.method == Method::Get ? std::nullopt : std::optional<std::string_view>(request.body);
        // A pattern without a capture group yields an empty path argument.
        reply(response, route.handler(Request(request.matches[1], request.params, body)));
    } catch (const Refusal& refusal) {
        // Refusal is itself a std::exception, so this handler must stand before the general one.
        replyWithError(response, static_cast<int>(refusal.status), refusal.what());
    } catch (const std::exception& error) {
        // The details go to the log only; the client gets a fixed text.
        std::cerr << "quorlix-services: " << route.pattern << ": " << error.what() << '\n';
        replyWithError(response, kInternalError, "internal error");
    }
}

/// The library bounds a body by its declared length only, which a chunked or compressed one would get around.
Server::HandlerResponse refuseUnboundedBody(const httplib::Request& request, httplib::Response& response) {
    // A GET may omit the length, but the two encoding headers are refused for it too.
    const bool lacksLength = request.method != "GET" && !request.has_header("Content-Length");
    if (!lacksLength && !request.has_header("Transfer-Encoding") && !request.has_header("Content-Encoding")) {
        return Server::HandlerResponse::Unhandled;
    }
    // The body is still unread at this point, so the client is told not to reuse the connection.
    replyWithError(response, kLengthRequired, "the body must be plain and of a declared length");
    response.set_header("Connection", "close");
    return Server::HandlerResponse::Handled;
}

/// Gives a body to the errors that the library raises by itself.
void explainError(const httplib::Request&, httplib::Response& response) {
    // This also runs for the error statuses that answer has set. Without the check, a refusal's
    // own reason would be overwritten.
    if (!response.body.empty()) return;
    const bool notFound = response.status == static_cast<int>(Status::NotFound);
    replyWithError(response, response.status, notFound ? "no such endpoint" : "the request is malformed or too large");
}

/// In place of the library's SO_REUSEPORT, under which two services would share a port unnoticed.
void allowQuickRestart(socket_t socket) {
    // Lets a restarted server bind while connections of the previous one linger in TIME_WAIT.
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

HttpsServer::HttpsServer(const CertificateFiles& files, int port)
    : server_(std::make_unique<httplib::SSLServer>(files.certificate.c_str(), files.key.c_str())), port_(port) {
    if (!server_->is_valid()) throw std::runtime_error("cannot use " + files.certificate.string());
    server_->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    // The socket options are applied when the socket is created, so they must be set before the
    // bind below. The keep-alive count is raised to the maximum so that connections are not closed
    // for having served many requests.
    server_->set_socket_options(allowQuickRestart)
        .set_tcp_nodelay(true)
        .set_keep_alive_max_count(std::numeric_limits<int>::max())
        .set_payload_max_length(kMaxBodyBytes)
        .set_pre_routing_handler(refuseUnboundedBody)
        .set_error_handler(explainError);

    if (port == 0) port_ = server_->bind_to_any_port(kLoopback);
    // For port 0 the bind has already happened above and a negative port_ means failure. For any
    // other port, such as 8443, the bind happens within this condition.
    if (port == 0 ? port_ < 0 : !server_->bind_to_port(kLoopback, port)) {
        throw std::system_error(errno, std::generic_category(), "cannot listen on port " + std::to_string(port));
    }
}

// Defined here because the header only declares SSLServer, and the unique_ptr needs the complete
// type to delete it.
HttpsServer::~HttpsServer() = default;

void HttpsServer::add(const std::vector<Route>& routes) {
    for (const Route& route : routes) {
        // The binding holds its own copy of the route, so the caller's vector may go away.
        const Server::Handler handler = std::bind_front(answer, route);
        switch (route.method) {
            case Method::Get:
                server_->Get(route.pattern, handler);
                break;
            case Method::Post:
                server_->Post(route.pattern, handler);
                break;
            case Method::Put:
                server_->Put(route.pattern, handler);
                break;
        }
    }
}

std::string HttpsServer::origin() const {
    // port_ is the port really bound, even when 0 was asked for.
    return "https://" + kLoopback + ":" + std::to_string(port_);
}

void HttpsServer::run() {
    // Blocks while the server accepts connections, so returning at all is a failure.
    server_->listen_after_bind();
    throw std::runtime_error("cannot accept connections any more");
}

}  // namespace services
