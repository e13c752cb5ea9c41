#pragma once

#include <string>
#include <string_view>

#include "engine/base/EventDispatcher.h"
#include "engine/base/Immortal.h"
#include "uikit/NodeAvailable.h"

/// A label that shows one of the player's balances. It shows the text that it was made with until `update()`,
/// which refreshes every label of its kind in the running scene.
template <class Balance>
class BalanceLabel : public Live<engine::Label> {
public:
    static BalanceLabel* createWithTTF(std::string_view text, std::string_view fontFile, float fontSize) {
        BalanceLabel* label = make<BalanceLabel>();
        label->initWithTTF(text, fontFile, fontSize);
        return label;
    }

    /// A font that cannot be loaded is logged and leaves the label blank.
    void initWithTTF(std::string_view text, std::string_view fontFile, float fontSize) {
        init(text, fontFile, fontSize);
    }

    static void update() { getWorkDispatcher()->dispatchCustomEvent(Balance::kEventName); }

    static engine::EventDispatcher* getWorkDispatcher() {
        static engine::Immortal<engine::EventDispatcher> dispatcher;
        return dispatcher.get();
    }

private:
    using Node::update;

    engine::EventDispatcher::Listener listener_ = getWorkDispatcher()->addCustomListener(
        Balance::kEventName, whileLive(this, [this] { setString(Balance::text()); }));
};

struct CoinBalance {
    static constexpr const char* kEventName = "CurrencyLabelDidNeedUpdateName";
    static std::string text();
};

struct DollarBalance {
    static constexpr const char* kEventName = "DollarLabelDidNeedUpdateName";
    static std::string text();
};

struct GemBalance {
    static constexpr const char* kEventName = "GemLabelDidNeedUpdateName";
    static std::string text();
};

using CurrencyLabel = BalanceLabel<CoinBalance>;
using DollarLabel = BalanceLabel<DollarBalance>;
using GemLabel = BalanceLabel<GemBalance>;

// Labels in the title font that start out with the present balance.
CurrencyLabel* coinText(float size);
DollarLabel* dollarText(float size);
GemLabel* gemText(float size);
