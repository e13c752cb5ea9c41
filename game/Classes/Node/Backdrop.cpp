/*
 * Builds the still background and the edge pictures of a scene, sized from the visible area.
 */
#include "Classes/Node/Backdrop.h"

#include "engine/scene/Layers.h"
#include "uikit/Widgets.h"

namespace {

// `edge` is both the picture's anchor and the point on the visible area, so the picture lies flush
// inside that edge. Its width fills the screen.
void addAlongEdge(Node* scene, Sprite* decoration, Vec2 edge) {
    place(decoration, scene,
          {.size = sizeForWidth(decoration, visibleSize().width),
           .anchor = edge,
           .at = visibleOrigin() + visibleSize().at(edge)});
}

}  // namespace

void addBackdrop(Node* scene) {
    Node* backgroundLayer = engine::GradientLayer::create({2, 2, 36}, {2, 7, 53});
    place(backgroundLayer, scene, {.size = visibleSize(), .at = visibleRect().center()});
}

void addDecorations(Node* scene) {
    Sprite* topDecoration = picture("struct_top.png");
    Sprite* bottomDecoration = picture("struct_bottom.png");
    addAlongEdge(scene, topDecoration, kTop);
    addAlongEdge(scene, bottomDecoration, kBottom);
}
