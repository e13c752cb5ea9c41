/*
 * Runs each reply's handler between two readings of the player's counts and stamps those that
 * differ with that reply's number. A sign-in takes a mark as it is sent, and when its reply lands,
 * counts stamped after that mark keep their present values.
 */
#include "server/ProgressLog.h"

#include <tuple>

#include "engine/base/Immortal.h"

namespace {

constexpr auto kCountMembers =
    std::tuple(&Player::level, &Player::bestLevel, &Player::bestScore, &Player::currency, &Player::cash, &Player::gems,
               &Player::hammer, &Player::magicWand, &Player::refresh);

/// Calls visit(index, member) for each count.
void forEachCount(const auto& visit) {
    std::apply(
        [&](auto... member) {
            std::size_t index = 0;
            (visit(index++, member), ...);
        },
        kCountMembers);
}

}  // namespace

ProgressLog* ProgressLog::get() {
    static engine::Immortal<ProgressLog> log;
    return log.get();
}

void ProgressLog::handle(const std::function<void()>& handler) {
    static_assert(std::tuple_size_v<decltype(kCountMembers)> == kCounts);
    // A copy, since the handler writes into the same Player: a reference would show no difference
    // afterwards.
    const Player before = *Player::getPlayer();
    handler();
    const Mark reply = ++replies_;
    const Player& after = *Player::getPlayer();
    forEachCount([&](std::size_t index, auto member) {
        if (after.*member != before.*member) changedBy_[index] = reply;
    });
}

void ProgressLog::takeUnchangedSince(Mark mark, const Player& loaded) const {
    Player& player = *Player::getPlayer();
    forEachCount([&](std::size_t index, auto member) {
        // With a mark of 5, a count stamped 6 stays as it is, while one stamped 5, or 0 for never
        // changed, takes the loaded value.
        if (changedBy_[index] <= mark) player.*member = loaded.*member;
    });
}
