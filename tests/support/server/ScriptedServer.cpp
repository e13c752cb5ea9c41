/*
 * Runs an HTTPS server on the loopback address that answers from scripts, and lets a test hold,
 * slow, replace or cut its replies. State::answer records a request, waits while it is held, takes
 * a cut-in or runs the script, waits while the reply is held, and may spoil the result. The reply
 * is then sent whole or in trickles, or the connection is reset. State's mutex guards the rules
 * and the records, and `released` wakes the waiting threads when rules change. The await methods
 * set the client's open requests against those held here.
 */
#include "server/ScriptedServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>

#include <algorithm>
#include <filesystem>
#include <list>
#include <map>
#include <optional>

#include "engine/base/Scheduler.h"
#include "engine/net/HttpClient.h"
#include "server/BuildSettings.h"
#include "server/LoopbackCertificate.h"

namespace support {
namespace {

using namespace std::chrono_literals;

// Must be the address that LoopbackCertificate names, or a client that checks the host refuses the
// connection.
constexpr const char* kLoopback = "127.0.0.1";
/// Each held request occupies one.
constexpr int kThreads = 16;
// The longest that the await methods wait for progress, and also the server's limit for reading
// and for idle connections.
constexpr auto kPatience = 60s;

// A route is a method, a space and a path without its query. "GET /a*" fits "GET /a/b", a lone "*"
// fits any request, and a route without the star must match in full.
bool fits(const std::string& route, const Request& request) {
    const std::string line = request.method + " " + request.path;
    return route.ends_with('*') ? line.starts_with(route.substr(0, route.size() - 1)) : line == route;
}

Request describe(const httplib::Request& request) {
    return {.method = request.method,
            .path = request.path,
            .target = request.target,
            .query = {request.params.begin(), request.params.end()},
            .headers = {request.headers.begin(), request.headers.end()},
            .body = request.body};
}

/// Routes, and which of their requests are held: all when empty.
struct HeldRoutes {
    // One condition for each route: setting a route again replaces its condition.
    std::map<std::string, std::function<bool(const Request&)>> routes;

    bool hold(const Request& request) const {
        // One fitting route is enough, so a request under two overlapping holds waits until
        // neither applies.
        return std::ranges::any_of(routes, [&](const auto& held) {
            return fits(held.first, request) && (!held.second || held.second(request));
        });
    }
};

/// Routes whose replies trickle, and the time between two bytes.
struct TrickledRoutes : HeldRoutes {
    std::map<std::string, std::chrono::milliseconds> intervals;

    // Gives the first fitting route in the map's order and does not ask its condition. Whether a
    // request trickles at all is for hold() to say.
    std::optional<std::chrono::milliseconds> interval(const Request& request) const {
        for (const auto& [route, pause] : intervals) {
            if (fits(route, request)) return pause;
        }
        return std::nullopt;
    }
};

/// Replies that stand in for what a request would have got, for the requests that their `which` picks.
struct Mishaps {
    // `which` must be callable, since pick calls it without a check; an empty one throws, where an
    // empty condition of a hold means all requests.
    struct Mishap {
        std::string route;
        std::function<bool(const Request&)> which;
        Reply reply;
    };
    std::vector<Mishap> all;

