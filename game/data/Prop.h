#pragma once

#include <string>

/// What the buttons and the shop show of a prop.
class Prop {
public:
    /// The first three are the server's prop ids.
    enum class Type { Hammer = 1, MagicWand = 2, Refresh = 3, Tip = 4 };

    static constexpr int kNoPrice = -1;

    explicit Prop(Type type) : type_(type) {}

    Type getType() const { return type_; }
    std::string getTextureName() const;
    std::string getHighlightTextureName() const;
    std::string getDescription() const;
    /// In coins; kNoPrice while the server has named none.
    int getPrice() const;

private:
    Type type_;
};
