#pragma once

#include <functional>
#include <string>

#include "Classes/Node/Challenge/ChallengeNode.h"
#include "data/User.h"

/// Offers the providers' sign-ins. It closes with the outcome of the first attempt.
class ChallengeLoginNode : public ChallengeNode {
public:
    /// The one opener whose popup reports analytics events.
    static constexpr const char* kFromChallenge = "Challenge";

    ChallengeLoginNode(std::function<void(bool ok)> onLogin, std::function<void()> onClose, std::string from)
        : from_(std::move(from)), onClose_(std::move(onClose)), onLogin_(std::move(onLogin)) {}

    /// One of the two callbacks runs once the popup has closed: `onClose` when the player closed it. Either may be
    /// empty.
    static ChallengeLoginNode* create(std::function<void(bool ok)> onLogin, std::function<void()> onClose,
                                      std::string from);
    bool init() override;

    void fbButtonDidTap();
    void ggButtonDidTap();
    void closeButtonDidTap() override;

private:
    bool reportsEvents() const { return from_ == kFromChallenge; }
    void signIn(User::LoginFrom provider);
    void signInDidEnd(bool ok);

    bool busy_ = false;
    std::string from_;
    std::function<void()> onClose_;
    std::function<void(bool ok)> onLogin_;
};