    /// Of several that fit, the latest holds.
    std::optional<Reply> pick(const Request& request) const {
        const auto mishap = std::find_if(all.rbegin(), all.rend(), [&](const Mishap& each) {
            return fits(each.route, request) && each.which(request);
        });
        return mishap == all.rend() ? std::nullopt : std::optional(mishap->reply);
    }
};

// `read` is getsockname or getpeername. A descriptor that is no socket, or has no peer, comes back
// as AF_UNSPEC, which the caller skips.
sockaddr_in addressOf(int socket, int (*read)(int, sockaddr*, socklen_t*)) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    if (read(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) address.sin_family = AF_UNSPEC;
    return address;
}

/// Cuts the server's end of the connection from `peerPort` at once, so that the client reads no byte of a reply.
void resetConnection(int localPort, int peerPort) {
    // The handler is given no socket, so it is looked up among the process's own descriptors. With
    // the server on port 4000 and the client on 50000, the server's end has 4000 as local and
    // 50000 as peer. The client's end, if in this process too, has them the other way round and is
    // left alone.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int socket = std::stoi(entry.path().filename());
        const sockaddr_in local = addressOf(socket, getsockname);
        const sockaddr_in peer = addressOf(socket, getpeername);
        if (local.sin_family != AF_INET || peer.sin_family != AF_INET) continue;
        if (ntohs(local.sin_port) != localPort || ntohs(peer.sin_port) != peerPort) continue;
        // A linger of zero makes the close drop unsent data and reset the connection. The shutdown
        // comes first, so that what the library still writes afterwards fails.
        const linger abrupt{.l_onoff = 1, .l_linger = 0};
        setsockopt(socket, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
        shutdown(socket, SHUT_RDWR);
        return;
    }
}

}  // namespace

nlohmann::json Request::json() const {
    return nlohmann::json::parse(body);
}

// dump() writes the keys in sorted order, so two bodies can be compared as text whatever order
// their senders used.
std::string Request::ownBody() const {
    nlohmann::json document = json();
    document.erase("commonParm");
    return document.dump();
}

// What the server's threads share with the test's. The fields from `mutex` on are to be touched
// with it held.
struct ScriptedServer::State {
    struct Unanswered {
        Request request;
        /// Whether its script has run, so that it waits for its reply to be released.
        bool handled = false;
    };

    // Runs on one of the server's threads, and holds the mutex throughout except while it waits.
    Reply answer(Request request) {
        std::unique_lock lock(mutex);
        // Numbered and stored under one lock, so `received` stays sorted by arrival, as
        // requestsSince needs.
        request.arrival = arrivals++;
        received.push_back(request);
        // A list, since this iterator must outlive the waits, in which other threads add and erase
        // entries of their own.
        const auto entry = unanswered.insert(unanswered.end(), {request});
        released.wait(lock, [&] { return !heldRequests.hold(request); });
        // Picked after the wait, so a cut-in added while the request was held still counts. It
        // takes the place of the script, which then does not run.
        const std::optional<Reply> cut = cutIns.pick(request);
        Reply reply = cut ? *cut : watchedScript(request);
        // Set before the second wait, so that isHeld looks at the reply holds from here on and
        // isBeingHandled stops counting the request.
        entry->handled = true;
        released.wait(lock, [&] { return !heldReplies.hold(request); });
        // The script has run and its effects stay; only its reply is lost. A cut-in's reply is
        // left as it is.
        if (const auto lost = spoils.pick(request); lost && !cut) reply = *lost;
        unanswered.erase(entry);
        return reply;
    }

    // Runs with the mutex held, so scripts run one at a time. A script or watcher must not call a
    // method of the server that takes the mutex, since it would wait for itself.
    Reply watchedScript(const Request& request) const {
        if (beforeScript) beforeScript(request);
        const Reply reply = script(request);
        if (afterScript) afterScript(request, reply);
        return reply;
    }

    // Searched from the back, so the latest script for a route wins over earlier ones. A request
    // that none fits gets 404.
    Reply script(const Request& request) const {
        const auto script =
            std::find_if(scripts.rbegin(), scripts.rend(), [&](const auto& each) { return fits(each.first, request); });
        return script == scripts.rend() ? Reply{.status = 404} : script->second(request);
    }

    // The caller holds the mutex. Before its script a request can be held by a request hold, and
    // after it by a reply hold.
    bool isHeld(const Unanswered& entry) const {
        return (entry.handled ? heldReplies : heldRequests).hold(entry.request);
    }

    std::size_t heldCount() {
        const std::scoped_lock lock(mutex);
        // A trickling reply has left `unanswered` but is not complete at the client, so it is
        // added here.
        return trickling + std::ranges::count_if(unanswered, [&](const Unanswered& entry) { return isHeld(entry); });
    }

