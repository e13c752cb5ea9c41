// The player's actions on their way to the game server, and those whose replies were lost.

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/base/Scheduler.h"
#include "engine/net/HttpClient.h"
#include "server/BuildSettings.h"
#include "server/ProgressLog.h"
#include "server/Replies.h"

using nlohmann::json;

namespace {

/// How long an action in doubt waits before it is sent again: as long as the play screen waits to report a level
/// again.
constexpr float kResendSeconds = 2;

constexpr const char* kUnseenChange = "unseen";

}  // namespace

struct Server::Action {
    engine::HttpRequest request;
    /// The user id that it was sent for.
    std::string account;
    ActionKey key;
    std::string keyText;
    ReplyHandler record;
    /// The screen's handler, while one waits for the reply.
    ReplyHandler report;
    bool onTheWire = false;
    /// A reply was lost, so the server may have acted on it.
    bool inDoubt = false;
    /// It is in doubt, and goes out again as soon as nothing else is on the wire.
    bool due = false;
    bool resendTimed = false;
};

void Server::act(engine::HttpMethod method, const std::string& path, json&& body, ActionKey key, ReplyHandler handler,
                 ReplyHandler record) {
    act(method, path, body, std::move(key), std::move(handler), std::move(record));
}

void Server::act(engine::HttpMethod method, const std::string& path, json& body, ActionKey key, ReplyHandler handler,
                 ReplyHandler record) {
    const std::string parameters = dumpJson(body);
    json common = getCommonParametersJSON();
    // The server decided on an earlier send while the screen did not wait: it learns that decision now.
    if (auto decision = key.takeUnseen(parameters)) {
        addCommonParameters(body, std::move(common));
        engine::Scheduler::getInstance()->performOnEngineThread(
            [handler = std::move(handler), decision = std::move(*decision)] { handler(decision.ok, *decision.reply); });
        return;
    }
    const std::string text = key.begin(parameters);
    common["actionKey"] = text;
    addCommonParameters(body, std::move(common));
    if (const auto inDoubt = actionOf(text)) {
        inDoubt->report = std::move(handler);
        inDoubt->due = true;
        return sendNextAction();
    }

    auto action = std::make_shared<Action>(Action{
        .request = requestWithBody(method, BuildSettings::get().apiBaseUrl + path, body),
        .account = User::getUser()->uid,
        .key = std::move(key),
        .keyText = text,
        .record = std::move(record),
        .report = std::move(handler),
    });
    actions_.push_back(action);
    waitingActions_.push_back(std::move(action));
    sendInDoubtSoon();
}

std::shared_ptr<Server::Action> Server::actionOf(const std::string& keyText) const {
    const auto found = std::ranges::find(actions_, keyText, [](const auto& action) { return action->keyText; });
    return found == actions_.end() ? nullptr : *found;
}

bool Server::anyInDoubt() const {
    return std::ranges::any_of(actions_, [](const auto& action) { return action->inDoubt; });
}

// One action is on the wire at a time, so that the replies come in the order in which the server acted, each with the
// totals of its moment. Those in doubt go first.
void Server::sendNextAction() {
    if (std::ranges::any_of(actions_, [](const auto& action) { return action->onTheWire; })) return;
    for (const auto& action : actions_) {
        if (action->inDoubt && action->due) return transmit(action);
    }
    if (anyInDoubt() || waitingActions_.empty()) return;
    const auto next = std::move(waitingActions_.front());
    waitingActions_.pop_front();
    transmit(next);
}

void Server::transmit(const std::shared_ptr<Action>& action) {
    action->onTheWire = true;
    action->due = false;
    engine::HttpClient::getInstance()->send(action->request, [action](const engine::HttpResponse& response) {
        Server::getServer()->actionDidReply(action, response);
    });
}

void Server::actionDidReply(const std::shared_ptr<Action>& action, const engine::HttpResponse& response) {
    action->onTheWire = false;
    const auto reply = parseJson(response.body.empty() ? "null" : response.body);
    const bool ok = reply && isSuccess(response);
    // A reply that is not JSON may be a gateway's.
    const bool decided = reply && isDecided(response);
    if (ok) printReply(*reply);

    ReplyHandler report = std::exchange(action->report, {});
    const bool shown = report && action->key.isHeldElsewhere();
    // Before the handlers, which may send the action again.
    if (decided && !report && action->key.isHeldElsewhere()) {
        action->key.keepUnseen(action->keyText, {ok, std::make_shared<const json>(*reply)});
    } else {
        action->key.end(action->keyText, decided);
    }
    const bool ownAccount = action->account == User::getUser()->uid;
    ProgressLog::get()->handle([&] {
        if (reply && ownAccount && action->record) action->record(ok, *reply);
        if (report) report(ok, reply.value_or(json()));
    });

    if (decided) {
        std::erase(actions_, action);
        if (ownAccount && !shown) unseenChanges_.dispatchCustomEvent(kUnseenChange);
    } else {
        action->inDoubt = true;
        sendAgainLater(action);
        failWaitingActions();
    }
    if (actions_.empty() || !decided) {
        for (const Done& done : std::exchange(settledWaiters_, {})) done(decided);
    }
    sendNextAction();
}

// Whatever screen is open, but for one that sends it again at its own pace. A screen that sends it first only takes
// the send over.
void Server::sendAgainLater(const std::shared_ptr<Action>& action) {
    if (std::exchange(action->resendTimed, true)) return;
    engine::Scheduler::getInstance()->scheduleOnce(kResendSeconds, [late = std::weak_ptr(action)] {
        const auto action = late.lock();
        if (!action) return;
        action->resendTimed = false;
        // One on the wire is timed again if its reply is lost too.
        if (action->onTheWire) return;
        const ActionKey& key = action->key;
        if (key.isHeldElsewhere() && key.resender() == ActionKey::Resender::Screen) {
            return Server::getServer()->sendAgainLater(action);
        }
        action->due = true;
        Server::getServer()->sendNextAction();
    });
}

/// Those that wait for them need not wait for their time.
void Server::sendInDoubtSoon() {
    for (const auto& action : actions_) action->due = action->inDoubt;
    sendNextAction();
}

// An action that waited behind a send that was lost fails unsent, so that its screen can tell the player.
void Server::failWaitingActions() {
    for (const auto& waiting : std::exchange(waitingActions_, {})) {
        std::erase(actions_, waiting);
        waiting->key.end(waiting->keyText, false);
        if (waiting->report) waiting->report(false, json());
    }
}

void Server::whenSettled(Done done) {
    if (actions_.empty()) return done(true);
    settledWaiters_.push_back(std::move(done));
    sendInDoubtSoon();
}

engine::EventDispatcher::Listener Server::onUnseenChange(std::function<void()> callback) {
    return unseenChanges_.addCustomListener(kUnseenChange, std::move(callback));
}
