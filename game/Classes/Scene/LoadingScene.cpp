// The home screen's layout, its intro and its entrance.

#include "Classes/Scene/LoadingScene.h"

#include "Classes/Node/CommonButtons.h"
#include "Classes/Node/Home/SubtitlesNode.h"
#include "data/Player.h"
#include "data/Store.h"
#include "engine/particles/ParticleSystem.h"
#include "server/AppEvent.h"
#include "uikit/Armatures.h"

namespace {

constexpr float kFlightSeconds = 0.25f;
// Shared by the robot and the dollar, which flies in to this scale instead of 1.
constexpr float kArmatureScale = 1.f / 3;

/// How far a phone with a notch lifts the controls along the bottom.
float bottomInset() {
    return hasNotch() ? 34 : 0;
}

/// Adds the start of every flight to a placement: large and transparent.
Placement faded(Placement placement) {
    // A node placed this way stays unseen until flyIn brings it to full opacity and its final
    // scale. Some are hidden as well, which flyIn also undoes.
    placement.scale = 3;
    placement.opacity = 0;
    return placement;
}

void flyIn(Node* node, float scale = 1) {
    if (!node) return;
    // Moves add up, so a second flight must replace the first.
    node->stopAllActions();
    node->setVisible(true);
    node->runAction(spawn(scaleTo(kFlightSeconds, scale), fadeIn(kFlightSeconds)));
}

void flyTo(Node* node, Vec2 position) {
    // Has to come before the move, because flyIn stops all actions of the node and would cancel
    // it.
    flyIn(node);
    node->runAction(moveTo(kFlightSeconds, position));
}

Sprite* pictureOfWidth(const char* file, float width) {
    Sprite* sprite = picture(file);
    sprite->setContentSize(sizeForWidth(sprite, width));
    return sprite;
}

ActionPtr ripple() {
    // Both halves last one second: the fades take 0.1 + 0.5 + 0.4. The scale therefore snaps back
    // to 1 just when the picture is transparent, and the jump is not seen.
    return repeatForever(
        spawn(sequence(scaleTo(1, 1.6f), scaleTo(0, 1)), sequence(fadeIn(0.1f), delay(0.5f), fadeOut(0.4f))));
}

}  // namespace

LoadingScene* LoadingScene::create() {
    return make<LoadingScene>();
}

SkeletonFactory* LoadingScene::getSkeletonFactory() {
    static SharedSkeletons factory{{"home_ai_ske.json", "home_ai_tex.json"}, {"dollar_ske.json", "dollar_tex.json"}};
    return factory.get();
}

bool LoadingScene::init() {
    if (!ContainerScene::init()) return false;
    AppEvent::reportOnce(CALL_SITE_CODE, "app_home");

    // Until the start button shows, a change is ignored here. Nothing is lost, since
    // showStartButton fills in the level and balances itself.
    unseenChanges_ = showingUnseenChanges(this, [this] {
        if (startButton_->isVisible()) showAccount();
    });
    buildScenery();
    buildCounters();
    buildStartButton();
    buildMenu();
    // Has to be settled before showUINode and showStartButton run below, as both read it to choose
    // between the sign-in buttons and the rest.
    loginPending_ = User::getUser()->from == User::LoginFrom::None;
    if (loginPending_) buildLoginButtons();
    const bool synopsisWatched = Store::getStore()->isWatchSynopsis();
    if (!synopsisWatched) buildSynopsis();

    // The flag belongs to the process, so the first home screen plays the film and later ones fly
    // their interface in at once.
    if (std::exchange(introShown_, true)) {
        showUINode();
    } else {
        playIntro();
    }
    // If the synopsis is still to be watched, nothing is loaded here: its complete action calls
    // loadConfig instead.
    if (chainState_ == ChainState::Ended) {
        showStartButton();
    } else if (synopsisWatched) {
        loadConfig();
    }
    return true;
}

void LoadingScene::buildScenery() {
    const auto [w, h] = visibleSize();
    const Vec2 centre{w / 2, h / 2};
    place(picture("bg.png"), this, {.size = {w, h}, .at = centre});
    topFrame_ = pictureOfWidth("struct_top.png", w);
    // The frames start beyond the edges of the screen, and showUINode moves them to their places.
    place(topFrame_, this, faded({.anchor = kTop, .at = {w / 2, h + topFrame_->height()}}));
    bottomFrame_ = pictureOfWidth("struct_bottom.png", w);
    place(bottomFrame_, this, faded({.anchor = kBottom, .at = {w / 2, -bottomFrame_->height()}}));
    Node* homeParticles = engine::ParticleSystem::create("home.plist");
    place(homeParticles, this, {.at = centre});
    logo_ = place(pictureOfWidth("logo2.png", w), this, {.at = centre, .hidden = true});
    Node* robotArmature = loopingArmature(getSkeletonFactory(), "Armature", "newAnimation");
    place(robotArmature, this, {.at = centre + Vec2{0, 40}, .scale = kArmatureScale});
}

