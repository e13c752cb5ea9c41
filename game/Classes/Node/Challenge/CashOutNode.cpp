/*
 * Lays out a form from the top down and closes it when its button is tapped. The notice hangs at a
 * fixed distance from the frame's top, and the two input boxes follow from its bottom edge, so a
 * taller notice moves both down.
 */
#include "Classes/Node/Challenge/CashOutNode.h"

#include "Classes/Node/Challenge/ChallengeWidgets.h"
#include "uikit/ContainerScene.h"

bool CashOutNode::init() {
    if (!ChallengeNode::init({kChallengePanelWidth, 385}, "CASH OUT")) return false;

    Node* paypalLogo = picture("cash_paypal.png");
    // The logo ends at the centre line and the amount begins there, which joins them into one
    // strip 292 wide.
    place(paypalLogo, frame_, {.size = {146, 34}, .anchor = kTopRight, .at = belowTop(59)});
    Node* amountBackground = place(engine::ColorLayer::create({0, 156, 222, 255}), frame_,
                                   {.size = {146, 34}, .anchor = kTopLeft, .at = belowTop(59)});
    place(systemText("$30", 20), amountBackground, {.at = amountBackground->middle()});

    constexpr const char* kNotice = "Please input your paypal account to\nget reward.";
    Node* noticeLabel =
        place(centered(systemText(kNotice, 16, kChallengeTextColor)), frame_, {.anchor = kTop, .at = belowTop(112)});
    Node* emailField =
        addInputBox(frame_, "Email address", 18, {.anchor = kTop, .at = onCenterLine(bottomOf(noticeLabel) - 20)});
    // `emailField` fills its background, so the position within the frame is that of its parent.
    addInputBox(frame_, "Phone number", 18,
                {.anchor = kTop, .at = onCenterLine(bottomOf(emailField->getParent()) - 16)});

    place(cashButton("CASH OUT", [this] { cashOutButtonDidTap(); }), frame_,
          {.anchor = kBottom, .at = onCenterLine(40)});
    return true;
}

void CashOutNode::cashOutButtonDidTap() {
    ContainerScene::dismiss(this);
}
