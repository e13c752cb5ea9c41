/*
 * Draws the wheel from the configured prizes and plays a spin whose outcome the server decides. A
 * tap checks the gems, starts the rotation state and sends the request with `spin_`. The reply
 * names the prize, `spinTo` turns the disc until that segment is at the top, and `award` then
 * opens a gift window. Drawing and stopping both count segments by the prize's index in the
 * config, so the two must keep the same order.
 */
#include "Classes/Node/Reward/LuckyWheelWindow.h"

#include <algorithm>

#include "Classes/Node/Balances.h"
#include "Classes/Node/Reward/GiftWindow.h"
#include "data/Config.h"
#include "data/Player.h"
#include "server/AppEvent.h"
#include "server/Server.h"
#include "uikit/Alert.h"
#include "uikit/BalanceLabels.h"
#include "uikit/ContainerScene.h"
#include "uikit/coordinate.h"

namespace {

constexpr int kSegments = 6;
constexpr float kSegmentDegrees = 360.f / kSegments;
constexpr int kSpinPrice = 50;
constexpr float kSpinSeconds = 5;
// Ten whole turns, so that adding a segment's angle alone decides where the disc stops.
constexpr float kSpinDegrees = -3600;

const std::vector<Wheel>& prizes() {
    return Config::getConfig()->wheelPrizes;
}

/// `prize` is an element of the list. Of several equally small ones, the first counts.
bool isSmallestOfItsType(const Wheel& prize) {
    // Pairs the value with the address, which grows along the vector, so that equal values still
    // have one smallest. `prize` must be a reference into the list, because a copy's address would
    // say nothing about its position.
    return std::ranges::none_of(prizes(), [&](const Wheel& other) {
        return other.type == prize.type && std::pair(other.value, &other) < std::pair(prize.value, &prize);
    });
}

/// Null for a type without a picture.
const char* pictureOf(const Wheel& prize) {
    switch (prize.type) {
        case Wheel::Type::MagicWand:
            return "wheel_magic_wood.png";
        case Wheel::Type::Hammer:
            return "wheel_hammer.png";
        case Wheel::Type::Dollars:
            return isSmallestOfItsType(prize) ? "wheel_dollar.png" : "wheel_dollars.png";
        case Wheel::Type::Coins:
            return isSmallestOfItsType(prize) ? "wheel_diamond.png" : "wheel_diamonds.png";
        default:
            return nullptr;
    }
}

/// -1, which is the last segment, for a prize that is not on the wheel.
int segmentOf(Wheel won) {
    // Matches by type and value, so of two identical prizes the first is taken. Either would look
    // right to the player.
    const auto found =
        std::ranges::find_if(prizes(), [&](Wheel prize) { return prize.type == won.type && prize.value == won.value; });
    // Wraps like the drawing does: index 6 is drawn at 360 degrees, on top of index 0.
    return found == prizes().end() ? -1 : static_cast<int>(found - prizes().begin()) % kSegments;
}

}  // namespace

LuckyWheelWindow* LuckyWheelWindow::create() {
    return make<LuckyWheelWindow>();
}

bool LuckyWheelWindow::init() {
    if (!Window::init({visibleSize().width, 537}, "LUCKY WHEEL")) return false;
    addCoinCounter(this);
    addGemCounter(this);

    const Vec2 hub = bgSprite_->middle() + Vec2{0, 23};
    Node* wheelBackground = picture("wheel_bg.png");
    place(wheelBackground, bgSprite_, {.size = {470, 470}, .at = hub});
    wheelDisc_ = place(picture("wheel_fg.png"), bgSprite_, {.size = {280, 280}, .at = hub});
    int index = 0;
    for (const Wheel& prize : prizes()) addSegment(index++, pictureOf(prize), prize.value);
    Node* wheelArrow = picture("wheel_arrow.png");
    place(wheelArrow, bgSprite_, {.size = {94, 107}, .at = hub});

    startButton_ = place(kv::Button::create("hardcore_bg.png", "hardcore_bg_highlight.png"), bgSprite_,
                         {.size = {170, 70}, .at = {hub.x, 71}});
    startButton_->onTap([this] { startButtonDidTap(); });
    place(picture("wheel_count.png"), startButton_, {.size = {84, 37}, .at = startButton_->middle()});
    return true;
}

void LuckyWheelWindow::addSegment(int index, const char* file, int value) {
    // Counter-clockwise from the top.
    const float degrees = kSegmentDegrees * static_cast<float>(index);
    // Adds 90 degrees because polar angles start at the right, while index 0 belongs at the top.
    // The radius is a fraction of the disc's: on a disc 280 wide, 0.69 puts the picture about 97
    // from the centre and 0.4 puts the number 56 from it. The opposite rotation tilts the node to
    // match its segment.
    const auto addFacingOutwards = [&](Node* node, double radius, float scale) {
        const auto [x, y] =
            coordinate::cartesianFromPolar({engine::toRadians(degrees + 90), radius}, wheelDisc_->width() / 2);
        place(node, wheelDisc_,
              {.at = wheelDisc_->middle() + Vec2{static_cast<float>(x), static_cast<float>(y)}, .scale = scale});
        node->setRotation(-degrees);
    };
    // A prize without a picture shows just its number.
    if (file) addFacingOutwards(picture(file), 0.69, 2.f / 3);
    addFacingOutwards(titleText(std::to_string(value), 12), 0.4, 1);
}

void LuckyWheelWindow::startButtonDidTap() {
    AppEvent::report(CALL_SITE_CODE, "wheel_start_click");
    // A spin that the server took while its reply was lost has paid already.
    if (Player::getPlayer()->gems < kSpinPrice && !spin_.isDecided()) {
        kv::Alert::alert("Not enough gems", this);
        return;
    }
    // Each way out must be matched by `rotationEnd`: a refusal calls it in the reply below, and a
    // win calls it in `award`.
    rotationStart();
    const auto onReply = whileLive(this, [this](bool won, Wheel prize) {
        if (won) return spinTo(prize);
        rotationEnd();
        kv::Alert::alert(kFailureText, this);
    });
    Server::getServer()->luckyWheel(onReply, spin_);
}

void LuckyWheelWindow::spinTo(Wheel prize) {
    // The price shows as soon as the spin is accepted, while the prize is kept back until the disc
    // stops.
    GemLabel::update();
    // A segment drawn counter-clockwise from the top needs the same angle clockwise to return
    // there. For index 2 the target is -3600 + 120 = -3480, which leaves the disc 120 degrees
    // clockwise of its start.
    const float target = kSpinDegrees + kSegmentDegrees * static_cast<float>(segmentOf(prize));
    wheelDisc_->runAction(
        sequence(easeSineInOut(rotateTo(kSpinSeconds, target)), call([this, prize] { award(prize); })));
}

void LuckyWheelWindow::award(Wheel prize) {
    rotationEnd();
    // There is nothing to show for None, so the spin just ends.
    if (prize.type == Wheel::Type::None) return;
    // The action holds a copy of the prize and not this window, which may have gone by the time
    // the player collects. Until then the coin label keeps its old number, so as not to give the
    // gain away.
    ContainerScene::showNode(GiftWindow::create(prize.type, prize.value, [prize] {
        if (prize.type == Wheel::Type::Coins) CurrencyLabel::update();
    }));
}

void LuckyWheelWindow::closeButtonDidTap() {
    AppEvent::report(CALL_SITE_CODE, "wheel_close_click");
    // The prize of a turn that no one sees end is already the player's.
    if (wheelDisc_->hasActions()) CurrencyLabel::update();
    Window::closeButtonDidTap();
}
