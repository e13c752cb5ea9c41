/*
 * Loads armatures by name and builds displays that share them.
 */
#include "engine/skeleton/SkeletonFactory.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonReader.h"

namespace engine {

SkeletonFactory::SkeletonFactory(std::initializer_list<Files> pairs) {
    for (const Files& files : pairs) load(files.skeleton, files.atlas);
}

bool SkeletonFactory::load(std::string_view skeletonFile, std::string_view atlasFile) {
    // Tracks which of the two files is being read, so that a fault is logged against the right
    // one.
    std::string_view reading = atlasFile;
    try {
        const skeleton::Atlas atlas = skeleton::readAtlas(atlasFile);
        reading = skeletonFile;
        // The merge happens only after the whole file has been read, so a fault halfway through
        // adds nothing.
        armatures_.merge(skeleton::readSkeleton(skeletonFile, atlas));
        return true;
    } catch (const std::exception& fault) {
        logError("Cannot load " + std::string(reading) + ": " + fault.what());
        hasLoggedFailure_ = true;
        return false;
    }
}

ArmatureDisplay* SkeletonFactory::buildDisplay(std::string_view armatureName) const {
    const auto found = armatures_.find(armatureName);
    if (found != armatures_.end()) return construct<ArmatureDisplay>(found->first, found->second);
    // After a failed load the name is not reported, as the message already logged may explain its
    // absence.
    if (!hasLoggedFailure_) logError("No armature is named " + std::string(armatureName));
    return nullptr;
}

}  // namespace engine
