/*
 * Keeps the stack of scenes and plays one frame at a time. The calls that change the stack leave
 * the running scene alone; `showTopScene` later compares it with the top and makes the switch, so
 * several changes in between cost one exit and one entry. A frame runs the scheduler, then the
 * actions, and then switches again, so that drawing shows a scene chosen during that frame.
 */
#include "engine/app/Director.h"

#include "engine/base/Immortal.h"
#include "engine/base/Scheduler.h"
#include "engine/render/Canvas.h"

namespace engine {

Director* Director::getInstance() {
    static Immortal<Director> instance;
    return instance.get();
}

void Director::runWithScene(Scene* scene) {
    if (scene) stack_ = {scene};
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    // Makes a slot to fill, so that replacing also works as the first call.
    if (stack_.empty()) stack_.emplace_back();
    stack_.back() = scene;
}

void Director::pushScene(Scene* scene) {
    if (scene) stack_.emplace_back(scene);
}

void Director::popScene() {
    if (stack_.size() > 1) stack_.pop_back();
}

void Director::dropAllScenes() {
    stack_.clear();
    showTopScene();
    Ref::releaseFrame();
}

void Director::showTopScene() {
    // Holds its own reference, since `onExit` may change the stack.
    const RefPtr<Scene> top = stack_.empty() ? nullptr : stack_.back();
    if (top.get() == running_.get()) return;
    touches_.cancel();
    if (running_) {
        running_->keepForThisFrame();
        running_->onExit();
    }
    running_ = top;
    if (running_) running_->onEnter();
}

void Director::touchBegan(Vec2 location) {
    // Two taps can come between the same two frames; the second must not reach a scene that the first has left.
    showTopScene();
    if (running_ && animating_) touches_.begin(*running_, location);
}

void Director::playFrame(float seconds) {
    if (!animating_) return;
    showTopScene();
    Scheduler::getInstance()->playFrame(seconds);

    ActionRunner::beginFrame();
    animated_.clear();
    if (running_) running_->collectAnimated(animated_);
    // The nodes were gathered beforehand because their actions may change the tree.
    for (Node* node : animated_) node->advance(seconds);

    showTopScene();
    Ref::releaseFrame();
}

const Renderer& Director::queueFrame(float pixelsPerPoint) {
    renderer_.beginFrame(getVisibleRect(), pixelsPerPoint);
    if (running_) running_->visit(renderer_, {});
    return renderer_;
}

void Director::drawFrame(Canvas& canvas) {
    canvas.beginFrame(getVisibleRect());
    queueFrame(canvas.getPixelsPerPoint()).drawOn(canvas);
}

}  // namespace engine
