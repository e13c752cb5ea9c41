#include "Classes/Node/Backdrop.h"

#include "engine/scene/Layers.h"
#include "uikit/Widgets.h"

namespace {

void addAlongEdge(Node* scene, const char* file, Vec2 edge) {
    Sprite* decoration = picture(file);
    place(decoration, scene,
          {.size = sizeForWidth(decoration, visibleSize().width),
           .anchor = edge,
           .at = visibleOrigin() + visibleSize().at(edge)});
}

}  // namespace

void addBackdrop(Node* scene) {
    place(engine::GradientLayer::create({2, 2, 36}, {2, 7, 53}), scene,
          {.size = visibleSize(), .at = visibleRect().center()});
}

void addDecorations(Node* scene) {
    addAlongEdge(scene, "struct_top.png", kTop);
    addAlongEdge(scene, "struct_bottom.png", kBottom);
}
