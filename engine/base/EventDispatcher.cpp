/*
 * Holds its listeners weakly: the caller's handle owns the entry, and an entry whose handle is
 * gone is skipped, then swept out at the next addition.
 */
#include "engine/base/EventDispatcher.h"

namespace engine {

EventDispatcher::Listener EventDispatcher::addCustomListener(std::string eventName, std::function<void()> callback) {
    std::erase_if(entries_, [](const auto& entry) { return entry.expired(); });
    auto entry = std::make_shared<Entry>(Entry{std::move(eventName), std::move(callback)});
    entries_.push_back(entry);
    return entry;
}

void EventDispatcher::removeCustomListeners(std::string_view eventName) {
    for (const auto& weak : entries_) {
        // Marked, not erased, so that a dispatch already running over its own copy skips it too.
        if (const auto entry = weak.lock()) entry->removed |= entry->eventName == eventName;
    }
}

void EventDispatcher::dispatchCustomEvent(std::string_view eventName) {
    // The copy lets a callback add listeners without upsetting this loop, and the lock keeps an
    // entry alive through its own callback.
    for (const auto& weak : std::vector(entries_)) {
        const auto entry = weak.lock();
        if (entry && !entry->removed && entry->eventName == eventName) entry->callback();
    }
}

}  // namespace engine
