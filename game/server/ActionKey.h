#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>

/// Names one action of the player's, so that the server acts on it once however often it is sent.
///
/// A screen keeps one for each action that it may send again, and passes it to every send of that action. The key
/// stays while the sends fail and is renewed once the server has decided, so the next send is a new action. A send
/// that starts while an earlier one of the same key is still out is a new action too: a second tap, not a retry; and so
/// is a send of other parameters, such as an edited code. Copies share the key, so a copy held by a late reply stays
/// valid. Engine thread only.
class ActionKey {
public:
    /// What the server decided on a send of the key.
    struct Decision {
        bool ok = false;
        std::shared_ptr<const nlohmann::json> reply;
    };

    /// Who sends the action again after its reply was lost, while a screen holds the key.
    enum class Resender {
        /// The game, every little while.
        Game,
        /// The screen, on a timer of its own.
        Screen,
    };

    /// A fresh key.
    ActionKey() : ActionKey(Resender::Game) {}
    explicit ActionKey(Resender resender);

    /// The text to send now for the action with these parameters. It marks the key as out until end().
    std::string begin(const std::string& parameters);
    /// The send with this text has ended. A decided one renews the key.
    void end(const std::string& sent, bool decided);
    /// The server decided on the send with this text while no screen waited for it: the next send of the same
    /// parameters takes this decision in place of a request.
    void keepUnseen(const std::string& sent, Decision decision);
    /// The decision kept for an action with these parameters, once; the key is then renewed.
    std::optional<Decision> takeUnseen(const std::string& parameters);
    /// Whether a copy other than this one is held, such as the member of the screen that sends the action.
    bool isHeldElsewhere() const { return shared_.use_count() > 1; }
    Resender resender() const { return resender_; }
    /// The server has decided on the action, and its next send takes that decision: it costs nothing more.
    bool isDecided() const { return shared_->unseen.has_value(); }

private:
    struct Shared {
        std::string text;
        /// The parameters of the action that the text names, once it has been sent.
        std::string parameters;
        bool out = false;
        std::optional<Decision> unseen;
    };

    void renew();

    std::shared_ptr<Shared> shared_;
    Resender resender_;
};
