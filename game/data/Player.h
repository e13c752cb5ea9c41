#pragma once

#include <string>

#include "data/Prop.h"

class FieldTransfer;

/// The player's progress and possessions, as the server last reported them. Engine thread only.
class Player {
public:
    static constexpr int kUnknown = -1;

    static Player* getPlayer();

    /// Loads the stored fields.
    Player();

    /// Writes every field but level, cash and gems to the settings, without a flush.
    void synchronize();

    /// The field that counts a prop; null for the tip and for an unknown type.
    int* propCount(Prop::Type type);

    std::string getCashString() const { return getCashString(cash); }
    /// Dollars with two decimals, cut and never rounded; "0" for next to nothing.
    static std::string getCashString(float amount);

    /// The mission level reached.
    int level = kUnknown;
    /// The best survival level.
    int bestLevel = kUnknown;
    int bestScore = kUnknown;
    /// Coins.
    int currency = kUnknown;
    /// Dollars.
    float cash = kUnknown;
    int gems = kUnknown;
    int hammer = kUnknown;
    int magicWand = kUnknown;
    int refresh = kUnknown;

private:
    void storedFields(FieldTransfer& field);
};
