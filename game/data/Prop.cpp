/*
 * Gives each prop its pictures and description from a fixed table in lookOf(), and its price from
 * Config at the time of the call.
 */
#include "data/Prop.h"

#include "data/Config.h"

namespace {

// The pointers refer to string literals, which last for the whole run, so a Look can be returned
// by value.
struct Look {
    const char* texture;
    const char* highlightTexture;
    const char* description;
};

Look lookOf(Prop::Type type) {
    switch (type) {
        case Prop::Type::Hammer:
            return {"prop_hammer.png", "prop_hammer_highlight.png", "Break and remove any block you choose"};
        case Prop::Type::MagicWand:
            return {"prop_magic_wand.png", "prop_magic_wand_highlight.png",
                    "Remove all those blocks in the same color"};
        case Prop::Type::Refresh:
            return {"prop_refresh.png", "prop_refresh_highlight.png", "Refresh all the words given by AI"};
        case Prop::Type::Tip:
            return {"prop_tip.png", "prop_tip_highlight.png", ""};
    }
    // Reached only by a number outside the enum, since the switch handles its named props by
    // returning.
    return {"prop_bg.png", "prop_bg.png", ""};
}

}  // namespace

std::string Prop::getTextureName() const {
    return lookOf(type_).texture;
}

std::string Prop::getHighlightTextureName() const {
    return lookOf(type_).highlightTexture;
}

std::string Prop::getDescription() const {
    return lookOf(type_).description;
}

int Prop::getPrice() const {
    const auto& prices = Config::getConfig()->propPrices;
    const auto price = prices.find(type_);
    // A prop that the configuration does not list gives kNoPrice, so check for it before using the
    // result as an amount.
    return price == prices.end() ? kNoPrice : price->second;
}
