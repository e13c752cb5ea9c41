#include "engine/base/Ref.h"

#include <vector>

#include "engine/base/Immortal.h"

namespace engine {
namespace {

std::vector<Ref*>& keptThisFrame() {
    static Immortal<std::vector<Ref*>> kept;
    return *kept;
}

}  // namespace

void Ref::release() {
    if (--references_ == 0) delete this;
}

void Ref::keepForThisFrame() {
    retain();
    keptThisFrame().push_back(this);
}

void Ref::releaseFrame() {
    // A destructor may add to the list, so no iterator would survive.
    auto& kept = keptThisFrame();
    while (!kept.empty()) {
        Ref* object = kept.back();
        kept.pop_back();
        object->release();
    }
}

}  // namespace engine
