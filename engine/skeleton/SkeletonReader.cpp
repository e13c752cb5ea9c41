/*
 * Turns JSON files into atlases and armatures, and throws at the first thing it cannot accept. The
 * atlas comes first: its regions are cut from the sheet into textures of their own, and slots then
 * find their region by name. Within an armature, bones are read before animations, because motions
 * find their bone through the index built on the way. Tables of named entries pass through
 * entriesOf, which resolves "like", before their entries are read. The complaints do not say which
 * file is at fault, so the caller has to add that.
 */
#include "engine/skeleton/SkeletonReader.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>

#include "engine/io/FileUtils.h"

namespace engine::skeleton {
namespace {

// Bones are drawn in the order written.
using Json = nlohmann::ordered_json;

constexpr int kMaxDepth = 16;
// Bounds the numbers read from a file, which also keeps the casts to int in range.
constexpr float kMaxNumber = 1e5f;
constexpr int kMaxCopies = 64;

const std::map<std::string, Blend, std::less<>> kBlends{{"normal", Blend::Normal}, {"add", Blend::Additive}};
const std::map<std::string, Ease, std::less<>> kEases{
    {"linear", Ease::Linear},       {"in", Ease::In},     {"out", Ease::Out}, {"smooth", Ease::Smooth},
    {"overshoot", Ease::Overshoot}, {"jump", Ease::Jump},
};

// The complaint is built even when the condition holds, so the expression passed for it must be
// valid in both cases.
void require(bool condition, const std::string& complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

Json parseFile(std::string_view file) {
    const auto text = FileUtils::getInstance()->read(file);
    require(text.has_value(), "it is missing or unreadable");
    // Throws instead of returning false, since false would only drop the value and let the parse
    // go on.
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        require(depth <= kMaxDepth, "it is nested too deeply");
        return true;
    };
    return Json::parse(*text, limitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}

// The result refers into the table, which must outlive it. A JSON value passed as the name is
// converted, and throws if it is no string.
template <class Table>
const auto& lookUp(const Table& table, const std::string& name, const std::string& kind) {
    const auto found = table.find(name);
    require(found != table.end(), "there is no " + kind + " \"" + name + '"');
    return found->second;
}

/// A misspelt member would otherwise pass for an absent one.
void allowOnly(const Json& object, std::initializer_list<std::string_view> members) {
    // get_ref throws when the value is not an object, so callers need not check that first.
    for (const auto& [name, value] : object.get_ref<const Json::object_t&>()) {
        require(std::ranges::find(members, name) != members.end(), "\"" + name + "\" means nothing here");
    }
}

/// The entries of a table, with each that is "like" an earlier one filled in from it.
Json::object_t entriesOf(const Json& table) {
    // Filled in the order written, so "like" reaches only entries further up. Those are already
    // complete, so chains work: if c is like b and b is like a, c has the members of a too.
    Json::object_t entries;
    for (const auto& [name, written] : table.get_ref<const Json::object_t&>()) {
        Json entry = written;
        if (written.contains("like")) {
            entry = lookUp(entries, written.at("like"), "earlier entry");
            // The entry's own members win: rotation 5 laid over rotation 1 and scale 2 gives
            // rotation 5 and scale 2. Arrays are replaced whole, and a null removes the inherited
            // member.
            entry.merge_patch(written);
            // Must go, because allowOnly would refuse it later.
            entry.erase("like");
        }
        entries.emplace(name, std::move(entry));
    }
    return entries;
}

void read(const Json& json, float& number) {
    // Checked as a double, before narrowing to float; get also throws for anything that is not a
    // number.
    require(std::abs(json.get<double>()) <= kMaxNumber, json.dump() + " is too large");
    json.get_to(number);
}

void read(const Json& json, int& whole) {
    // Goes through the float reader for its range check. A fraction is cut off, so 2.9 becomes 2.
    float number = 0;
    read(json, number);
    whole = static_cast<int>(number);
}

void read(const Json& json, Vec2& pair) {
    // One number serves for both halves: 2 gives (2, 2), while [1, 2] gives (1, 2). A shorter
    // array throws.
    read(json.is_number() ? json : json.at(0), pair.x);
    read(json.is_number() ? json : json.at(1), pair.y);
}

void read(const Json& json, Color& color) {
    const auto parsed = parseColor(json.get<std::string>());
    require(parsed.has_value(), json.dump() + " is no colour");
    color = *parsed;
}

void read(const Json& json, Blend& blend) {
    blend = lookUp(kBlends, json, "blend");
}

void read(const Json& json, Ease& ease) {
    ease = lookUp(kEases, json, "ease");
}

// The value passed in is the default and also picks the reader by its type: 1.f reads a float, 1 a
// whole number.
template <class Value>
Value member(const Json& object, const char* name, Value value) {
    if (object.contains(name)) read(object.at(name), value);
    return value;
}

Slot readRegion(const Json& json, const Image& sheet, float pixelsPerUnit) {
    allowOnly(json, {"at", "size", "pivot"});
    const Vec2 corner = member(json, "at", Vec2{}), size = member(json, "size", Vec2{});
    const Vec2 pivot = member(json, "pivot", size * 0.5f);
    const auto pixels = [&](float units) {
        // Both factors may be as large as 1e5, and their product of 1e10 would not fit an int
        // without the clamp.
        return static_cast<int>(std::lround(std::clamp(units * pixelsPerUnit, -kMaxNumber, kMaxNumber)));
    };
    auto picture = sheet.cropped(pixels(corner.x), pixels(corner.y), {pixels(size.x), pixels(size.y)});
    require(picture.has_value(), "the region " + json.dump() + " is not inside the picture");
    // The pivot is measured down from the region's top, while a bone's space has y up. With size
    // (40, 20) and pivot (10, 5) the bounds start at (-10, -15), so the top edge lies 5 above the
    // bone's origin.
    return {std::make_shared<Texture>(std::move(*picture)), {{-pivot.x, pivot.y - size.y}, {size.x, size.y}}};
}

Slot readSlot(const Json& json, const Atlas& atlas) {
    // A copy, so that blend and copies change for this bone alone, while the texture stays shared.
    Slot slot = lookUp(atlas, json.at("image"), "region");
    slot.blend = member(json, "blend", slot.blend);
    slot.copies = member(json, "copies", slot.copies);
    require(slot.copies >= 1 && slot.copies <= kMaxCopies, "a slot has too few or too many copies");
    return slot;
}

using BoneIndices = std::map<std::string, std::size_t>;

Bone readBone(const Json& json, const BoneIndices& earlier, const Atlas& atlas) {
    allowOnly(json, {"parent", "position", "rotation", "scale", "color", "opacity", "image", "blend", "copies"});
    Bone bone;
    // Only bones already read can be found, which rules out cycles and lets drawing place parents
    // first.
    if (json.contains("parent")) bone.parent = lookUp(earlier, json.at("parent"), "earlier bone");
    if (json.contains("image")) bone.slot = readSlot(json, atlas);
    const Pose plain;
    bone.rest = {member(json, "position", plain.position), member(json, "rotation", plain.rotation),
                 member(json, "scale", plain.scale), member(json, "color", plain.color),
                 member(json, "opacity", plain.opacity)};
    return bone;
}

template <class Value>
Track<Value> readTrack(const Json& motion, const char* property, Ease usualEase) {
    Track<Value> track;
    // An absent property gives a track without keys.
    for (const Json& json : motion.value(property, Json::array())) {
        typename Track<Value>::Key key{.arrival = usualEase};
        read(json.at(0), key.time);
        read(json.at(1), key.value);
        if (json.size() > 2) read(json.at(2), key.arrival);
        // Times must rise, because Track::at finds its place with a binary search.
        require(track.keys.empty() || track.keys.back().time < key.time, "the key " + json.dump() + " is out of order");
        track.keys.push_back(key);
    }
    return track;
}

Motion readMotion(const Json& json, Ease ease) {
    allowOnly(json, {"position", "rotation", "scale", "color", "opacity"});
    return {readTrack<Vec2>(json, "position", ease), readTrack<float>(json, "rotation", ease),
            readTrack<Vec2>(json, "scale", ease), readTrack<Color>(json, "color", ease),
            readTrack<float>(json, "opacity", ease)};
}

Animation readAnimation(const Json& json, const BoneIndices& bones) {
    allowOnly(json, {"duration", "playCount", "ease", "bones"});
    // Starts with an empty motion for every bone, so those the animation does not mention keep
    // their rest pose.
    Animation animation{member(json, "duration", 0.f), member(json, "playCount", 1), std::vector<Motion>(bones.size())};
    // Playback takes the time modulo the duration, which has no result for 0.
    require(animation.duration > 0, "an animation has no duration");
    // 0 is allowed and plays forever; a negative count asks play for this stored one, so it cannot
    // be stored itself.
    require(animation.playCount >= 0, "an animation stores a negative play count");
    for (const auto& [bone, motion] : entriesOf(json.at("bones"))) {
        // The animation's ease applies to keys that name none.
        animation.motions[lookUp(bones, bone, "bone")] = readMotion(motion, member(json, "ease", Ease::Linear));
    }
    return animation;
}

Armature readArmature(const Json& json, const Atlas& atlas) {
    allowOnly(json, {"bones", "animations"});
    Armature armature;
    BoneIndices indices;
    for (const auto& [name, bone] : entriesOf(json.at("bones"))) {
        armature.bones.push_back(readBone(bone, indices, atlas));
        // The size is taken before the insertion, so the first bone gets 0, matching its place in
        // bones. Adding the name after readBone keeps a bone from being its own parent.
        indices.emplace(name, indices.size());
    }
    // The table is required, though it may be empty: at throws when it is absent.
    for (const auto& [name, animation] : entriesOf(json.at("animations"))) {
        armature.animations.emplace(name, readAnimation(animation, indices));
    }
    return armature;
}

}  // namespace

Atlas readAtlas(std::string_view file) {
    const Json json = parseFile(file);
    allowOnly(json, {"picture", "pixelsPerUnit", "regions"});
    const std::string pictureFile = json.at("picture");
    // Only the regions are kept, so the sheet stays out of the texture cache.
    const auto sheet = Image::load(FileUtils::getInstance()->fullPath(pictureFile));
    require(sheet.has_value(), "its picture " + pictureFile + " is missing or damaged");

    Atlas atlas;
    for (const auto& [name, region] : entriesOf(json.at("regions"))) {
        atlas.emplace(name, readRegion(region, *sheet, member(json, "pixelsPerUnit", 1.f)));
    }
    return atlas;
}

Armatures readSkeleton(std::string_view file, const Atlas& atlas) {
    Armatures armatures;
    // The whole file is one table of armatures, so "like" works between them too.
    for (const auto& [name, json] : entriesOf(parseFile(file))) {
        armatures.emplace(name, std::make_shared<Armature>(readArmature(json, atlas)));
    }
    return armatures;
}

}  // namespace engine::skeleton
