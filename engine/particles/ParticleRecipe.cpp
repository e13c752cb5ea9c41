#include "engine/particles/ParticleRecipe.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <map>
#include <string>
#include <variant>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

constexpr int kMaxCount = 1000;
constexpr float kMaxNumber = 1e5f;
constexpr float kShortestLife = 0.01f;

// Each reader tells whether the element held a sound value of its type.

template <class Number>
requires std::is_arithmetic_v<Number>
bool read(pugi::xml_node element, Number& number) {
    const std::string_view text = element.child_value();
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc{} && end == text.end() && std::abs(static_cast<float>(number)) <= kMaxNumber;
}

bool read(pugi::xml_node element, bool& flag) {
    const std::string_view tag = element.name();
    flag = tag == "true";
    return flag || tag == "false";
}

bool read(pugi::xml_node element, ParticleRecipe::Range& range) {
    const bool isArray = std::string_view(element.name()) == "array";
    return read(isArray ? element.first_child() : element, range.least) &&
           read(isArray ? element.last_child() : element, range.greatest) && range.least <= range.greatest;
}

bool read(pugi::xml_node element, Color& color) {
    const auto parsed = parseColor(element.child_value());
    color = parsed.value_or(color);
    return parsed.has_value();
}

bool read(pugi::xml_node element, Blend& blend) {
    const std::string_view name = element.child_value();
    blend = name == "add" ? Blend::Additive : Blend::Normal;
    return name == "add" || name == "normal";
}

bool read(pugi::xml_node element, std::string& text) {
    text = element.child_value();
    return true;
}

/// Returns what is wrong with the file; nothing when all is well.
std::optional<std::string> readFile(std::string_view file, ParticleRecipe& recipe, std::string& textureFile) {
    using Member = std::variant<int*, float*, bool*, ParticleRecipe::Range*, Color*, Blend*, std::string*>;
    const std::map<std::string_view, Member> members{
        {"texture", &textureFile},
        {"blend", &recipe.blend},
        {"count", &recipe.count},
        {"prewarm", &recipe.prewarm},
        {"life", &recipe.life},
        {"x", &recipe.x},
        {"y", &recipe.y},
        {"speedX", &recipe.speedX},
        {"speedY", &recipe.speedY},
        {"gravity", &recipe.gravity},
        {"sway", &recipe.sway},
        {"size", &recipe.size},
        {"endScale", &recipe.endScale},
        {"spin", &recipe.spin},
        {"flip", &recipe.flip},
        {"color", &recipe.color},
        {"otherColor", &recipe.otherColor},
        {"fade", &recipe.fade},
    };

    const auto text = FileUtils::getInstance()->read(file);
    if (!text) return "it is missing or unreadable";
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(text->data(), text->size()); !parsed) return parsed.description();

    for (const pugi::xml_node key : document.child("plist").child("dict").children("key")) {
        const std::string name = key.child_value();
        const auto member = members.find(name);
        if (member == members.end()) return "the key \"" + name + "\" means nothing";
        const auto readValue = [&](auto* value) { return read(key.next_sibling(), *value); };
        if (!std::visit(readValue, member->second)) return "the key \"" + name + "\" has a wrong value";
    }
    if (textureFile.empty()) return "it names no texture";
    if (recipe.count < 1 || recipe.count > kMaxCount) return "it has too few or too many particles";
    if (recipe.life.least < kShortestLife) return "its particles have no time to live";
    return std::nullopt;
}

}  // namespace

std::optional<ParticleRecipe> ParticleRecipe::load(std::string_view file) {
    ParticleRecipe recipe;
    std::string textureFile;
    if (const auto fault = readFile(file, recipe, textureFile)) {
        logError("Cannot load " + std::string(file) + ": " + *fault);
        return std::nullopt;
    }
    recipe.texture = TextureCache::getInstance()->load(textureFile);
    if (!recipe.texture) return std::nullopt;
    return recipe;
}

}  // namespace engine
