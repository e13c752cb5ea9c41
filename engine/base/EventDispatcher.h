#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Delivers named events to its own listeners, in the order in which they were added.
/// Listeners may come and go during a dispatch; one added then first hears the next event.
class EventDispatcher {
public:
    /// Keeps a listener listening. Letting go of it removes the listener.
    using Listener = std::shared_ptr<const void>;

    [[nodiscard]] Listener addCustomListener(std::string eventName, std::function<void()> callback);
    void removeCustomListeners(std::string_view eventName);
    void dispatchCustomEvent(std::string_view eventName);

private:
    struct Entry {
        std::string eventName;
        std::function<void()> callback;
        bool removed = false;
    };

    std::vector<std::weak_ptr<Entry>> entries_;
};

}  // namespace engine
