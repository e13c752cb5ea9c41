/*
 * Runs the steps around the application's own callbacks in a fixed order. The settings are flushed
 * after the code that may still change them, both on entering the background and at shutdown.
 */
#include "engine/app/Lifecycle.h"

#include "engine/app/Director.h"
#include "engine/audio/Audio.h"
#include "engine/base/Scheduler.h"
#include "engine/io/Settings.h"
#include "engine/net/HttpClient.h"
#include "engine/render/TextureCache.h"

namespace engine::lifecycle {

bool launch(Application& application) {
    Scheduler::getInstance()->schedule("ReleaseIdlePixels", 1,
                                       [](float) { TextureCache::getInstance()->releaseIdlePixels(); });
    application.initGLContextAttrs();
    return application.applicationDidFinishLaunching();
}

void enterBackground(Application& application) {
    // Comes first, so a touch in progress is over before the application hears of the background.
    Director::getInstance()->touchCancelled();
    application.applicationDidEnterBackground();
    Settings::getInstance()->flush();
}

void enterForeground(Application& application) {
    application.applicationWillEnterForeground();
}

void shutDown() {
    // Scenes go while the settings, network and audio still work, so whatever they store as they
    // are destroyed is included in the flush.
    Director::getInstance()->dropAllScenes();
    Settings::getInstance()->flush();
    HttpClient::getInstance()->shutdown();
    Audio::getInstance()->shutdown();
}

}  // namespace engine::lifecycle
