/*
 * Sends a typed code to the server and waits for a yes or no. A tap on SUBMIT sets `submitting_`,
 * and the reply clears it and then either shows an alert or goes on to `codeWasAccepted`. That
 * tells the caller and closes the popup.
 */
#include "Classes/Node/Challenge/ChallengeInputNode.h"

#include <utility>

#include "Classes/Node/Challenge/ChallengeWidgets.h"
#include "server/AppEvent.h"
#include "server/Server.h"
#include "uikit/Alert.h"

ChallengeInputNode* ChallengeInputNode::create(Submitted onSubmitted) {
    return construct<ChallengeInputNode>(std::move(onSubmitted));
}

bool ChallengeInputNode::init() {
    if (!ChallengeNode::init({kChallengePanelWidth, 260}, "INPUT CODE")) return false;
    AppEvent::report(CALL_SITE_CODE, "challenge_invitepopup_show");

    Node* hintLabel = centered(titleText("You will also get rewards\nfor helping friends", 20, kChallengeNoteColor));
    place(hintLabel, frame_, {.anchor = kTop, .at = belowTop(78)});
    codeField_ =
        addInputBox(frame_, "    Tap to enter friend's code    ", 20, {.anchor = kBottom, .at = onCenterLine(58)});

    kv::Button* submitButton = challengeButton("SUBMIT", [this] { commitButtonDidTap(); });
    submitButton->getTitleLabel()->setFontName(kNumberFont, kv::Label::LabelType::Ttf);
    // The button is a child of the popup and not of the frame, so `setContentSize` must position
    // it too.
    submitButton_ = place(submitButton, this);
    return true;
}

void ChallengeInputNode::setContentSize(Size size) {
    // The frame and the button below it are centred as one block.
    constexpr float kBlockHeight = 370;
    ChallengeNode::setContentSize(size);
    // The 260 frame moves up by 55 and the 44 button down by 163, so both outer edges lie 185 from
    // the middle. `init` must have set both pointers.
    frame_->setPosition(middle() + Vec2{0, (kBlockHeight - frame_->height()) / 2});
    submitButton_->setPosition(middle() - Vec2{0, (kBlockHeight - submitButton_->height()) / 2});
}

void ChallengeInputNode::commitButtonDidTap() {
    AppEvent::report(CALL_SITE_CODE, "challenge_invitepopup_submit_click");
    // The order matters: an empty field returns before `exchange` sets the flag, which would
    // otherwise stay set with no reply to clear it.
    if (codeField_->getString().empty() || std::exchange(submitting_, true)) return;
    const auto onReply = [this](bool ok) {
        // Cleared before either outcome, so a refused code can be corrected and sent again.
        submitting_ = false;
        if (ok) return codeWasAccepted();
        kv::Alert::alert("Invalid invitation code", this);
    };
    Server::getServer()->inviterCode(codeField_->getString(), whileLive(this, onReply), entry_);
}

void ChallengeInputNode::codeWasAccepted() {
    // Shown on the scene, because this popup is about to close.
    kv::Alert::alert("Success", getScene());
    if (onSubmitted_) onSubmitted_(true);
    // Goes through the override, so an accepted code also reports the close event.
    closeButtonDidTap();
}

void ChallengeInputNode::closeButtonDidTap() {
    AppEvent::report(CALL_SITE_CODE, "challenge_invitepopup_close_click");
    ChallengeNode::closeButtonDidTap();
}
