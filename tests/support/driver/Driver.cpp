/*
 * Sets up the engine, the recording host and the services for a test, and turns a test's wishes
 * into taps, waits and requests. Requests go from the game to the scripted front, which forwards
 * them to the services unless a test says otherwise; beforeFrame waits for the replies, so a frame
 * starts with them at hand. Lookups by text or picture consider only what is visible, and the taps
 * and waits build on them. A step that cannot be done ends in fail, which throws with the texts on
 * screen.
 */
#include "driver/Driver.h"

#include <atomic>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <stdexcept>

#include "data/Player.h"
#include "data/User.h"
#include "engine/app/Lifecycle.h"
#include "engine/audio/Audio.h"
#include "engine/io/FileUtils.h"
#include "server/Login.h"
#include "uikit/Screen.h"

namespace support {
namespace {

const char* picturesFolder() {
    return std::getenv("QUORLIX_PICTURES");
}

// Without a folder to save pictures in, a frame has about a third of the width and height, and so
// a ninth of the pixels to draw.
engine::PixelSize pictureSize() {
    return picturesFolder() ? engine::PixelSize{563, 1218} : engine::PixelSize{188, 406};
}

bool catchesTheEye(const Node& node) {
    // Overlap is enough: a node that is partly off screen still counts.
    return node.getOpacity() > 0 && visibleRect().overlaps(node.getWorldBounds());
}

const engine::Texture* pictureOf(const Node& node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) return sprite->getTexture().get();
    if (const auto* button = dynamic_cast<const engine::Button*>(&node)) return button->getTextureNormal().get();
    return nullptr;
}

}  // namespace

Driver::Driver(const Options& options)
    : Stage(pictureSize()),
      host(RecordingHost::start({.notch = options.notch})),
      services({.dataDirectory = options.servicesDirectory}),
      notch_(options.notch) {
    // The board dump would bury a test's own messages.
    std::cout.setstate(std::ios::failbit);
    // Must come before the audio starts, because SDL reads the driver's name from the environment
    // when it opens the audio.
    setenv("SDL_AUDIODRIVER", "dummy", true);
    engine::Audio::getInstance()->setObserver([this](const std::string& name, bool) { sounds_.push_back(name); });
    engine::FileUtils::getInstance()->setWritablePath(options.dataDirectory.empty() ? freshInstall_.path()
                                                                                    : options.dataDirectory);
    server.connectGame();
    restoreRoute("*");
    run(make<ContainerScene>());
}

Driver::~Driver() {
    // While the player's folder and the servers are still there.
    engine::lifecycle::shutDown();
    // The observer captured this object, so it must not stay behind in the engine's audio.
    engine::Audio::getInstance()->setObserver({});
    std::cout.clear();
}

void Driver::beforeFrame() {
    server.awaitReplies();
}

void Driver::signIn(int level) {
    constexpr int kMissionsInAPage = 100;
    Server* api = Server::getServer();
    await([=](auto done) { api->config(done); });
    await([=](auto done) { api->propConfig(done); });
    for (const bool beginner : {false, true}) await([=](auto done) { api->fetchWords(beginner, done); });
    await([](auto done) { Login::getLogin()->autoLogin(done); });
    // Reports wins until the level is reached; a player already there reports none. Each success
    // has to raise the level, or this would not end.
    while (Player::getPlayer()->level < level) {
        await([=](auto done) { api->mission(0, true, [done](bool ok, int, float) { done(ok); }); });
    }
    // Pages count from 1: level 100 gives 99 / 100 + 1 = page 1, and level 101 gives page 2.
    await([=](auto done) { api->missionConfig((level - 1) / kMissionsInAPage + 1, kMissionsInAPage, done); });
    // The requests and host calls made so far belong to the set-up, so a test that looks at them
    // finds only its own.
    server.forgetRequests();
    host.clearCalls();
}

void Driver::await(const std::function<void(std::function<void(bool)>)>& request) {
    // Shared with the callback, since an answer may still arrive after waitUntil has given up and
    // thrown, when a local would be gone.
    const auto answer = std::make_shared<std::optional<bool>>();
    request([answer](bool ok) { *answer = ok; });
    waitUntil([&] { return answer->has_value(); });
    if (!**answer) fail("The request " + server.lastRequest().target + " failed");
}

void Driver::restoreRoute(const std::string& route) {
    server.forward(route, services.origin(), services.certificate());
}

void Driver::loseReplies(const std::string& route, int count) {
    // Shared, so that copies of the callback count down together.
    const auto left = std::make_shared<std::atomic<int>>(count);
    server.forward(route, services.origin(), services.certificate(), [left](Reply& reply) {
        // fetch_sub returns the value before the subtraction: with a count of 1, the first reply
        // sees 1 and is replaced, and the next sees 0 and passes. The services have made their
        // reply by then, so their side of the action stands.
        if (left->fetch_sub(1) > 0) reply = {.body = "<html>502 Bad Gateway</html>", .status = 502};
    });
}

StoredAccount Driver::account() const {
    return accountIn(services.dataDirectory(), User::getUser()->uid);
}

std::vector<std::string> Driver::texts() const {
    std::vector<std::string> all;
    for (const engine::Label* label : findAll<engine::Label>(catchesTheEye)) all.emplace_back(label->getString());
    return all;
}

Node* Driver::findText(const std::string& text) const {
    return find<engine::Label>([&](const auto& label) { return label.getString() == text && catchesTheEye(label); });
}

Node* Driver::findPicture(const std::string& file) const {
    return find<Node>([&](const Node& node) {
        const engine::Texture* texture = pictureOf(node);
        return texture && texture->getName() == file && catchesTheEye(node);
    });
}

std::vector<std::string> Driver::takeSounds() {
    return std::exchange(sounds_, {});
}

void Driver::picture(const std::string& name) {
    const engine::Image image = snapshot();
    if (!picturesFolder()) return;
    const std::filesystem::path folder = picturesFolder();
    std::filesystem::create_directories(folder);
    if (!image.savePng(folder / (name + (notch_ ? "-notch.png" : ".png")))) fail("Cannot save the picture " + name);
}

void Driver::tap(const Node* node) {
    if (!node) fail("There is nothing to tap");
    tap(node->getWorldBounds().center());
}

void Driver::tapText(const std::string& text) {
    // Checked here so that the failure names the text; tap would only say that there is nothing to
    // tap.
    if (!sees(text)) fail("There is no \"" + text + "\" to tap");
    tap(findText(text));
}

void Driver::tapPicture(const std::string& file) {
    if (!seesPicture(file)) fail("There is no " + file + " to tap");
    tap(findPicture(file));
}

void Driver::waitUntil(const std::function<bool()>& condition, float atMostSeconds) {
    // The condition is tested before the first step, so no frame is played if it already holds.
    // Time is counted in frame intervals, not by the wall clock, so a slow machine does not cut a
    // wait short.
    for (float waited = 0; !condition(); waited += director().getAnimationInterval()) {
        if (waited > atMostSeconds) fail("Waited in vain");
        step();
    }
}

void Driver::waitForText(const std::string& text, float atMostSeconds) {
    waitUntil([&] { return sees(text); }, atMostSeconds);
}

void Driver::fail(const std::string& message) const {
    std::string report = message + ". On screen:";
    for (const std::string& text : texts()) report += " [" + text + "]";
    throw std::runtime_error(report);
}

}  // namespace support
