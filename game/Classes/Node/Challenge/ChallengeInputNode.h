#pragma once

#include <functional>

#include "Classes/Node/Challenge/ChallengeNode.h"
#include "engine/ui/TextField.h"
#include "server/ActionKey.h"

/// Takes the invitation code of a friend to the server. A code that is refused leaves the popup open.
class ChallengeInputNode : public ChallengeNode {
public:
    using Submitted = std::function<void(bool accepted)>;

    explicit ChallengeInputNode(Submitted onSubmitted) : onSubmitted_(std::move(onSubmitted)) {}

    /// `onSubmitted`, which may be empty, hears of an accepted code only.
    static ChallengeInputNode* create(Submitted onSubmitted);
    bool init() override;
    void setContentSize(Size size) override;

    void commitButtonDidTap();
    void closeButtonDidTap() override;

private:
    void codeWasAccepted();

    engine::TextField* codeField_ = nullptr;
    Node* submitButton_ = nullptr;
    Submitted onSubmitted_;
    /// The code's entry, which the next SUBMIT of the same code repeats after a failure.
    ActionKey entry_;
    /// A code is on its way, and SUBMIT waits for its answer.
    bool submitting_ = false;
};
