#include "gameserver/Calendar.h"
#include "gameserver/GameServer.h"

namespace services {
namespace {

bool hasCheckedIn(const Account& account, std::time_t now) {
    return account.checkedInAt >= startOfDay(now);
}

/// Returns the player's new total of what was won.
int award(const Tuning::Prize& prize, Account& account) {
    constexpr int kCentsPerDollar = 100;
    switch (prize.type) {
        case PrizeType::MagicWand:
            return credit(account.count(Prop::MagicWand), prize.value);
        case PrizeType::Hammer:
            return credit(account.count(Prop::Hammer), prize.value);
        case PrizeType::Dollars:
            return credit(account.cents, prize.value * kCentsPerDollar) / kCentsPerDollar;
        case PrizeType::Coins:
            return credit(account.coins, prize.value);
    }
    throw std::logic_error("the wheel holds a prize of an unknown type");
}

/// A plain check-in pays the day's gems, which the daily reward window shows (the check-in window's plain collect
/// sends the same request). Only the check-in window doubles one, and it shows coins: so that pays coins alone.
Tuning::CheckInDay payment(const Tuning::CheckInDay& day, bool doubled) {
    return doubled ? Tuning::CheckInDay{.coins = 2 * day.coins, .gems = 0}
                   : Tuning::CheckInDay{.coins = 0, .gems = day.gems};
}

}  // namespace

Json GameServer::checkInStatus(const Request&, Account& account) {
    Json week;
    for (const auto& day : tuning_.checkInWeek) week.push_back({{"day", week.size() + 1}, {"coin", day.coins}});
    return {{"checkIn", hasCheckedIn(account, now_())}, {"days", account.checkIns}, {"checkConfig", week}};
}

Json GameServer::checkIn(const Request& request, Account& account) {
    const bool doubled = request.integer("type", {0, 1});
    const int weekLength = std::ssize(tuning_.checkInWeek);

    // A second check-in gets nothing, but is not refused: the daily reward window would ask again for ever.
    Tuning::CheckInDay reward{};
    if (!hasCheckedIn(account, now_())) {
        reward = payment(tuning_.checkInWeek[account.checkIns++ % weekLength], doubled);
        account.checkedInAt = now_();
    }
    credit(account.coins, reward.coins);
    return {
        {"days", (account.checkIns - 1) % weekLength + 1},
        {"coin", reward.coins},
        {"gem", reward.gems},
        {"totalGem", credit(account.gems, reward.gems)},
    };
}

Json GameServer::wheelConfig() const {
    Json prizes;
    for (const auto& prize : tuning_.wheel.prizes) prizes.push_back({{"type", prize.type}, {"value", prize.value}});
    return {{"price", tuning_.wheel.price}, {"prizes", prizes}};
}

Json GameServer::spinWheel(const Request&, Account& account) {
    charge(account.gems, tuning_.wheel.price, "gems");
    std::vector<int> weights;
    for (const auto& prize : tuning_.wheel.prizes) weights.push_back(prize.weight);
    const auto& prize = tuning_.wheel.prizes.at(std::discrete_distribution(weights.begin(), weights.end())(random_));
    return {{"gem", account.gems}, {"type", prize.type}, {"value", prize.value}, {"totalNum", award(prize, account)}};
}

}  // namespace services
