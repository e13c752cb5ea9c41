#pragma once

#include <nlohmann/json_fwd.hpp>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/Level.h"
#include "data/Prop.h"
#include "data/User.h"
#include "data/Wheel.h"
#include "engine/base/EventDispatcher.h"
#include "server/ActionKey.h"

namespace engine {
template <class T>
class Immortal;
struct HttpResponse;
enum class HttpMethod;
}  // namespace engine

/// The client of the game server and of the word-matching service. Engine thread only.
///
/// Every call returns at once. Its reply is written into Config, Player and User, and then its callback runs, exactly
/// once, even when the screen that asked has gone, unless the HTTP client is shut down first. Nothing is retried, and
/// only a sign-in can be given up. A Done may be empty.
///
/// Each call that changes the account sends an ActionKey, by default a fresh one. A screen that sends an action again
/// after a failure passes the same key, and the server then acts on it once. An action whose reply was lost stays in
/// doubt: it is sent again by itself until the server decides, whatever screen is open, and every later action waits
/// behind it for one more send. Actions go out one at a time, so that each reply's totals are the newest. Its reply
/// writes the records like any other, but only into the account that sent it, and so does every reply of an action. A
/// screen that still holds the key learns the decision at its next send.
///
/// Sign-ins go out one at a time: a /login is sent once the one before it has ended, or once that one has been given up
/// and, since the next began to wait, its time-outs to connect and to read have passed together, however its reply
/// comes. The server may still act on a given-up /login, late or after the next, so the order holds only while the game
/// waits. A sign-in given up before its turn is never sent.
class Server {
public:
    using Done = std::function<void(bool ok)>;
    using GemsDone = std::function<void(bool ok, int gems)>;
    /// A name, and the dollars that this player brought.
    using Invitee = std::pair<std::string, float>;

    static Server* getServer();

    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Start-up.
    void forceUpdate(std::function<void(bool ok, bool mustUpdate)> done);
    void config(Done done);
    void propConfig(Done done);
    void fetchWords(bool beginner, Done done);
    void missionConfig(int pageNum, int pageSize, Done done);
    void login(User::LoginFrom loginType, const std::string& token, Done done);
    /// Signs in unless `wanted` says no by the time the request's turn or its reply comes; then the request is not
    /// sent, or its reply is dropped unread, and `done` does not run.
    void loginWhile(std::function<bool()> wanted, User::LoginFrom loginType, const std::string& token, Done done);

    // Play.

    /// `match` is the board word that scores best, or empty when none scores enough. `error` is a text for the player
    /// when the service refused the word.
    void matchWords(const std::string& word, const std::vector<std::string>& words,
                    std::function<void(bool ok, const std::string& match, const std::string& error)> done);
    void fetchPrompts(const std::string& word,
                      std::function<void(bool ok, const std::vector<std::string>& prompts)> done);
    void buyProp(Prop::Type prop, int count, Done done, ActionKey key = {});
    /// The local count drops only once the server has accepted the use.
    void useProp(Prop::Type prop, Done done, ActionKey key = {});
    void tileReward(const std::vector<Level::Reward>& rewards, Done done, ActionKey key = {});
    void tileReward(Level::Reward reward, Done done);
    void gemGiftReward(GemsDone done, ActionKey key = {});
    /// Reports a survival score.
    void game(int score, Done done, ActionKey key = {});
    /// Reports the end of a level. `done` may be empty.
    void mission(int score, bool isPass, std::function<void(bool ok, int coins, float dollars)> done,
                 ActionKey key = {});

    // Daily rewards.

    /// A failed request counts as pending.
    void checkinStatus(std::function<void(bool pending)> done);
    /// Collects the day's coins.
    void checkin(bool afterAdvertisement, Done done, ActionKey key = {});
    /// Collects the day's gems.
    void checkin(GemsDone done, ActionKey key = {});
    void luckyWheelConfig(Done done);
    void luckyWheel(std::function<void(bool won, Wheel prize)> done, ActionKey key = {});

    // The daily cash challenge.
    void dailyChallengeIsOpen(Done done, ActionKey key = {});
    void dailyChallengeOpen(Done done, ActionKey key = {});
    void inviterCode(const std::string& code, Done done, ActionKey key = {});
    void inviteeList(int pageNum, int pageSize,
                     std::function<void(bool ok, const std::vector<Invitee>& invitees)> done);