    bool isBeingHandled() {
        const std::scoped_lock lock(mutex);
        // Counts requests that no hold stops and whose script has not finished. One that has not
        // reached answer() yet is not seen.
        return std::ranges::any_of(
            unanswered, [&](const Unanswered& entry) { return !entry.handled && !heldRequests.hold(entry.request); });
    }

    /// Whether the reply to the request trickles, and then counts it as trickling.
    bool startsTrickling(const Request& request) {
        const std::scoped_lock lock(mutex);
        if (!trickled.hold(request)) return false;
        ++trickling;
        return true;
    }

    void trickleOut(httplib::Response& response, const Request& request, std::string body) {
        // The library calls this again with a growing offset until the body is sent, after the
        // handler has returned. The request and the body are therefore captured by value.
        const auto sendAByte = [this, request, body = std::move(body)](size_t offset, size_t, httplib::DataSink& sink) {
            std::unique_lock lock(mutex);
            const auto interval = trickled.interval(request);
            // The rule is read anew for each byte, and a release or the end of the server cuts the
            // pause short.
            if (interval) released.wait_for(lock, *interval, [&] { return stopping || !trickled.hold(request); });
            if (stopping) return false;
            // Once released, the rest goes at once: with 3 of 10 bytes sent, the length is 7.
            const size_t length = trickled.hold(request) ? 1 : body.size() - offset;
            // A write to a slow client may block, and must not keep other requests from the mutex.
            lock.unlock();
            return sink.write(body.data() + offset, length);
        };
        // The library calls this when it is done with the response, whether or not it was sent in
        // full, so it balances the count from startsTrickling.
        const auto ended = [this](bool) {
            const std::scoped_lock lock(mutex);
            --trickling;
        };
        response.set_content_provider(body.size(), "application/json", sendAByte, ended);
    }

    // Declared before the server, whose initializer takes the certificate and the key from it.
    LoopbackCertificate certificate;
    httplib::SSLServer server{certificate.certificate(), certificate.key()};
    int port = 0;
    std::thread listener;

    std::mutex mutex;
    std::condition_variable released;
    std::vector<std::pair<std::string, Handler>> scripts;
    HeldRoutes heldRequests;
    HeldRoutes heldReplies;
    TrickledRoutes trickled;
    std::size_t trickling = 0;
    bool stopping = false;
    Mishaps cutIns;
    Mishaps spoils;
    std::function<void(const Request&)> beforeScript;
    std::function<void(const Request&, const Reply&)> afterScript;
    std::vector<Request> received;
    // Never set back, not even by forgetRequests, so an arrival number stays unique for the
    // server's life.
    std::size_t arrivals = 0;
    std::list<Unanswered> unanswered;
};

ScriptedServer::ScriptedServer() : state_(std::make_unique<State>()) {
    httplib::Server& server = state_->server;
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        const Request described = describe(request);
        const Reply reply = state_->answer(described);
        // Checked before anything is put in the response, since a reset leaves nothing to send.
        if (reply.reset) return resetConnection(state_->port, request.remote_port);
        response.status = reply.status;
        if (state_->startsTrickling(described)) return state_->trickleOut(response, described, reply.body);
        response.set_content(reply.body, "application/json");
    };
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve);
    server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    // An idle connection would occupy a thread, and delay the end of the test.
    server.set_keep_alive_max_count(1).set_keep_alive_timeout(kPatience.count());
    server.set_read_timeout(kPatience).set_tcp_nodelay(true);

    socket_t listening = INVALID_SOCKET;
    // Gives access to the listening socket, which is needed for listen() below. The callback runs
    // inside the bind, while the local variable that it refers to still lives.
    server.set_socket_options([&listening](socket_t socket) { listening = socket; });
    // The system picks a free port, so several servers can run side by side.
    state_->port = server.bind_to_any_port(kLoopback);
    if (state_->port < 0) throw std::runtime_error("the scripted server cannot listen");
    // The library's own backlog is shorter than a burst of events.
    listen(listening, SOMAXCONN);

    // listen_after_bind blocks until the server stops, hence the thread. The wait for is_running
    // matters to the destructor: a stop that came before the loop began would have no effect, and
    // the join would hang.
    state_->listener = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

