#pragma once

#include <utility>

namespace engine {

/// Holds a process-wide object that is never destroyed, so that neither another thread nor another static's
/// destructor can meet it dead while the process exits. Use it as a function-local static.
template <class T>
class Immortal {
public:
    template <class... Arguments>
    explicit Immortal(Arguments&&... arguments) : object_(new T(std::forward<Arguments>(arguments)...)) {}

    T* get() const { return object_; }
    T& operator*() const { return *object_; }
    T* operator->() const { return object_; }

private:
    T* object_;
};

}  // namespace engine
