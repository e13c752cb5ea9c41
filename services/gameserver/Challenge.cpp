// A challenge runs for a day from its lucky money, and then its balance is void. Invitation rewards count towards the
// running challenge or, when there is none, towards the next.

#include <ranges>

#include "gameserver/Calendar.h"
#include "gameserver/GameServer.h"
#include "gameserver/Page.h"

namespace services {
namespace {

constexpr std::time_t kChallengeSeconds = 24 * 60 * 60;

// The end is exclusive. An account that never opened a challenge has time 0, so its day is long
// past.
bool isRunning(const Account& account, std::time_t now) {
    return now < account.challengeOpenedAt + kChallengeSeconds;
}

// While a challenge runs, the limit is the one fixed at its opening. Otherwise it is the moment
// the last one ended, so rewards earned since then wait for the next.
std::time_t rewardsCountFrom(const Account& account, std::time_t now) {
    return isRunning(account, now) ? account.voidBefore : account.challengeOpenedAt + kChallengeSeconds;
}

}  // namespace

Json GameServer::challenge(const Request& request, Account& account) {
    const bool opens = request.integer("type", {0, 1});
    if (opens && account.isGuest) throw Refusal(Status::Forbidden, "lucky money is not for guests");

    const std::time_t now = now_();
    // Asking to open while a challenge runs draws no new money and just returns the current state.
    if (opens && !isRunning(account, now)) {
        const std::vector<int>& amounts = tuning_.challenge.luckyCents;
        // Must come before the opening time is overwritten, because the limit is derived from the
        // old one. If the last challenge opened at hour 0 and this one opens at hour 40, the limit
        // is hour 24, and a reward from hour 30 still counts.
        account.voidBefore = rewardsCountFrom(account, now);
        account.challengeOpenedAt = now;
        account.luckyCents = amounts.at(draw({0, static_cast<int>(amounts.size()) - 1}));
        database_.save(account);  // So that it counts among the money issued today.
    }
    return challengeState(account);
}

Json GameServer::enterCode(const Request& request, Account& account) {
    std::string code = request.text("userCode");
    // A code typed in groups, such as "12 34", is found all the same.
    std::erase(code, ' ');
    const auto inviter = database_.accountByCode(code);
    if (!inviter) throw Refusal(Status::NotFound, "unknown code");
    if (inviter->id == account.id) throw Refusal(Status::Forbidden, "that is your own code");
    // A player can enter one code in all, not one for each challenge.
    if (database_.invitationOf(account.id)) throw Refusal(Status::Conflict, "you have entered a code before");

    // The amounts are stored with the invitation, and balances are summed from there, so later
    // tuning does not change rewards already given.
    database_.addInvitation({.invitee = account.id,
                             .inviter = inviter->id,
                             .time = now_(),
                             .inviteeCents = tuning_.challenge.inviteeCents,
                             .inviterCents = tuning_.challenge.inviterCents});
    return challengeState(account);
}

Json GameServer::inviteLog(const Request& request) {
    const Page page(request);
    // The log belongs to the account named in the path.
    const Account account = accountOf(request.pathArgument());
    const auto invitations = database_.invitationsBy(account.id, rewardsCountFrom(account, now_()));

    // Starts as an array, so that a page past the end is sent as an empty list and not as null.
    Json invitees = Json::array();
    for (const Invitation& invitation : invitations | std::views::drop(page.skipped) | std::views::take(page.size)) {
        invitees.push_back(
            {{"name", "Player " + std::to_string(invitation.invitee)}, {"dollar", toDollars(invitation.inviterCents)}});
    }
    return {{"inviteeInfos", invitees}};
}

// The balance is not stored anywhere but added up anew from the invitations and the lucky money.
Json GameServer::challengeState(const Account& account) {
    const std::time_t now = now_();
    const std::time_t since = rewardsCountFrom(account, now);
    const auto entered = database_.invitationOf(account.id);
    // The reward for entering a code lapses with its challenge, just like those for inviting.
    const int codeCents = entered && entered->time >= since ? entered->inviteeCents : 0;

    int64_t balance = codeCents;
    for (const Invitation& invitation : database_.invitationsBy(account.id, since)) balance += invitation.inviterCents;

    Json state = {{"writeCodeDollar", toDollars(codeCents)},
                  {"issuedDollar", toDollars(database_.centsIssuedSince(startOfDay(now)))}};
    // Without a running challenge the reply lacks `initDollar` and `time`, and the balance holds
    // only rewards. With 500 lucky cents, 100 for a code and two invitations at 50, `dollar` is 7.
    if (isRunning(account, now)) {
        balance += account.luckyCents;
        state["initDollar"] = toDollars(account.luckyCents);
        state["time"] = localTimeText(account.challengeOpenedAt);
    }
    state["dollar"] = toDollars(balance);
    return state;
}

}  // namespace services
