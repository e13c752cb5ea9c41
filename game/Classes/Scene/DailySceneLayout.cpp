/*
 * Builds the fixed nodes of the daily challenge once, from init(), and leaves most of them hidden
 * for the view methods to show. The header item carries the artwork with the header card and the
 * reward list's frame, so these scroll with the list, while the lucky money panel, the navigation
 * bar and the close button belong to the scene and stay in place. The order of the build steps
 * matters, since several nodes are placed by the measures of earlier ones.
 */
#include "Classes/Node/Balances.h"
#include "Classes/Node/Challenge/ChallengeWidgets.h"
#include "Classes/Scene/DailyScene.h"
#include "engine/particles/ParticleSystem.h"

namespace {

constexpr Size kArtworkSize{375, 647};
constexpr float kArtworkMiddle = kArtworkSize.width / 2;
constexpr float kPanelMiddle = kChallengePanelWidth / 2;
constexpr Size kIconSize{44, 44};

constexpr Color kGoldTitleColor{255, 231, 111, 255};
constexpr Color kGoldAmountColor{255, 228, 93, 255};

constexpr const char* kClaimTitle = "GET LUCKY MONEY";

}  // namespace

bool DailyScene::init() {
    if (!ContainerScene::init()) return false;
    // Comes before the layout because buildNavigation() measures from it, as showIntro() does
    // later.
    topInset_ = hasNotch() ? 44 : 20;
    unseenChanges_ = showingUnseenChanges(this, [this] {
        inputCodeButton_->setVisible(!User::getUser()->isWriteCode);
        updateAccount();
    });

    const Placement wholeScreen{.size = visibleSize(), .at = visibleRect().center()};
    place(engine::ColorLayer::create(kChallengeBackdropColor), this, wholeScreen);
    listView_ = place(engine::ListView::create(), this, wholeScreen);
    listView_->setBounceEnabled(true);
    listView_->pushBackItem(buildHeaderItem());

    // The reward list's frame hangs from the header item, and this leaves room for its title.
    Node* spacer = Node::create();
    // The frame's top lies 10 below the header item. If the list puts no gap between its items,
    // the rows start 75 below that item, which leaves 65 inside the frame for the title.
    spacer->setContentSize({listView_->width(), 75});
    // The header item and the spacer have no entry in rewards_. restartRewards() removes one item
    // for each entry, from the end, so these two stay as long as they are pushed first.
    listView_->pushBackItem(spacer);
    buildPager();

    buildLuckyMoney();
    buildNavigation();
    updateIssuedDollars();
    return true;
}

Node* DailyScene::buildHeaderItem() {
    Node* item = Node::create();
    item->setContentSize(kArtworkSize);
    Sprite* artwork = place(picture("challenge_bg.png"), item, {.size = kArtworkSize, .at = item->middle()});
    place(engine::ParticleSystem::create("ember.plist"), artwork, {.at = artwork->middle() + Vec2{0, 200}});

    // The header card reaches up to 10 + 293 = 303, so this bar clears it by 17.
    rollNoticeBackground_ =
        place(picture("challenge_roll_notify_bg.png"), artwork,
              {.size = {kChallengePanelWidth, 44}, .anchor = kBottom, .at = {kArtworkMiddle, 320}, .hidden = true});
    rollNoticeLabel_ =
        place(systemText({}, 18, {225, 247, 255, 255}), rollNoticeBackground_, {.at = rollNoticeBackground_->middle()});

    buildHeaderCard(artwork);
    buildRewardList(artwork);
    return item;
}

void DailyScene::buildHeaderCard(Node* artwork) {
    headerBackground_ =
        place(picture("challenge_header_bg.png"), artwork,
              {.size = {kChallengePanelWidth, 293}, .anchor = kBottom, .at = {kArtworkMiddle, 10}, .hidden = true});

    // The blanks after "CASH OUT" push the centred title to the left, which makes room for the
    // help icon between 75 and 90 on a button 96 wide.
    Node* cashOutButton =
        place(textButton("challenge_cash_out_bg.png", "CASH OUT   ", 14, [this] { cashOutButtonDidTap(); }),
              headerBackground_, {.size = {96, 38}, .anchor = kTopRight, .at = {330, 274}});
    place(picture("challenge_cash_out_help.png"), cashOutButton, {.size = {15, 15}, .anchor = kRight, .at = {90, 21}});

    Node* amountTitleLabel = systemText("My Amount", 20, kGoldTitleColor);
    place(amountTitleLabel, headerBackground_, {.anchor = kTop, .at = {kPanelMiddle, 265}});
    amountLabel_ =
        place(systemText({}, 50, kGoldAmountColor), headerBackground_, {.anchor = kTop, .at = {kPanelMiddle, 234}});

    constexpr const char* kBeforeCountdown =
        "Start daily cash reward challenge\nAchieve to $100 to cash out with Paypal";
    countdownLabel_ = place(centered(systemText(kBeforeCountdown, 14, {158, 127, 17, 255})), headerBackground_,
                            {.anchor = kTop, .at = {kPanelMiddle, 169}});
    // Twice a second keeps the displayed second from lagging by much more than half a second.
    countdownLabel_->runAction(repeatForever(after(0.5f, [this] { updateCountdown(); })));

    // The buttons come first because buildCodeLine() hangs its text from inviteButton_.
    buildHeaderButtons();
    buildCodeLine();
}

