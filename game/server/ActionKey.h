#pragma once

#include <memory>
#include <string>

/// Names one action of the player's, so that the server acts on it once however often it is sent.
///
/// A screen keeps one for each action that it may send again, and passes it to every send of that action. The key
/// stays while the sends fail and is renewed once the server has decided, so the next send is a new action. A send
/// that starts while an earlier one of the same key is still out is a new action too: a second tap, not a retry.
/// Copies share the key, so a copy held by a late reply stays valid. Engine thread only.
class ActionKey {
public:
    /// A fresh key.
    ActionKey();

    /// The text to send now. It marks the key as out until end().
    std::string begin();
    /// The send with this text has ended. A decided one renews the key.
    void end(const std::string& sent, bool decided);

private:
    struct Shared {
        std::string text;
        bool out = false;
    };

    void renew();

    std::shared_ptr<Shared> shared_;
};
