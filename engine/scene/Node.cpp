/*
 * Keeps the scene tree and carries geometry, entering, leaving, drawing and time through it. A
 * parent holds its children twice, in an owning list by order added and in a sorted list of plain
 * pointers for drawing, so adding and removing must change both. Attaching to a running parent
 * makes the child enter. Detaching makes it exit, then ends the actions of its tree, and only then
 * clears its parent. World geometry is worked out anew on each call by climbing the parents.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/input/Touch.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

std::uint64_t lastSerial = 0;
std::uint64_t lastArrival = 0;
std::size_t liveCount = 0;

}  // namespace

Node::Node() : serial_(++lastSerial) {
    ++liveCount;
}

Node::~Node() {
    // A child that is also held elsewhere outlives this node and must not keep a dangling link to
    // it.
    for (Node* child : children_) child->parent_ = nullptr;
    --liveCount;
}

Node* Node::create() {
    return make<Node>();
}

std::size_t Node::getLiveCount() {
    return liveCount;
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->zOrder_);
}

void Node::addChild(Node* child, int zOrder) {
    if (!child) return;
    // This also covers a child that is already here: it exits, loses its actions and, with a new
    // arrival number, goes behind its equals in z.
    child->removeFromParent();
    child->parent_ = this;
    child->zOrder_ = zOrder;
    child->arrival_ = ++lastArrival;
    children_.emplace_back(child);
    insertInDrawOrder(child);
    if (running_) child->onEnter();
}

void Node::removeFromParent() {
    Node* parent = parent_;
    if (!parent) return;
    // Erasing the node from the parent's list may drop the last reference to it, and the steps
    // after that still use it.
    keepForThisFrame();
    if (running_) onExit();
    // Comes after onExit, so that actions started by an exit hook end too.
    stopActionsOfTree();
    std::erase(parent->drawOrder_, this);
    std::erase(parent->children_, this);
    parent_ = nullptr;
}

void Node::removeAllChildren() {
    for (Node* child : childrenOfType()) child->removeFromParent();
}

void Node::setLocalZOrder(int zOrder) {
    zOrder_ = zOrder;
    // The node is taken out before its new place is sought, because the binary search needs a
    // sorted list.
    if (parent_ && std::erase(parent_->drawOrder_, this)) parent_->insertInDrawOrder(this);
}

void Node::insertInDrawOrder(Node* child) {
    const auto rank = [](const Node* node) { return std::pair(node->zOrder_, node->arrival_); };
    // The arrival number survives a change of z: a node with arrival 5 that returns to z 0 lands
    // between arrivals 3 and 9 there.
    drawOrder_.insert(std::ranges::upper_bound(drawOrder_, rank(child), {}, rank), child);
}

Scene* Node::getScene() const {
    // The climb starts at the parent, so a scene without a parent gets null for itself.
    Node* root = parent_;
    while (root && root->parent_) root = root->parent_;
    return dynamic_cast<Scene*>(root);
}

bool Node::isDescendantOf(const Node* ancestor) const {
    return parent_ && (parent_ == ancestor || parent_->isDescendantOf(ancestor));
}

Node* Node::getChildByTag(int tag) const {
    const auto found = std::ranges::find_if(children_, [tag](const Node* child) { return child->tag_ == tag; });
    return found == children_.end() ? nullptr : found->get();
}

Transform Node::getNodeToParentTransform() const {
    Transform transform = Transform::of(position_, rotation_, {scale_, scale_});
    // Moves the origin so that the anchor lands on the position: a 100 by 40 node anchored at its
    // centre, unturned and at scale 1, starts at the position plus (-50, -20).
    transform.origin = transform.apply(size_.at(anchor_) * -1);
    return transform;
}

Transform Node::getNodeToWorldTransform() const {
    return parent_ ? parent_->getNodeToWorldTransform() * getNodeToParentTransform() : getNodeToParentTransform();
}

Vec2 Node::convertToWorldSpace(Vec2 local) const {
    return getNodeToWorldTransform().apply(local);
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
    return getNodeToWorldTransform().inverse().apply(world);
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect{{}, size_});
}

Rect Node::getWorldBounds() const {
    return getNodeToWorldTransform().apply(Rect{{}, size_});
}

bool Node::containsWorldPoint(Vec2 world) const {
    return Rect{{}, size_}.contains(convertToNodeSpace(world));
}

bool Node::isShown() const {
    return running_ && visible_ && (!parent_ || parent_->isShown());
}

void Node::runAction(ActionPtr action, int tag) {
    actions_.run(*this, std::move(action), tag);
}

void Node::stopActionsOfTree() {
    stopAllActions();
    for (Node* child : children_) child->stopActionsOfTree();
}

void Node::setTouchListener(TouchListener listener) {
    touchListener_ = std::make_shared<const TouchListener>(std::move(listener));
}

// A child's hook may add or remove its siblings, so both hooks walk a copy and look again at each child.

void Node::onEnter() {
    // Set before the walk, so that a child added by a hook enters at once through addChild and is
    // then skipped below.
    running_ = true;
    for (Node* child : childrenOfType()) {
        if (running_ && child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onExit() {
    running_ = false;
    for (Node* child : childrenOfType()) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
}

void Node::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!visible_) return;
    const Transform toWorld = parentToWorld * getNodeToParentTransform();
    if (clipsChildren_) renderer.pushClip(toWorld.apply(Rect{{}, size_}));
    inDrawOrder([&] { draw(renderer, toWorld); }, [&](Node& child) { child.visit(renderer, toWorld); });
    if (clipsChildren_) renderer.popClip();
}

void Node::collectAnimated(std::vector<Node*>& animated) {
    if (updating_ || hasActions()) animated.push_back(this);
    for (Node* child : children_) child->collectAnimated(animated);
}

void Node::advance(float seconds) {
    if (running_) actions_.advance(seconds);
    // Asked again, since an action may have taken the node out of the scene.
    if (running_ && updating_) update(seconds);
}

}  // namespace engine
