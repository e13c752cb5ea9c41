#include "uikit/ContainerScene.h"

#include "uikit/Layout.h"

namespace {

kv::Container* runningContainer() {
    const auto* scene = runningSceneAs<ContainerScene>();
    return scene ? scene->getContainerNode() : nullptr;
}

}  // namespace

bool ContainerScene::init() {
    if (!Scene::init()) return false;
    containerNode_ = place(make<kv::Container>(), this, {.z = kTopLayerZ});
    return true;
}

void ContainerScene::showNode(Node* node) {
    kv::Container* container = runningContainer();
    if (!node || !container) return;
    node->setContentSize(visibleSize());
    container->showNode(node);
}

void ContainerScene::dismiss() {
    if (kv::Container* container = runningContainer()) container->dismiss();
}

void ContainerScene::dismiss(Node* node) {
    if (auto* container = dynamic_cast<kv::Container*>(node->getParent())) container->dismiss(node);
}