ScriptedServer::~ScriptedServer() {
    {
        // Lifts the holds before stopping: a handler still waiting would keep its thread busy, and
        // the join below would not return. Trickling replies end through `stopping` instead.
        const std::scoped_lock lock(state_->mutex);
        state_->heldRequests.routes.clear();
        state_->heldReplies.routes.clear();
        state_->stopping = true;
        // What the handlers refer to may be gone already.
        state_->scripts.clear();
        state_->cutIns.all.clear();
        state_->spoils.all.clear();
        state_->beforeScript = {};
        state_->afterScript = {};
    }
    state_->released.notify_all();
    state_->server.stop();
    // The handlers use state_, so their threads must have ended before it is destroyed.
    state_->listener.join();
}

// Changes settings of the whole process, and the destructor does not set them back. The client
// also needs the certificate file, since no known authority signed it.
void ScriptedServer::connectGame() const {
    BuildSettings::get().apiBaseUrl = origin();
    BuildSettings::get().matchBaseUrl = origin();
    engine::HttpClient::getInstance()->setCaFile(certificate());
}

const std::string& ScriptedServer::certificate() const {
    return state_->certificate.file();
}

std::string ScriptedServer::origin() const {
    return std::string("https://") + kLoopback + ":" + std::to_string(state_->port);
}

void ScriptedServer::reply(const std::string& route, std::string body, int status) {
    handle(route, [reply = Reply{std::move(body), status}](const Request&) { return reply; });
}

// Adds without removing, so an earlier script for the route stays underneath, and release() does
// not bring it back.
void ScriptedServer::handle(const std::string& route, Handler handler) {
    const std::scoped_lock lock(state_->mutex);
    state_->scripts.emplace_back(route, std::move(handler));
}

void ScriptedServer::forward(const std::string& route, const std::string& origin, const std::string& caFile,
                             std::function<void(Reply&)> alter) {
    // Shared, because a std::function must be copyable and the client is not.
    const auto client = std::make_shared<httplib::Client>(origin);
    client->set_ca_cert_path(caFile);
    // The target is passed on as it came, still encoded, and must not be encoded a second time.
    client->set_url_encode(false);
    client->set_tcp_nodelay(true);
    client->set_read_timeout(kPatience);
    handle(route, [client, alter = std::move(alter)](const Request& request) {
        // Only the method, the target and the body go on; the request's headers are not passed.
        httplib::Request passed;
        passed.method = request.method;
        passed.path = request.target;
        passed.body = request.body;
        passed.set_header("Content-Type", "application/json");
        const httplib::Result result = client->send(passed);
        // When the other server gives no answer, the reply is a 502, and `alter` sees that one
        // too.
        Reply reply = result ? Reply{result->body, result->status} : Reply{.status = 502};
        if (alter) alter(reply);
        return reply;
    });
}

// Stops a request before its script, so nothing has happened yet on the server's side. Replacing a
// condition wakes no one: a waiting request that the new one lets go moves on at the next wake.
void ScriptedServer::hold(const std::string& route, std::function<bool(const Request&)> which) {
    const std::scoped_lock lock(state_->mutex);
    state_->heldRequests.routes[route] = std::move(which);
}

// The script runs at once and its effects stand, while the client goes on waiting for the reply.
void ScriptedServer::holdReplies(const std::string& route, std::function<bool(const Request&)> which) {
    const std::scoped_lock lock(state_->mutex);
    state_->heldReplies.routes[route] = std::move(which);
}

void ScriptedServer::trickle(const std::string& route, std::chrono::milliseconds interval,
                             std::function<bool(const Request&)> which) {
    const std::scoped_lock lock(state_->mutex);
    // Both maps get the route under one lock: `routes` decides whether a reply trickles, and
    // `intervals` how slowly.
    state_->trickled.routes[route] = std::move(which);
    state_->trickled.intervals[route] = interval;
}

