#pragma once

#include "uikit/Container.h"

/// A scene with a stack of windows above everything else.
class ContainerScene : public engine::Scene {
public:
    bool init() override;
    /// The engine has no physics world to set up, so this is the plain set-up.
    bool initWithPhysics() { return ContainerScene::init(); }

    /// Null in a scene that has set itself up as a plain one.
    kv::Container* getContainerNode() const { return containerNode_; }
    virtual void physicalBackButtonDidTap() {}

    /// Sizes the window to the screen and opens it on the running scene, if that has a stack.
    static void showNode(Node* node);
    /// Closes the running scene's top window.
    static void dismiss();
    /// Closes this window and no other: by the time that a late answer comes, another may be on top.
    static void dismiss(Node* node);

private:
    kv::Container* containerNode_ = nullptr;
};