void LoadingScene::buildCounters() {
    const auto [w, h] = visibleSize();
    coinBox_ = addCoinCounter(this);
    arrange(coinBox_.node, faded({.at = {w + 0.5f, h + 0.5f}}));
    gemBox_ = addGemCounter(this);
    arrange(gemBox_.node, faded({.at = {w / 2 + 0.5f, h + 0.5f}}));
    // The list holds copies of the counters, but their members are pointers, so the nodes on
    // screen are the ones changed. Box, label and icon each start faded and each need their own
    // flight in showMenu.
    for (const BalanceCounter& counter : {coinBox_, gemBox_}) {
        // The balances are not known before the sign-in.
        counter.label->setString("");
        arrange(counter.label, faded({}));
        arrange(counter.icon, faded({}));
    }
}

void LoadingScene::buildStartButton() {
    const Vec2 at{visibleSize().width / 2, hasNotch() ? 277.5f : 229.5f};
    // Not faded like its neighbours: it starts at scale 1, where ripple() begins its growth, and
    // is only transparent and hidden.
    startRipple_ =
        place(picture("icon_start_ripple.png"), this, {.size = {93, 93}, .at = at, .opacity = 0, .hidden = true});
    startCircle_ = place(picture("icon_start_circle.png"), this, faded({.size = {85, 85}, .at = at, .hidden = true}));
    startButton_ = place(iconButton("icon_start.png", [this] { startButtonDidTap(); }), this,
                         faded({.size = {85, 85}, .at = at, .hidden = true}));
    levelLabel_ = place(titleText("", 20), this, faded({.at = at + Vec2{0, 63}, .hidden = true}));
}

void LoadingScene::buildMenu() {
    const auto [w, h] = visibleSize();
    settingButton_ = place(iconButton("icon_setting.png", [this] { settingButtonDidTap(); }), this,
                           faded({.size = {44, 44}, .at = {-22, h + 22}, .hidden = true}));
    wheelButton_ = place(iconButton("icon_wheel.png", [this] { wheelButtonDidTap(); }), this,
                         faded({.size = {60, 60}, .at = {-30, -30}, .hidden = true}));
    cashButton_ = place(iconButton("home_button_bg.png", [this] { cashButtonDidTap(); }), this,
                        faded({.size = {60, 60}, .at = {w + 30, -30}, .hidden = true}));
    // A child of the cash button, so it travels with it, yet it has its own opacity and needs its
    // own flight.
    dollarArmature_ = place(loopingArmature(getSkeletonFactory(), "dollar", "dollar"), cashButton_,
                            {.at = cashButton_->middle(), .opacity = 0, .hidden = true});
    challengeButton_ = place(iconButton("icon_challenge.png", [this] { challengeButtonDidTap(); }), this,
                             faded({.size = {134, 60}, .at = {w / 2, -30}, .hidden = true}));
    hotIcon_ = place(picture("icon_hot.png"), challengeButton_, faded({.size = {33, 33}, .at = {134, 60}}));
}

// Called only while a sign-in is awaited. Otherwise loginButtons_ stays empty and the loops in
// showUINode have nothing to do.
void LoadingScene::buildLoginButtons() {
    const auto at = [](float y) { return Vec2{visibleSize().width / 2, y + bottomInset()}; };
    Node* facebookButton = facebookLoginButton([this] { fbButtonDidTap(); });
    Node* googleButton = googleLoginButton([this] { ggButtonDidTap(); });
    Node* guestButton = linkButton("PLAY AS GUEST", 16, kSystemFont, [this] { guestButtonDidTap(); });
    loginButtons_ = {
        place(facebookButton, this, faded({.at = at(213.5f)})),
        place(googleButton, this, faded({.at = at(147.5f)})),
        place(guestButton, this, faded({.size = {100, 44}, .at = at(81.5f), .hidden = true})),
    };
}

