#include "uikit/NodeAvailable.h"

#include "engine/base/Immortal.h"

NodeAvailable* NodeAvailable::getInstance() {
    static engine::Immortal<NodeAvailable> instance;
    return instance.get();
}

void NodeAvailable::enter(const Node* node) {
    serials_[node] = node->getSerial();
}

void NodeAvailable::exit(const Node* node) {
    serials_.erase(node);
}

bool NodeAvailable::isAvilable(const Node* node) const {
    return serials_.contains(node);
}

bool NodeAvailable::isAvilable(const Node* node, std::uint64_t serial) const {
    const auto found = serials_.find(node);
    return found != serials_.end() && found->second == serial;
}
