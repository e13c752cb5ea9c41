#include "net/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace {

constexpr std::string_view kEndOfHead = "\r\n\r\n";

/// The value of a header line, found without regard to case; empty when there is none.
std::string headerValue(const std::string& head, std::string lowerName) {
    // Lowering works byte by byte, so a position found in the copy also holds in `head`, whose
    // value keeps its case.
    std::string lower = head;
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // The leading CRLF ties the name to the start of a line, so the request line cannot match.
    const std::size_t at = lower.find("\r\n" + lowerName + ":");
    if (at == std::string::npos) return "";
    // The 3 stands for CRLF and the colon. For "content-length" the search starts 17 past the CR,
    // and skips blanks up to the value.
    const std::size_t start = head.find_first_not_of(' ', at + lowerName.size() + 3);
    return head.substr(start, head.find("\r\n", start) - start);
}

/// Reads more of the connection into `pending`; false once the peer has closed it.
bool readMore(int socket, std::string& pending) {
    char chunk[64 * 1024];
    const ssize_t got = recv(socket, chunk, sizeof chunk, 0);
    if (got <= 0) return false;
    pending.append(chunk, static_cast<std::size_t>(got));
    return true;
}

void sendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        // A send may take just part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed peer
        // into an error here instead of a SIGPIPE that would end the process.
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(std::size_t answered) : answered_(answered) {
    listening_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    // Port 0 lets the system pick a free port, which getsockname then reads back. Listening starts
    // before the constructor returns, so a client may connect even before the first accept.
    if (bind(listening_, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listening_, 8) != 0 ||
        getsockname(listening_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        throw std::runtime_error("the loopback server cannot listen");
    }
    port_ = ntohs(address.sin_port);
    accepting_ = std::thread([this] { serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // Wakes the threads from accept, and from reading connections that the client keeps for later.
    shutdown(listening_, SHUT_RDWR);
    accepting_.join();
    // Shut down first and closed after the joins, so that no descriptor number is reused while a
    // thread still reads from it.
    for (const int socket : sockets_) shutdown(socket, SHUT_RDWR);
    for (std::thread& thread : serving_) thread.join();
    for (const int socket : sockets_) close(socket);
    close(listening_);
}

std::string LoopbackHttpServer::origin() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

std::vector<LoopbackHttpServer::Received> LoopbackHttpServer::received() const {
    const std::scoped_lock lock(mutex_);
    return received_;
}

std::vector<std::string> LoopbackHttpServer::lines() const {
    std::vector<std::string> lines;
    for (const Received& request : received()) lines.push_back(request.line);
    return lines;
}

void LoopbackHttpServer::serve() {
    for (;;) {
        const int socket = accept(listening_, nullptr, nullptr);
        if (socket < 0) return;
        sockets_.push_back(socket);
        // The number is taken here and not in the new thread, so numbers follow the order of
        // accepting.
        serving_.emplace_back([this, socket, number = ++connections_] { serveConnection(socket, number); });
    }
}

void LoopbackHttpServer::serveConnection(int socket, int number) {
    // Outlives the single request, because one read may already bring the start of the next.
    std::string pending;
    for (std::size_t served = 0;; ++served) {
        std::optional<Received> request = readRequest(socket, pending);
        if (!request) return;
        request->connection = number;
        // Copied before the request is moved away: "POST /first" gives "/first".
        const std::string path = request->line.substr(request->line.find(' ') + 1);
        {
            const std::scoped_lock lock(mutex_);
            // Recorded before the answer goes out, so a client that has its answer finds its
            // request in received().
            received_.push_back(std::move(*request));
        }
        // With `answered_` 1, request 0 is answered, and request 1 is recorded and then cut off.
        if (served == answered_) {
            shutdown(socket, SHUT_RDWR);
            return;
        }
        sendAll(socket, "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(path.size()) + "\r\n\r\n" + path);
    }
}

std::optional<LoopbackHttpServer::Received> LoopbackHttpServer::readRequest(int socket, std::string& pending) const {
    while (pending.find(kEndOfHead) == std::string::npos) {
        if (!readMore(socket, pending)) return std::nullopt;
    }
    const std::size_t headEnd = pending.find(kEndOfHead) + kEndOfHead.size();
    const std::size_t lineEnd = pending.find("\r\n");
    // "POST /first HTTP/1.1" is cut at its last blank, which leaves "POST /first". The head stops
    // 2 short of `headEnd`: it keeps the CRLF of the last header and drops the blank line.
    Received request{.line = pending.substr(0, pending.rfind(' ', lineEnd)),
                     .head = pending.substr(lineEnd + 2, headEnd - lineEnd - 4)};
    const std::string length = headerValue(pending.substr(0, headEnd), "content-length");
    const std::size_t bodySize = length.empty() ? 0 : std::stoul(length);
    while (pending.size() < headEnd + bodySize) {
        if (!readMore(socket, pending)) return std::nullopt;
    }
    request.body = pending.substr(headEnd, bodySize);
    // Bytes after the body belong to the next request and stay for the next call.
    pending.erase(0, headEnd + bodySize);
    return request;
}
