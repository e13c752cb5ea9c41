#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/skeleton/ArmatureDisplay.h"

namespace engine {

/// Holds loaded armatures and builds displays of them. A display may outlive its factory.
class SkeletonFactory {
public:
    struct Files {
        std::string_view skeleton;
        std::string_view atlas;
    };

    SkeletonFactory() = default;
    /// Loads each pair in turn.
    explicit SkeletonFactory(std::initializer_list<Files> pairs);

    /// Adds the armatures of a skeleton file; of two with one name, the first loaded stays. A missing or damaged
    /// file adds nothing and is logged.
    bool load(std::string_view skeletonFile, std::string_view atlasFile);

    /// A display in the armature's rest pose. Null when no loaded file has that armature.
    ArmatureDisplay* buildDisplay(std::string_view armatureName) const;

private:
    std::map<std::string, std::shared_ptr<const skeleton::Armature>, std::less<>> armatures_;
    bool hasLoggedFailure_ = false;
};

}  // namespace engine
