#pragma once

#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace support {

struct Request {
    std::string method;
    std::string path;
    /// The path and the query as they were on the wire.
    std::string target;
    std::map<std::string, std::string> query;
    std::map<std::string, std::string> headers;
    std::string body;
    /// How many requests the server had received before this one, forgotten ones too.
    std::size_t arrival = 0;

    nlohmann::json json() const;
    /// The body's text without the common parameters, such as {"propId":1}.
    std::string ownBody() const;
};

struct Reply {
    std::string body;
    int status = 200;
    /// The connection is cut instead, before a byte of the reply.
    bool reset = false;
};

/// A real HTTPS server on loopback that answers as a test tells it to, and 404 otherwise.
///
/// A route is a method and a path, such as "POST /login". A "*" at its end stands for any rest of the path, and "*"
/// alone for every request. Of several scripts that fit a request, the latest holds.
class ScriptedServer {
public:
    /// Runs on a thread of the server's, one at a time.
    using Handler = std::function<Reply(const Request&)>;

    ScriptedServer();
    ~ScriptedServer();

    /// Makes it the game's server and its word-matching service, and has the engine trust its certificate.
    void connectGame() const;
    /// https://127.0.0.1:PORT
    std::string origin() const;
    /// The file that a client must trust.
    const std::string& certificate() const;

    void reply(const std::string& route, std::string body, int status = 200);
    void handle(const std::string& route, Handler handler);
    /// Passes the route's requests on to another server, and answers 502 while that one is down.
    /// `alter` may change each reply on its way back.
    void forward(const std::string& route, const std::string& origin, const std::string& caFile,
                 std::function<void(Reply&)> alter = {});

    /// Requests of the route get no answer until it is released; they are then answered by the script of that moment.
    /// With `which`, only the requests that it picks are held, so that one reply can come after another's.
    void hold(const std::string& route, std::function<bool(const Request&)> which = {});
    /// As hold, but the script handles each request at once, and only its reply waits: so a request that the client
    /// has given up may already have acted on the services behind.
    void holdReplies(const std::string& route, std::function<bool(const Request&)> which = {});
    /// Sends the replies of the route one byte every `interval`, so that the client never waits in silence for long.
    /// A reply counts as held while it trickles. With `which`, only the requests that it picks.
    void trickle(const std::string& route, std::chrono::milliseconds interval,
                 std::function<bool(const Request&)> which = {});
    /// Lets the requests and the replies of the route go, the rest of a trickling reply at once, and drops its cut-ins
    /// and spoilt replies.
    void release(const std::string& route);
    /// Asks the holds' `which` again, for those that change their minds.
    void reconsiderHolds();

    /// The requests that `which` picks never reach a script: they get `reply`, as from a gateway that failed.
    void cutIn(const std::string& route, std::function<bool(const Request&)> which, Reply reply);
    /// The script handles the requests that `which` picks, and their replies are lost on the way: they get `reply`.
    void spoilReplies(const std::string& route, std::function<bool(const Request&)> which, Reply reply);
    /// Watches the scripts at work, one request at a time: `before` as a script takes a request, `after` once it has
    /// made its reply. They run on the server's threads, and should be quick.
    void watchScripts(std::function<void(const Request&)> before,
                      std::function<void(const Request&, const Reply&)> after);

    /// The requests received so far, held ones too, in the order of their arrival.
    std::vector<Request> requests(const std::string& route = "*") const;
    /// Throws when there has been none.
    Request lastRequest(const std::string& route = "*") const;
    /// The requests not forgotten from the one with this `arrival` on, in the order of their arrival.
    std::vector<Request> requestsSince(std::size_t arrival) const;
    void forgetRequests();

    /// Waits until each request of the game has been answered or is being held. The next frame delivers the replies.
    void awaitReplies() const;
    /// Waits until the script has run for each request that is not held, also for those that the client has given up.
    void awaitHandling() const;
    /// Delivers the replies without a frame, and those to the requests that their callbacks make, until none is due.
    void deliverReplies() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace support