void LoadingScene::buildSynopsis() {
    // Takes its position from startButton_, so buildStartButton must have run before.
    Sprite* synopsisBox =
        place(picture("mission_target_bg.png"), this,
              {.size = {visibleSize().width, 100}, .anchor = kTop, .at = startButton_->getPosition(), .hidden = true});
    synopsisBox->runAction(sequence(delay(0.1f), engine::show()));

    SubtitlesNode* subtitlesNode = place(SubtitlesNode::create(), synopsisBox);
    fillParent(subtitlesNode);
    subtitlesNode->setTexts({
        "Welcome to the world of Artificial Intelligence.",
        "Surprise!\nThere is a special gift for you!\n--- A new robot!",
        "He can learn and guess your preference.",
        "Just play games with him!",
        "You will gain a smarter robot.",
        "Let's start now!",
    });
    subtitlesNode->setCompleteAction([this, synopsisBox] {
        Store::getStore()->hasWatchSynopsis();
        showUINode();
        synopsisBox->setVisible(false);
        loadConfig();
    });
}

void LoadingScene::playIntro() {
    using Event = engine::VideoPlayer::Event;
    const float w = visibleSize().width;
    // Above the windows too, which the start-up chain may open meanwhile.
    videoPlayer_ = place(engine::VideoPlayer::create(), this,
                         {.size = {w, w * 812 / 375}, .at = visibleSize().center(), .z = kTopLayerZ + 1});
    // A tap on the film must not press a control that it hides.
    fillParent(place(touchArea([] {}), videoPlayer_));

    videoPlayer_->setFileName("open.mp4");
    videoPlayer_->setEventHandler([this](Event event) {
        // An error counts as the end, so a film that cannot play does not keep the player from the
        // home screen.
        if (event == Event::Completed || event == Event::Error) introDidEnd();
    });
    videoPlayer_->play();
}

void LoadingScene::introDidEnd() {
    // On a first visit only the logo appears now. The frames and controls wait for the complete
    // action of the subtitles.
    if (Store::getStore()->isWatchSynopsis()) {
        showUINode();
    } else {
        showSynopsis();
    }
    videoPlayer_->stop();
    discard(videoPlayer_);
}

void LoadingScene::showSynopsis() {
    logo_->setVisible(true);
}

void LoadingScene::showUINode() {
    logo_->setVisible(true);
    flyTo(topFrame_, visibleSize().at(kTop));
    flyTo(bottomFrame_, visibleSize().at(kBottom));
    if (loginPending_) {
        for (Node* button : loginButtons_) flyIn(button);
    } else {
        // Reached without a pending sign-in. Buttons that an earlier call flew in are hidden, and
        // the menu takes their place.
        for (Node* button : loginButtons_) button->setVisible(false);
        showMenu();
    }
}

void LoadingScene::showMenu() {
    const float w = visibleSize().width;
    flyTo(settingButton_, {32, gemCounterPosition().y});
    flyTo(gemBox_.node, gemCounterPosition());
    flyTo(coinBox_.node, coinCounterPosition());
    for (const BalanceCounter& counter : {coinBox_, gemBox_}) {
        flyIn(counter.icon);
        flyIn(counter.label);
    }

    // The row lies at 89, or at 123 on a phone with a notch.
    const float bottomRow = 89 + bottomInset();
    flyTo(wheelButton_, {58, bottomRow});
    flyTo(challengeButton_, {w / 2, bottomRow});
    flyIn(hotIcon_);
    flyTo(cashButton_, {w - 58, bottomRow});
    flyIn(dollarArmature_, kArmatureScale);
}

void LoadingScene::showStartButton() {
    // A chain that ends as this screen comes on stage may ask a second time.
    if (loginPending_ || startButton_->isVisible()) return;
    showAccount();

    flyIn(levelLabel_);
    flyIn(startButton_);
    flyIn(startCircle_);
    // Queued after flyIn, which would have cancelled it. The flight takes 0.25 s, so the circle
    // has landed when it begins to turn, at 36 degrees a second or one round in ten seconds.
    startCircle_->runAction(after(0.35f, [this] { startCircle_->runAction(repeatForever(rotateBy(1, 36))); }));
    startRipple_->setVisible(true);
    // A second ripple would run on top of the first, hence the check.
    if (!startRipple_->hasActions()) startRipple_->runAction(ripple());
    discard(netErrorSprite_);
}

void LoadingScene::showAccount() {
    // Also replaces the empty texts that buildCounters left in the two counters.
    levelLabel_->setString("Level " + std::to_string(Player::getPlayer()->level));
    coinBox_.label->setString(CoinBalance::text());
    gemBox_.label->setString(GemBalance::text());
}