    // Actions in doubt.

    /// Calls back once every action sent so far has been decided on: at once when none is out or in doubt. It sends
    /// those in doubt again now, and tells false when one of them is lost again.
    void whenSettled(Done done);
    /// Calls back each time a reply has changed the records without a screen to show it, as when an action in doubt
    /// is decided after its screen has gone. It listens while the listener is held.
    [[nodiscard]] engine::EventDispatcher::Listener onUnseenChange(std::function<void()> callback);

    // Reports. Events go through AppEvent.
    void appEvent(const std::string& eventCode, const std::string& content, Done done);
    void adEvent(const std::string& unitId, bool flag, Done done);
    void appKeepalive();
    void pushNotification(const std::string& token);

    // The picture cache.

    /// Where the picture of an address is kept, whether or not it has been fetched. It creates the cache folder.
    std::string getLoaclStoreImagePath(const std::string& url);
    /// Calls back before it returns when the picture is cached, or the address is neither http nor https.
    void downloadImage(const std::string& url, std::function<void(bool ok, const std::string& path)> done);

    // The transport. `ok` tells of a status from 200 to 399 with a body that is JSON or empty. A failed request still
    // hands over its document, when it has one.

    using Query = std::map<std::string, std::string>;
    using ReplyHandler = std::function<void(bool ok, const nlohmann::json& reply)>;

    void get(const std::string& path, const Query& query, ReplyHandler handler);
    /// These complete `body` in place with the common parameters. With a key, these hold it as "actionKey".
    void post(const std::string& path, nlohmann::json& body, ReplyHandler handler);
    void post(const std::string& path, nlohmann::json& body, const ActionKey& key, ReplyHandler handler);
    void put(const std::string& path, nlohmann::json& body, const ActionKey& key, ReplyHandler handler);
    /// Posts to the word-matching service, and completes `body` with the user id alone.
    void postML(const std::string& path, nlohmann::json& body, ReplyHandler handler);
    nlohmann::json getCommonParametersJSON() const;

private:
    friend class engine::Immortal<Server>;

    /// Sets the HTTP client's time-outs.
    Server();

    struct WaitingLogin {
        std::function<bool()> wanted;
        User::LoginFrom loginType;
        std::string token;
        Done done;
    };

    /// A /login sent. Its reply handler owns it, so it ends also when the HTTP client drops that handler unrun.
    struct LoginOnTheWire {
        std::function<bool()> wanted;
        /// A sign-in waits behind it, and the count of its time-outs has begun.
        bool timed = false;
        /// Its time-outs have passed since a sign-in began to wait behind it.
        bool overdue = false;
    };

    /// An action of the player's that is out or in doubt.
    struct Action;

    void post(const std::string& path, nlohmann::json&& body, ReplyHandler handler);
    /// Sends an action of the player's: `record` writes each of its replies into the records of the account that
    /// sent it, and `handler` then tells the screen.
    void act(engine::HttpMethod method, const std::string& path, nlohmann::json&& body, ActionKey key,
             ReplyHandler handler, ReplyHandler record);
    void act(engine::HttpMethod method, const std::string& path, nlohmann::json& body, ActionKey key,
             ReplyHandler handler, ReplyHandler record);
    std::shared_ptr<Action> actionOf(const std::string& keyText) const;
    bool anyInDoubt() const;
    void sendNextAction();
    void transmit(const std::shared_ptr<Action>& action);
    void actionDidReply(const std::shared_ptr<Action>& action, const engine::HttpResponse& response);
    void sendAgainLater(const std::shared_ptr<Action>& action);
    void sendInDoubtSoon();
    void failWaitingActions();
    bool mayPassTheLoginOnTheWire() const;
    void sendNextLogin();
    void waitNoLongerThanTimeOuts(const std::shared_ptr<LoginOnTheWire>& onTheWire);
    void endLogin(const LoginOnTheWire& ended);

    std::deque<WaitingLogin> waitingLogins_;
    std::weak_ptr<LoginOnTheWire> loginOnTheWire_;

    /// In the order of their first sends.
    std::vector<std::shared_ptr<Action>> actions_;
    /// Not sent yet, since another was on the wire or in doubt.
    std::deque<std::shared_ptr<Action>> waitingActions_;
    std::vector<Done> settledWaiters_;
    engine::EventDispatcher unseenChanges_;
};
