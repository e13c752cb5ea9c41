#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "host/RecordingHost.h"
#include "scratch/ScratchFolder.h"
#include "server/ScriptedServer.h"
#include "services/ServicesProcess.h"
#include "stage/Stage.h"
#include "uikit/ContainerScene.h"

namespace support {

/// The one way that tests play the game: the engine without a window, the recording host in a real VM, and the real
/// stand-in services behind a front that a test can script.
///
///     Driver game({.notch = true});
///     game.signIn(3);
///     game.server.reply("POST /prop", "{}", 500);
///     game.tapText("COLLECT");
///
/// Every request that is not being held is answered before the next frame, so a test plays the same way each time.
/// A move that cannot be made throws, saying what is on the screen.
class Driver : public Stage {
public:
    struct Options {
        bool notch = false;
        /// The player's files; when empty, those of a fresh install.
        std::filesystem::path dataDirectory;
        /// The services' files; when empty, those of a service without accounts.
        std::filesystem::path servicesDirectory;
    };

    Driver() : Driver(Options{}) {}
    /// Starts on an empty scene with a window stack.
    explicit Driver(const Options& options);
    ~Driver() override;

    // Setting the scene.

    /// Starts the application as the engine does; the intro is then playing.
    engine::Application& launch();
    /// Plays on from `launch()` to a home screen that is ready: through the intro, the captions and the guest button,
    /// as far as they come, and collects the daily reward if it is offered.
    void reachHome();
    /// Loads what the home screen would have, for a guest who has reached `level` on the services.
    void signIn(int level = 2);
    /// Makes a request and waits for its answer, which must be a success: `await([](auto done) { ...(done); })`.
    void await(const std::function<void(std::function<void(bool ok)>)>& request);
    /// Lets the real services answer the route again.
    void restoreRoute(const std::string& route);
    /// The services act on the route's next `count` requests, and the game gets a gateway's 502 in place of each reply.
    void loseReplies(const std::string& route, int count = 1);
    /// What the services hold of the signed-in player.
    StoredAccount account() const;

    template <class T>
    T* run(T* scene) {
        director().runWithScene(scene);
        step();
        return scene;
    }

    template <class T>
    T* open(T* window) {
        ContainerScene::showNode(window);
        step();
        return window;
    }

    // Looking. Only what is on screen and not transparent counts.

    std::vector<std::string> texts() const;
    bool sees(const std::string& text) const { return findText(text) != nullptr; }
    bool seesPicture(const std::string& file) const { return findPicture(file) != nullptr; }
    /// The topmost label with this very text, or null.
    Node* findText(const std::string& text) const;
    /// The topmost sprite or button with this picture, or null.
    Node* findPicture(const std::string& file) const;
    /// The sounds played since the last call.
    std::vector<std::string> takeSounds();

    /// Writes `name`.png into the folder that QUORLIX_PICTURES names. The frame is drawn either way.
    void picture(const std::string& name);

    // Touching. A tap lands on the middle of the thing, and so goes to whatever lies on top there.

    using Stage::tap;
    void tap(const Node* node);
    void tapText(const std::string& text);
    void tapPicture(const std::string& file);

    // Waiting, in game time.

    void waitUntil(const std::function<bool()>& condition, float atMostSeconds = 30);
    void waitForText(const std::string& text, float atMostSeconds = 30);

    /// The topmost shown node of the type, once there is one.
    template <class T>
    T* waitFor(float atMostSeconds = 30) {
        waitUntil([this] { return find<T>() != nullptr; }, atMostSeconds);
        return find<T>();
    }

    /// Throws with the message and the texts on screen.
    [[noreturn]] void fail(const std::string& message) const;

    RecordingHost& host;
    ServicesProcess services;
    ScriptedServer server;

protected:
    /// Waits for the replies that the frame is to deliver.
    void beforeFrame() override;

private:
    ScratchFolder freshInstall_;
    bool notch_;
    std::vector<std::string> sounds_;
};

}  // namespace support
