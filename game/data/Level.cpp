/*
 * Maps a reward kind to its picture's file name; Gift and GiftBox share one, and a number outside
 * the enum gives an empty name.
 */
#include "data/Level.h"

std::string Level::getRewardTextureName(Reward kind) {
    switch (kind) {
        case Reward::Hammer:
            return "prop_hammer.png";
        case Reward::MagicWand:
            return "prop_magic_wand.png";
        case Reward::Refresh:
            return "prop_refresh.png";
        case Reward::Gift:
        case Reward::GiftBox:
            return "gift.png";
        case Reward::Coins:
            return "currency_mini.png";
        default:
            return "";
    }
}
