#include "Breaker.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "Classes/Node/Home/ForceUpdateWindow.h"
#include "Classes/Node/Play/KeyboardNode.h"
#include "Classes/Node/Reward/GiftWindow.h"
#include "Classes/Scene/LoadingScene.h"
#include "data/Config.h"
#include "data/Player.h"
#include "data/User.h"
#include "engine/app/Lifecycle.h"
#include "engine/base/Clock.h"
#include "server/Server.h"
#include "uikit/Mask.h"
#include "uikit/Screen.h"

using nlohmann::json;
using support::Answer;

namespace {

constexpr const char* kRoutes[] = {
    "POST /4",
    "POST /4",
    "GET /prompt",
    "PUT /prop",
    "POST /prop",
    "GET /prop",
    "POST /game",
    "POST /game/levelEnd",
    "POST /game/levelEnd",
    "POST /cube/reward",
    "POST /reward/gem",
    "POST /login",
    "GET /config",
    "GET /app",
    "GET /words",
    "GET /gameLevel/config",
    "GET /luckyWheel/config",
    "POST /luckyWheel",
    "POST /checkIn*",
    "POST /open",
    "POST /checkCode",
    "GET /inviteLog*",
};

/// The routes whose requests a window sends, again at its player's tap or by itself after a failure.
constexpr std::string_view kWindowRoutes[] = {"POST /reward/gem", "POST /checkIn", "POST /prop", "POST /luckyWheel",
                                              "POST /checkCode"};

/// A friend who plays on a phone of her own, and whose account the player may sign in to from this one.
constexpr const char* kFriendsPhone = "friends-phone";
constexpr const char* kFriendsToken = "friends-token";
constexpr const char* kFriendsAnswer = R"({"accessToken":"friends-token","name":"Bea","avatar":""})";
constexpr int kFriendsLevel = 6;

/// How long after a reply lost behind an action the player is quick to leave, in frames that the game plays: as long
/// as the slowest screen waits before it sends again.
constexpr int kDoubtFrames = 600;

BadNetwork::Faults networkFaults() {
    const char* chosen = std::getenv("QUORLIX_NETWORK");
    if (chosen && std::strcmp(chosen, "none") == 0) return BadNetwork::Faults::None;
    if (chosen && std::strcmp(chosen, "harmless") == 0) return BadNetwork::Faults::Harmless;
    return BadNetwork::Faults::All;
}

/// How rarely a request meets a fault of the network, from one in 4 to one in 14.
int faultRarity(int seed) {
    constexpr int kSpread = 11;
    return 4 + seed * 7 % kSpread;
}

/// The running play screen sends the report of a won level and the use of a prop, for the level that it plays; a gift
/// window the rewards that an advertisement wins; other windows are on top when they send.
Ledger::Sender senderOf(const support::PlayDriver& game, const Ledger& ledger, const std::string& route) {
    if (route == "POST /game/levelEnd" || route == "PUT /prop") {
        // The play screen goes on to the next level once the game has read a report's success.
        const std::string levelRun = std::to_string(ledger.successes("POST /game/levelEnd"));
        return {runningSceneAs<GameScene>(), " in the level after report " + levelRun};
    }
    if (route == "POST /cube/reward") return {game.find<GiftWindow>()};
    if (std::ranges::find(kWindowRoutes, route) != std::end(kWindowRoutes)) return {game.find<kv::Mask>()};
    return {};
}

/// Replaces about one value in `rarity` with one of the wrong type or an extreme size.
void garble(json& value, std::mt19937& random, unsigned rarity) {
    static const json kNonsense = json::parse(
        R"([null, true, "", "x", "-1", -1, 0, 1e300, 2147483647, -2147483648, 99999999999999, 0.5, [], {}, [[]], {"a": 1}])");
    if (random() % rarity == 0) {
        value = kNonsense[random() % kNonsense.size()];
    } else if (value.is_structured()) {
        for (json& member : value) garble(member, random, rarity);
    }
}

}  // namespace

