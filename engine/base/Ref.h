#pragma once

#include <memory>
#include <utility>

namespace engine {

/// Base of the reference-counted objects. Engine thread only.
///
/// A fresh object lives until the frame ends; to live longer it must be held by a RefPtr, as a parent holds its
/// children. Plain pointers own nothing.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    void retain() { ++references_; }
    void release();
    /// Keeps the object alive until the end of this frame, whoever lets go of it meanwhile.
    void keepForThisFrame();

    /// Ends every `keepForThisFrame`. The director calls it between frames.
    static void releaseFrame();

private:
    int references_ = 0;
};

/// An owning pointer to a Ref.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~RefPtr() {
        if (object_) object_->release();
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
};

/// Runs `init(arguments...)` on a newly built object and hands it to the frame. Null when `init` fails.
template <class T, class... Arguments>
T* adopt(std::unique_ptr<T> built, Arguments&&... arguments) {
    T* object = built.release();
    object->keepForThisFrame();
    return object->init(std::forward<Arguments>(arguments)...) ? object : nullptr;
}

/// The factory behind every `create`: the arguments go to `init`.
template <class T, class... Arguments>
T* make(Arguments&&... arguments) {
    return adopt(std::make_unique<T>(), std::forward<Arguments>(arguments)...);
}

/// The same for a class whose constructor takes the arguments and whose `init` takes none.
template <class T, class... Arguments>
T* construct(Arguments&&... arguments) {
    return adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...));
}

}  // namespace engine