void DailyScene::buildHeaderButtons() {
    inviteButton_ = place(challengeButton("INVITE FRIEND TO GET MORE", [this] { shareButtonDidTap(); }),
                          headerBackground_, {.anchor = kBottom, .at = {kPanelMiddle, 45}, .hidden = true});

    // Both claim buttons lie on the same spot, so only one of them may be visible.
    // closeButtonDidTap() picks it by isGuest().
    const Placement claimPlace{.anchor = kBottom, .at = {kPanelMiddle, 37}, .hidden = true};
    loginMoneyButton_ =
        place(challengeButton(kClaimTitle, [this] { loginButtonDidTap(); }), headerBackground_, claimPlace);
    openMoneyButton_ =
        place(challengeButton(kClaimTitle, [this] { challengeOpenButtonDidTap(); }), headerBackground_, claimPlace);
}

void DailyScene::buildCodeLine() {
    // The invite button's bottom edge is at 45, which puts the top of the text at 37.
    codeLabel_ = place(systemText({}, 14, {173, 80, 31, 255}), headerBackground_,
                       {.anchor = kTop, .at = {kPanelMiddle, inviteButton_->y() - 8}, .hidden = true});
    // Fills the label now, because the button below is lined up with the middle of its height.
    updateAccount();

    kv::Button* inputCodeButton = linkButton("INPUT CODE", 14, kSystemFont, [this] { inputButtonDidTap(); });
    inputCodeButton->getTitleLabel()->setTextColor({255, 120, 67, 255});
    // The button is 70 wide around 235, so its left edge is at 200, which is 11 to the right of
    // where updateAccount() lets the code end.
    inputCodeButton_ =
        place(inputCodeButton, headerBackground_,
              {.size = {70, 44}, .at = {235, codeLabel_->y() - codeLabel_->height() / 2 + 2}, .hidden = true});
}

void DailyScene::buildLuckyMoney() {
    // Shared by the button that takes the money and the one that leaves the panel.
    // showLuckyMoney() therefore hides the first before it shows the second.
    const Placement buttonPlace{.at = {visibleSize().width / 2, visibleOrigin().y + 243}, .hidden = true};
    moneyButton_ = place(challengeButton(kClaimTitle, [this] { moneyButtonDidTap(); }), this, buttonPlace);

    // Placed from the top of moneyButton_, so that button has to be built first.
    rewardBackground_ = place(picture("challenge_reward_bg.png"), this,
                              {.size = {kChallengePanelWidth, 140},
                               .anchor = kBottom,
                               .at = {visibleRect().center().x, topOf(moneyButton_) + 60},
                               .hidden = true});
    Node* rewardTitleLabel = systemText("Lucky money for you!", 20, kGoldTitleColor);
    place(rewardTitleLabel, rewardBackground_, {.anchor = kTop, .at = {kPanelMiddle, 112}});
    rewardAmountLabel_ =
        place(systemText({}, 50, kGoldAmountColor), rewardBackground_, {.anchor = kBottom, .at = {kPanelMiddle, 25}});
    rewardCashOutButton_ = place(challengeButton("CASH OUT", [this] { okButtonDidTap(); }), this, buttonPlace);
}

void DailyScene::buildNavigation() {
    const float width = visibleSize().width;
    const float top = visibleRect().top() - topInset_;
    navigationBar_ = place(
        Sprite::create(), this,
        {.size = {width, kNavigationBarHeight}, .anchor = kTop, .at = {visibleRect().center().x, top}, .hidden = true});
    // The list scrolls away under the bar, and must not show through its title.
    constexpr float kFade = 10;
    // Starts 10 above the bar's bottom edge and reaches past its top to cover the inset as well.
    // With a notch the height is 44 + 44 - 10 = 78, so it ends at 88 where the bar itself ends at
    // 44.
    place(engine::ColorLayer::create(kChallengeBackdropColor), navigationBar_,
          {.size = {width, kNavigationBarHeight + topInset_ - kFade}, .anchor = kBottomLeft, .at = {0, kFade}});
    // Fills the lowest 10 of the bar, so rows fade out at its edge instead of being cut off.
    place(engine::GradientLayer::create(kChallengeBackdropColor, kChallengeBackdropColor.faded(0)), navigationBar_,
          {.size = {width, kFade}, .anchor = kBottomLeft});
    Node* backButton = iconButton("challenge_nav_back.png", [this] { backButtonDidTap(); });
    place(backButton, navigationBar_, {.size = kIconSize, .anchor = kLeft, .at = {8, 22}});
    place(systemText("DAILY CHALLENGE", 18), navigationBar_, {.at = navigationBar_->middle()});
    Node* ruleButton = iconButton("challenge_rule.png", [this] { ruleButtonDidTap(); });
    place(ruleButton, navigationBar_, {.size = kIconSize, .anchor = kRight, .at = {width - 7, 22}});

    // Belongs to the scene and not to the navigation bar, because the bar is hidden in the intro,
    // where this button is needed.
    closeButton_ = place(iconButton("challenge_close.png", [this] { closeButtonDidTap(); }), this,
                         {.size = kIconSize, .anchor = {1, 0.4f}, .at = {width - 7, top - 22}, .hidden = true});
}
