#pragma once

/// One prize of the lucky wheel.
struct Wheel {
    /// The server's numbers, which are not those of Prop::Type.
    enum class Type { None = 0, MagicWand = 1, Hammer = 2, Dollars = 3, Coins = 4 };

    Type type = Type::None;
    int value = 0;
    /// After a spin, the player's new total of the kind won; 0 in the prize list.
    int totalNum = 0;

    friend bool operator==(Wheel, Wheel) = default;
};