Breaker::Breaker(int seed, const Options& phone)
    : PlayDriver(phone, seed),
      random_(seed),
      network_(server, seed, networkFaults(), faultRarity(seed)),
      ledger_(
          server, services.dataDirectory(), network_,
          [this](const std::string& route) { return senderOf(*this, ledger_, route); },
          [this] {
              const std::vector<kv::Mask*> windows = findAll<kv::Mask>();
              std::vector<Node*> screens(windows.begin(), windows.end());
              if (auto* game = runningSceneAs<GameScene>()) screens.push_back(game);
              return screens;
          }) {
    // Most players have come some way, so that the time is not all spent in the tutorial.
    if (!oneIn(4)) {
        makeAFriendsAccount();
        signIn(2 + below(12));
    }
    if (oneIn(3)) breakARoute();
    network_.unleash();
    application_ = &launch();
}

Breaker::~Breaker() {
    restoreRoute("*");
}

support::Holdings Breaker::countersOfTheGame() {
    Player& player = *Player::getPlayer();
    return {.gameLevel = player.level,
            .coins = player.currency,
            .gems = player.gems,
            .hammers = *player.propCount(Prop::Type::Hammer),
            .magicWands = *player.propCount(Prop::Type::MagicWand),
            .refreshes = *player.propCount(Prop::Type::Refresh)};
}

/// The friend's account, made on her phone.
void Breaker::makeAFriendsAccount() {
    host.setResult("getUDID", kFriendsPhone);
    await([](auto done) { Server::getServer()->login(User::LoginFrom::Google, kFriendsToken, done); });
    while (Player::getPlayer()->level < kFriendsLevel) {
        await([](auto done) { Server::getServer()->mission(0, true, [done](bool ok, int, float) { done(ok); }); });
    }
    host.setResult("getUDID", support::RecordingHost::kDeviceId);
}

void Breaker::beforeFrame() {
    PlayDriver::beforeFrame();
    // Numbered by the frames that the game plays.
    if (std::exchange(playing_, director().isAnimating())) ++frame_;
    network_.frameBegins(frame_);
    ledger_.frameBegins(frame_);
    if (application_ && ledger_.atRest() && ledger_.booked() != bookedAtLastCheck_) {
        bookedAtLastCheck_ = ledger_.booked();
        expectTheServicesCounters();
    }
}

std::string Breaker::tally() const {
    return "Network faults: " + network_.tally() + ". " + ledger_.tally() + "; " + std::to_string(gameChecks_) +
           " checks of the game's counters at rest, " + std::to_string(excusedChecks_) +
           " of them apart after a made-up reply";
}

/// Before the game's sign-in has answered, it shows what it last stored, and nothing that it does not know.
void Breaker::expectTheServicesCounters() {
    const std::string& uid = User::getUser()->uid;
    int account = 0;
    if (std::from_chars(uid.data(), uid.data() + uid.size(), account).ec != std::errc()) return;
    const auto held = support::holdingsIn(services.dataDirectory(), account);
    const support::Holdings shown = countersOfTheGame();
    if (!held || shown.gameLevel == Player::kUnknown || shown.gems == Player::kUnknown) return;
    ++gameChecks_;
    if (shown == *held) return ledger_.agreed();
    if (ledger_.excused()) {
        ++excusedChecks_;
        return;
    }
    std::string onScreen;
    for (const std::string& text : texts()) onScreen += " [" + text + "]";
    throw std::runtime_error("At rest, the game shows " + toText(shown) + " while the services hold " + toText(*held) +
                             " for account " + uid + ". On screen:" + onScreen + "\n" + ledger_.sinceAgreement());
}

void Breaker::comeToRest() {
    constexpr float kMostSeconds = 60;
    for (float waited = 0; !ledger_.atRest(); waited += director().getAnimationInterval()) {
        if (waited > kMostSeconds) fail("The game never came to rest. " + tally());
        step();
    }
    expectTheServicesCounters();
}

Vec2 Breaker::anywhere() {
    return {static_cast<float>(below(375)), static_cast<float>(below(812))};
}

void Breaker::rampage(int gameSeconds) {
    const auto end = engine::Clock::now() + std::chrono::seconds(gameSeconds);
    while (engine::Clock::now() < end) {
        makeAMove();
        step(oneIn(3) ? below(120) : below(8));
        if (oneIn(60)) draw();
        if (runningSceneAs<GameScene>() && !board().isBusy() && !boardFault().empty()) fail(boardFault());
    }
}

bool Breaker::inDoubt() const {
    const std::optional<int> lost = ledger_.lastLoss();
    return network_.holdsLateReplies() || (lost && frame_ - *lost < kDoubtFrames);
}

