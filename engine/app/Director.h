#pragma once

#include <optional>
#include <vector>

#include "engine/app/View.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {

/// Owns the stack of scenes and plays the top one, frame by frame.
class Director {
public:
    static Director* getInstance();

    /// Null until `setView`.
    View* getView() { return view_ ? &*view_ : nullptr; }
    void setView(View view) { view_ = std::move(view); }
    Rect getVisibleRect() const { return view_ ? view_->getVisibleRect() : Rect{}; }
    Size getVisibleSize() const { return getVisibleRect().size; }
    Vec2 getVisibleOrigin() const { return getVisibleRect().origin; }
    /// Between world points and the view's, whose y runs down from the top. It is its own inverse.
    Vec2 convertToGL(Vec2 point) const { return {point.x, getVisibleSize().height - point.y}; }

    /// A picture's pixels to one point of its natural size.
    float getContentScaleFactor() const { return contentScale_; }
    void setContentScaleFactor(float scale) { contentScale_ = scale; }

    float getAnimationInterval() const { return interval_; }
    void setAnimationInterval(float seconds) { interval_ = seconds; }
    /// While stopped, no frame is played or drawn, and handed-over work waits.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    // The running scene changes between frames. A null scene is ignored.

    /// Starts the stack afresh with this scene alone.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    /// The last scene stays.
    void popScene();
    Scene* getRunningScene() const { return running_; }

    // Driven by the window's loop, or by a test.

    void touchBegan(Vec2 location);
    void touchMoved(Vec2 location) { touches_.move(location); }
    void touchEnded(Vec2 location) { touches_.end(location); }
    void touchCancelled() { touches_.cancel(); }

    void playFrame(float seconds);
    /// Walks the running scene into the queue without drawing it.
    const Renderer& queueFrame(float pixelsPerPoint);
    void drawFrame(Canvas& canvas);
    void dropAllScenes();

private:
    void showTopScene();

    std::optional<View> view_;
    float contentScale_ = 1;
    float interval_ = 1.f / 60;
    bool animating_ = true;

    std::vector<RefPtr<Scene>> stack_;
    RefPtr<Scene> running_;
    TouchDispatcher touches_;
    Renderer renderer_;
    std::vector<Node*> animated_;  // kept for its storage
};

}  // namespace engine
