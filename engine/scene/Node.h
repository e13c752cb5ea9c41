#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/action/ActionRunner.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Renderer;
class Scene;
struct TouchListener;

/// A place in the scene tree. A parent owns its children; a removed child stays valid until the frame ends.
///
/// A node's own space has its origin at the bottom left of its content, y up. Its anchor, given as fractions of
/// its size, sits at its position in the parent's space; it scales and turns (clockwise) about that point.
class Node : public Ref {
public:
    Node();
    ~Node() override;

    static Node* create();
    virtual bool init() { return true; }

    /// Unlike the address, it is never given to another node.
    std::uint64_t getSerial() const { return serial_; }
    /// How many nodes exist in the process.
    static std::size_t getLiveCount();

    // The tree. Null children are ignored.

    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    /// Also ends the actions of the node and of its descendants.
    void removeFromParent();
    void removeAllChildren();

    Node* getParent() const { return parent_; }
    Scene* getScene() const;
    bool isDescendantOf(const Node* ancestor) const;
    /// In the order added. Do not add or remove while walking this list; `childrenOfType` makes a copy.
    const std::vector<RefPtr<Node>>& getChildren() const { return children_; }
    Node* getChildByTag(int tag) const;

    template <class T = Node>
    std::vector<T*> childrenOfType() const {
        std::vector<T*> found;
        for (Node* child : children_) {
            if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
        }
        return found;
    }

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int getLocalZOrder() const { return zOrder_; }
    void setLocalZOrder(int zOrder);

    // Geometry.

    Vec2 getPosition() const { return position_; }
    virtual void setPosition(Vec2 position) { position_ = position; }
    Size getContentSize() const { return size_; }
    virtual void setContentSize(Size size) { size_ = size; }
    Vec2 getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
    float getScale() const { return scale_; }
    void setScale(float scale) { scale_ = scale; }
    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    float x() const { return position_.x; }
    float y() const { return position_.y; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    /// The middle of the content, in the node's own space: where a centred child goes.
    Vec2 middle() const { return size_.center(); }

    Transform getNodeToParentTransform() const;
    Transform getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    /// In the parent's space.
    Rect getBoundingBox() const;
    Rect getWorldBounds() const;
    bool containsWorldPoint(Vec2 world) const;

    // Looks.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// In the running scene, and neither it nor an ancestor is hidden.
    bool isShown() const;
    std::uint8_t getOpacity() const { return opacity_; }
    /// Children do not inherit it.
    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    bool clipsChildren() const { return clipsChildren_; }
    /// Children are then drawn and touched only inside the node's own rectangle.
    void setClipsChildren(bool clips) { clipsChildren_ = clips; }

    // Time and input. Actions play only while the node is in the running scene, hidden or not.

    void runAction(ActionPtr action, int tag = ActionRunner::kNoTag);
    void stopActionsByTag(int tag) { actions_.stopTagged(tag); }
    void stopAllActions() { actions_.stopAll(); }
    bool hasActions() const { return !actions_.isIdle(); }

    void setTouchListener(TouchListener listener);
    const std::shared_ptr<const TouchListener>& getTouchListener() const { return touchListener_; }

    // Driven by the director. An override calls the base first.

    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();
    /// Queues the node and its children.
    virtual void visit(Renderer& renderer, const Transform& parentToWorld);
    /// Lists the nodes of this tree that have something to `advance`.
    void collectAnimated(std::vector<Node*>& animated);
    void advance(float seconds);

    /// Calls `self()` and `each(child)` bottom first: by z, then in the order added, the node itself below z 0.
    template <class Self, class Each>
    void inDrawOrder(Self self, Each each) const {
        auto child = drawOrder_.begin();
        for (; child != drawOrder_.end() && (*child)->zOrder_ < 0; ++child) each(**child);
        self();
        for (; child != drawOrder_.end(); ++child) each(**child);
    }

protected:
    /// Queues the node's own look. It must not change the tree.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toWorld*/) {}
    /// Called every frame in the running scene, after `setUpdating(true)`.
    virtual void update(float /*seconds*/) {}
    void setUpdating(bool updating) { updating_ = updating; }

private:
    void insertInDrawOrder(Node* child);
    void stopActionsOfTree();

    std::uint64_t serial_;
    Node* parent_ = nullptr;
    std::vector<RefPtr<Node>> children_;
    std::vector<Node*> drawOrder_;
    std::uint64_t arrival_ = 0;
    int zOrder_ = 0;
    int tag_ = -1;

    Vec2 position_;
    Size size_;
    Vec2 anchor_;
    float scale_ = 1;
    float rotation_ = 0;

    std::uint8_t opacity_ = 255;
    bool visible_ = true;
    bool clipsChildren_ = false;
    bool running_ = false;
    bool updating_ = false;

    ActionRunner actions_;
    std::shared_ptr<const TouchListener> touchListener_;
};

}  // namespace engine
