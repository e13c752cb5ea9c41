#pragma once

#include <cstdint>
#include <thread>
#include <unordered_map>

#include "engine/base/Scheduler.h"
#include "uikit/Engine.h"

/// The registry of the nodes that are in the running scene. It never follows a pointer that it is asked about, so
/// the node may have been freed. Engine thread only.
class NodeAvailable {
public:
    static NodeAvailable* getInstance();

    void enter(const Node* node);
    void exit(const Node* node);
    bool isAvilable(const Node* node) const;
    /// Also tells the node from a later one at the same address.
    bool isAvilable(const Node* node, std::uint64_t serial) const;

private:
    std::unordered_map<const Node*, std::uint64_t> serials_;
};

/// Derive from `Live<Base>` in place of `Base` to be registered while in the running scene.
template <class Base>
class Live : public Base {
public:
    void onEnter() override {
        Base::onEnter();
        NodeAvailable::getInstance()->enter(this);
    }

    void onExit() override {
        Base::onExit();
        NodeAvailable::getInstance()->exit(this);
    }
};

/// Wraps a callback so that any thread may call it: from another thread its work is moved to the engine's.
/// Make it on the engine thread, and let it hold plain pointers and values only, since any thread may destroy it.
template <class Callback>
auto onEngineThread(Callback callback) {
    return [callback = std::move(callback), engineThread = std::this_thread::get_id()](const auto&... arguments) {
        if (std::this_thread::get_id() == engineThread) {
            callback(arguments...);
        } else {
            engine::Scheduler::getInstance()->performOnEngineThread(
                [callback, arguments...] { callback(arguments...); });
        }
    };
}

/// The guard for late callbacks: like `onEngineThread`, and it does nothing unless this very node, which must be a
/// `Live` one, is in the running scene by then.
template <class Base, class Callback>
auto whileLive(const Live<Base>* node, Callback callback) {
    const Node* address = node;
    return onEngineThread(
        [address, serial = node->getSerial(), callback = std::move(callback)](const auto&... arguments) {
            if (NodeAvailable::getInstance()->isAvilable(address, serial)) callback(arguments...);
        });
}
