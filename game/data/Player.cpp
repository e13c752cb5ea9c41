/*
 * Keeps one shared player, whose stored fields are loaded on construction and written back by
 * synchronize().
 */
#include "data/Player.h"

#include "data/FieldTransfer.h"
#include "data/Numbers.h"
#include "engine/base/Immortal.h"

Player* Player::getPlayer() {
    static engine::Immortal<Player> player;
    return player.get();
}

Player::Player() {
    FieldTransfer load(FieldTransfer::Load);
    storedFields(load);
}

void Player::synchronize() {
    FieldTransfer save(FieldTransfer::Save);
    storedFields(save);
}

// Loading and saving both run this list, so a field added here gets both. Changing a name changes
// its key, and the value under the old key is no longer read.
void Player::storedFields(FieldTransfer& field) {
    field("bestLevel", bestLevel);
    field("bestScore", bestScore);
    field("currency", currency);
    field("hammer", hammer);
    field("magicWand", magicWand);
    field("refresh", refresh);
}

int* Player::propCount(Prop::Type type) {
    switch (type) {
        case Prop::Type::Hammer:
            return &hammer;
        case Prop::Type::MagicWand:
            return &magicWand;
        case Prop::Type::Refresh:
            return &refresh;
        default:
            return nullptr;
    }
}

std::string Player::getCashString(float amount) {
    constexpr double kNextToNothing = 0.0001;
    // Catches negative amounts too, among them kUnknown.
    if (amount < kNextToNothing) return "0";
    // 7.0625 gives 706 cents and then "7.06"; the extra zero pads a remainder below ten.
    const int cents = truncated<int>(amount * 100);
    return std::to_string(cents / 100) + (cents % 100 < 10 ? ".0" : ".") + std::to_string(cents % 100);
}
