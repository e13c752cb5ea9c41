/*
 * Starts the game: it reports the launch, sets the search paths, loads the data, sets up the
 * display, preloads sounds and runs the loading scene. From then on it pings the server on a
 * timer, passes on the push token, and stops and starts the animation as the app leaves and
 * returns. `createApplication` owns the instance.
 */
#include "Classes/GameApplication.h"

#include <algorithm>
#include <memory>

#include "Classes/PushToken.h"
#include "Classes/Scene/LoadingScene.h"
#include "bridge/Bridge.h"
#include "data/Config.h"
#include "data/File.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "server/AppEvent.h"
#include "server/Server.h"

namespace {

constexpr Size kDesignResolution{375, 812};
constexpr Size kSmallResources{480, 320};
constexpr Size kMediumResources{1024, 768};
constexpr Size kLargeResources{2048, 1536};
constexpr float kKeepaliveSeconds = 30;

void setUpDisplay(Director& director) {
    if (!director.getView()) director.setView(engine::View("Quorlix"));
    director.setAnimationInterval(1.f / 60);
    // Pins the width at 375 points, which lets screens use fixed x positions while y follows the
    // visible height.
    director.getView()->setDesignResolutionFixedWidth(kDesignResolution);
    director.setContentScaleFactor(GameApplication::contentScaleFor(engine::View::getFrameSize().height));
}

void preloadSounds() {
    for (const char* sound : {"bgm.m4a", "boom.mp3", "click.mp3", "gameover.mp3", "input.m4a", "magic_wand.mp3",
                              "move.m4a", "refresh.mp3"}) {
        engine::Audio::getInstance()->preload(sound);
    }
}

void pushTokenDidArrive(const std::string& token) {
    Config::getConfig()->pushToken = token;
    sendPushTokenOnce();
}

}  // namespace

float GameApplication::contentScaleFor(float frameHeight) {
    // A height equal to a limit takes the smaller set: 768 gives 1024 by 768, while 769 gives 2048
    // by 1536.
    const Size resources = frameHeight > kMediumResources.height  ? kLargeResources
                           : frameHeight > kSmallResources.height ? kMediumResources
                                                                  : kSmallResources;
    // The height ratio is the smaller one in all three sets, giving about 0.39, 0.95 and 1.89.
    return std::min(resources.height / kDesignResolution.height, resources.width / kDesignResolution.width);
}

void GameApplication::initGLContextAttrs() {
    engine::View::setContextAttributes(
        {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .multisamples = 0});
}

bool GameApplication::applicationDidFinishLaunching() {
    AppEvent::report("app_open");
    // Must precede the loading below, which names files without their folders, such as "bgm.m4a".
    engine::FileUtils::getInstance()->setSearchPaths(
        {"texture", "animation", "font", "res", "audio", "video", "plist"});
    // A damaged data file is better found now than in the middle of a level.
    File::getFile();

    setUpDisplay(*Director::getInstance());
    preloadSounds();
    Director::getInstance()->runWithScene(LoadingScene::create());

    engine::Scheduler::getInstance()->schedule("Keepalive", kKeepaliveSeconds,
                                               [](float) { Server::getServer()->appKeepalive(); });
    // Wrapped so that the token is handled on the engine's thread, whichever thread delivers it.
    zr::Bridge::getInstance()->setRemoteNotificationTokenCallback(onEngineThread(pushTokenDidArrive));
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    Director::getInstance()->stopAnimation();
}

void GameApplication::applicationWillEnterForeground() {
    Director::getInstance()->startAnimation();
}

engine::Application& createApplication() {
    static std::unique_ptr<GameApplication> holder;
    engine::logDebug("main", "creating the application");
    // The new application is built before the old one is destroyed; references from an earlier
    // call end here.
    holder = std::make_unique<GameApplication>();
    return *holder;
}
