#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

/// A plain HTTP server on loopback. It answers the first `answered` requests of
/// each connection, each with its own path as the body, and keeps the connection open; it reads the next request and
/// closes the connection without a word.
class LoopbackHttpServer {
public:
    struct Received {
        /// Such as "POST /first".
        std::string line;
        /// The header lines as they came, each ended by CRLF.
        std::string head;
        std::string body;
        /// Which connection carried it, counting from 1.
        int connection = 0;
    };

    explicit LoopbackHttpServer(std::size_t answered);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    /// http://127.0.0.1:PORT
    std::string origin() const;
    std::vector<Received> received() const;
    /// Such as {"POST /first", "POST /second"}.
    std::vector<std::string> lines() const;
    int connections() const { return connections_; }

private:
    void serve();
    void serveConnection(int socket, int number);
    std::optional<Received> readRequest(int socket, std::string& pending) const;

    std::size_t answered_;
    int listening_ = -1;
    int port_ = 0;
    std::atomic<int> connections_ = 0;
    mutable std::mutex mutex_;
    std::vector<Received> received_;
    /// Open until the server ends, so that a connection that the client keeps is never cut short.
    std::vector<int> sockets_;
    std::vector<std::thread> serving_;
    std::thread accepting_;
};