// Compares the route as text and not with fits(): releasing "*" leaves a hold on "GET /a" in
// place. Scripts stay too.
void ScriptedServer::release(const std::string& route) {
    const std::scoped_lock lock(state_->mutex);
    state_->heldRequests.routes.erase(route);
    state_->heldReplies.routes.erase(route);
    state_->trickled.routes.erase(route);
    state_->trickled.intervals.erase(route);
    for (Mishaps* mishaps : {&state_->cutIns, &state_->spoils}) {
        std::erase_if(mishaps->all, [&](const Mishaps::Mishap& mishap) { return mishap.route == route; });
    }
    state_->released.notify_all();
}

// A condition may depend on something outside the server that has changed. The waiting threads
// then check their holds again, with the rules as they are.
void ScriptedServer::reconsiderHolds() {
    const std::scoped_lock lock(state_->mutex);
    state_->released.notify_all();
}

void ScriptedServer::cutIn(const std::string& route, std::function<bool(const Request&)> which, Reply reply) {
    const std::scoped_lock lock(state_->mutex);
    state_->cutIns.all.push_back({route, std::move(which), std::move(reply)});
}

void ScriptedServer::spoilReplies(const std::string& route, std::function<bool(const Request&)> which, Reply reply) {
    const std::scoped_lock lock(state_->mutex);
    state_->spoils.all.push_back({route, std::move(which), std::move(reply)});
}

void ScriptedServer::watchScripts(std::function<void(const Request&)> before,
                                  std::function<void(const Request&, const Reply&)> after) {
    const std::scoped_lock lock(state_->mutex);
    // Replaces both watchers at once; an empty function turns one off. They see the script's own
    // reply, before any spoiling, and nothing of a request that a cut-in answered.
    state_->beforeScript = std::move(before);
    state_->afterScript = std::move(after);
}

std::vector<Request> ScriptedServer::requestsSince(std::size_t arrival) const {
    const std::scoped_lock lock(state_->mutex);
    // Includes the given arrival itself. After five requests and a forgetRequests, the next has
    // arrival 5, and requestsSince(5) still finds it.
    const auto from = std::ranges::lower_bound(state_->received, arrival, {}, &Request::arrival);
    return {from, state_->received.end()};
}

std::vector<Request> ScriptedServer::requests(const std::string& route) const {
    const std::scoped_lock lock(state_->mutex);
    std::vector<Request> fitting = state_->received;
    std::erase_if(fitting, [&](const Request& request) { return !fits(route, request); });
    return fitting;
}

Request ScriptedServer::lastRequest(const std::string& route) const {
    const std::vector<Request> fitting = requests(route);
    if (fitting.empty()) throw std::runtime_error("there has been no request " + route);
    return fitting.back();
}

void ScriptedServer::forgetRequests() {
    const std::scoped_lock lock(state_->mutex);
    // Requests still waiting are kept in `unanswered`, so the holds and the await methods go on as
    // before.
    state_->received.clear();
}

void ScriptedServer::awaitReplies() const {
    // In short waits, because a request that is yet to be held wakes no one.
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // The held count is read anew for each short wait, since requests may become held or be
    // released in between.
    while (!engine::HttpClient::getInstance()->waitForReplies(state_->heldCount(), 2ms)) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("a request was never answered");
    }
}

// Returns once each request that the server has recorded is held or has had its script run. It
// polls, since the end of a script wakes no one.
void ScriptedServer::awaitHandling() const {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (state_->isBeingHandled()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("a request was never handled");
        std::this_thread::sleep_for(2ms);
    }
}

void ScriptedServer::deliverReplies() const {
    // A round without a request may still have left a task that makes one, as an answer of the host does.
    awaitReplies();
    // Ends after two rounds in a row without a new request. If a round's tasks raise the count
    // from 3 to 4, it starts again from zero, so tasks that send a request in each round keep this
    // going without a limit.
    for (int quietRounds = 0; quietRounds < 2;) {
        const std::size_t receivedBefore = requests().size();
        engine::Scheduler::getInstance()->runTasks();
        awaitReplies();
        quietRounds = requests().size() == receivedBefore ? quietRounds + 1 : 0;
    }
}

}  // namespace support