void Breaker::makeAMove() {
    if (inDoubt() && oneIn(3)) return oneIn(4) ? signInElsewhere() : tapAWayOut();
    const std::pair<int, Callback> kMoves[] = {
        {22, [&] { tapAButton(); }},
        {25, [&] { playATurn(); }},
        {8, [&] { dragABlock(); }},
        {8, [&] { tap(anywhere()); }},
        {4, [&] { drag(anywhere(), anywhere(), 1 + below(12)); }},
        {4, [&] { pressForAWhile(); }},
        {8, [&] { startAGame(); }},
        {4, [&] { tapAWayOut(); }},
        {2, [&] { visitTheBackground(); }},
        {1, [&] { type("A1 é\b\n"); }},
        {1, [&] { advance(oneIn(4) ? 33 : 0); }},
        {3, [&] { breakARoute(); }},
        {3, [&] { mendRoutes(); }},
        {3, [&] { upsetTheHost(); }},
        {4, [&] { answerForTheHost(!oneIn(3)); }},
    };
    int draw = below(100);
    for (const auto& [percent, move] : kMoves) {
        if ((draw -= percent) < 0) return move();
    }
}

void Breaker::tapAButton() {
    const auto buttons = findAll<engine::Button>([](const engine::Button& button) {
        return !dynamic_cast<const LetterIndicatorButton*>(&button) &&
               visibleRect().contains(button.getWorldBounds().center());
    });
    if (buttons.empty()) return;
    // The topmost are the likeliest to be in reach.
    const int depth = below(std::min(static_cast<int>(buttons.size()), oneIn(2) ? 5 : 50));
    const Vec2 spot = buttons[buttons.size() - 1 - depth]->getWorldBounds().center();
    if (oneIn(4)) {
        // A double tap with no frame between its halves.
        director().touchBegan(spot);
        director().touchEnded(spot);
    }
    tap(spot);
}

/// The game goes on under the finger, and the host may speak meanwhile.
void Breaker::pressForAWhile() {
    const auto buttons = findAll<engine::Button>();
    const Vec2 spot = buttons.empty() || oneIn(2) ? anywhere() : anyOf(buttons)->getWorldBounds().center();
    director().touchBegan(spot);
    if (oneIn(2)) answerForTheHost(true);
    step(below(200));
    const Vec2 lift = spot + Vec2{static_cast<float>(oneIn(2) ? below(120) - 60 : 0), 0};
    director().touchMoved(lift);
    director().touchEnded(lift);
}

void Breaker::playATurn() {
    if (!runningSceneAs<GameScene>()) return tapAButton();
    if (playScreen().getContainerNode()->isShowing() || sees("OK")) return tapAButton();
    const std::vector<std::string> words = board().getAllWords();
    if (oneIn(4)) {
        restoreRoute("POST /4");
    } else if (!oneIn(4)) {
        scriptMatch(words.empty() || oneIn(3) ? "" : anyOf(words));
    }
    for (const char letter : std::string_view(seesPicture("guide_down.png") ? "planet" : "sun")) {
        if (const auto* keyboard = find<KeyboardNode>()) tap(keyboard->getLetterButton(letter));
    }
    if (sees("ok")) tapText("ok");
}

void Breaker::dragABlock() {
    const auto tiles = findAll<TileNode>();
    if (tiles.empty()) return;
    const Vec2 from = anyOf(tiles)->getWorldBounds().center();
    drag(from, from + Vec2{static_cast<float>(below(300) - 150), 0}, 1 + below(20));
}

void Breaker::startAGame() {
    auto* home = runningSceneAs<LoadingScene>();
    if (!home || !seesPicture("icon_start.png") || home->getContainerNode()->isShowing()) {
        return runningSceneAs<GameScene>() ? playATurn() : tapAWayOut();
    }
    if (oneIn(2)) {
        // Short levels, so that their ends are crossed often.
        for (auto& [level, mission] : Config::getConfig()->missions) mission = Mission(R"({"2": {"0": 2}})");
    }
    // No control starts survival mode.
    oneIn(3) ? home->survivalButtonDidTap() : tapPicture("icon_start.png");
}

void Breaker::visitTheBackground() {
    director().touchBegan(anywhere());
    engine::lifecycle::enterBackground(*application_);
    if (oneIn(2)) answerForTheHost(true);
    step(below(100));
    engine::lifecycle::enterForeground(*application_);
}

