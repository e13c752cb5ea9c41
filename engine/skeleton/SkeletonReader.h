#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/skeleton/Armature.h"

/// Reads the two files that README.md describes. Both readers throw a std::exception that says what is wrong.
namespace engine::skeleton {

/// Each region as a slot with the default look.
using Atlas = std::map<std::string, Slot, std::less<>>;
using Armatures = std::map<std::string, std::shared_ptr<const Armature>, std::less<>>;

Atlas readAtlas(std::string_view file);
Armatures readSkeleton(std::string_view file, const Atlas& atlas);

}  // namespace engine::skeleton