void Breaker::breakARoute() {
    const std::string route = anyOf(kRoutes);
    switch (below(4)) {
        case 0:
            return server.handle(route, [this, reply = support::Reply{oneIn(2) ? "{}" : "<html>",
                                                                      anyOf(std::array{200, 404, 500})}](const auto&) {
                ledger_.replyIsNotTheirs();
                return reply;
            });
        case 1:
            // Held replies come late, and after those of later requests.
            return server.hold(route);
        default:
            server.forward(
                route, services.origin(), services.certificate(),
                [this, random = std::mt19937(random_()), rarity = 2u + below(20)](support::Reply& reply) mutable {
                    json body = json::parse(reply.body, nullptr, false);
                    if (body.is_discarded()) return;
                    const json theirs = body;
                    garble(body, random, rarity);
                    if (body == theirs) return;
                    ledger_.replyIsNotTheirs();
                    reply.body = body.dump();
                });
    }
}

void Breaker::mendRoutes() {
    restoreRoute("*");
    for (const char* route : kRoutes) server.release(route);
}

/// The provider's answer: the account that this phone's player has with it, or the friend's.
std::string Breaker::anAccountOfTheProvider() {
    return oneIn(3) ? kFriendsAnswer : support::RecordingHost::kProviderAnswer;
}

void Breaker::upsetTheHost() {
    constexpr std::array kAnswers{Answer::Yes, Answer::Yes, Answer::No, Answer::Later};
    host.setAdAnswer(anyOf(kAnswers));
    host.setShareAnswer(anyOf(kAnswers));
    host.setLoginAnswer(anyOf(kAnswers), anAccountOfTheProvider());
}

void Breaker::answerForTheHost(bool yes) {
    host.answerAd(yes);
    host.answerShare(yes);
    host.answerLogin(oneIn(2) ? zr::Bridge::LoginWith::Google : zr::Bridge::LoginWith::Facebook, yes,
                     anAccountOfTheProvider());
}

/// Heads for a sign-in to the friend's account, from the settings or the challenge's offer, out of what is open first.
void Breaker::signInElsewhere() {
    constexpr int kMostSteps = 6;
    host.setLoginAnswer(Answer::Yes, kFriendsAnswer);
    for (int steps = 0; steps < kMostSteps; ++steps) {
        if (sees("LOGIN WITH GOOGLE")) return tapText("LOGIN WITH GOOGLE");
        const bool atHome = runningSceneAs<LoadingScene>() && !find<kv::Mask>();
        if (seesPicture("icon_profile.png")) {
            tapPicture("icon_profile.png");
        } else if (sees("GET LUCKY MONEY")) {
            tapText("GET LUCKY MONEY");
        } else if (atHome && seesPicture("icon_setting.png")) {
            tapPicture(oneIn(2) || !seesPicture("icon_challenge.png") ? "icon_setting.png" : "icon_challenge.png");
        } else {
            tapAWayOut();
        }
        advance(0.5f);
    }
}

void Breaker::stopFaults() {
    network_.calm();
    mendRoutes();
    host.setAdAnswer(Answer::Yes);
    host.setShareAnswer(Answer::Yes);
    host.setLoginAnswer(Answer::Yes);
    answerForTheHost(true);
}

void Breaker::tapAWayOut() {
    if (seesPicture("guide_down.png")) return playATurn();
    std::vector<const Node*> ways;
    for (const char* text : {"Quit", "COLLECT", "NO THANKS", "OK", "PLAY AS GUEST"}) ways.push_back(findText(text));
    for (const char* file : {"window_close.png", "challenge_close.png", "challenge_nav_back.png", "next_text.png",
                             "daily_pink_box.png", "pause.png"}) {
        ways.push_back(findPicture(file));
    }
    if (sees("Lucky money for you!")) ways.push_back(findText("CASH OUT"));
    if (sees("Earth")) ways.push_back(findText("ok"));
    std::erase(ways, nullptr);
    if (!ways.empty()) tap(anyOf(ways));
}

void Breaker::getOut() {
    constexpr int kMostTries = 300;
    for (int tries = 0; tries < kMostTries; ++tries) {
        const bool atHome = seesPicture("icon_start.png") && !find<kv::Mask>();
        if (atHome || find<ForceUpdateWindow>()) return;
        tapAWayOut();
        advance(0.5f);
    }
    picture("stuck");
    fail("The player is stuck");
}
