/*
 * Carries fields between memory and the Settings store in either direction. The plain overloads
 * hand their pair of Settings accessors to one shared helper. Maps take a longer way: they become
 * JSON text and go through the string overload, as a 64-bit integer goes through the double one.
 * Writing the store out is left to the caller, through flush(). A map text that fails to decode
 * sets foundDamage_, which nothing here resets.
 */
#include "data/FieldTransfer.h"

#include <nlohmann/json.hpp>

#include "data/Json.h"
#include "data/Numbers.h"
#include "engine/io/Settings.h"

using engine::Settings;
using nlohmann::json;

namespace {

void transfer(FieldTransfer::Direction direction, const std::string& name, auto& field, auto get, auto set) {
    Settings* settings = Settings::getInstance();
    const std::string key = "User." + name;
    if (direction == FieldTransfer::Load) {
        // The field's present value is passed as the default, so an absent key gives it back
        // unchanged.
        field = (settings->*get)(key, field);
    } else {
        (settings->*set)(key, field);
    }
}

json encode(const auto& value) {
    return value;
}

// Null keeps the id in the document, so an entry with an empty list still exists after loading.
json encode(const std::vector<int>& list) {
    return list.empty() ? json() : json(list);
}

bool decode(JsonReader stored, auto& value) {
    return stored.into(value);
}

bool decode(JsonReader stored, std::vector<int>& list) {
    return !stored.isPresent() || stored.into(list);
}

template <class Value>
std::string encodeMap(const std::map<int, Value>& map) {
    // Stays null when the map is empty, giving the text "null", which decodeMap() accepts. A map
    // of 7 to the list 1, 2 gives {"7":[1,2]}.
    json document;
    for (const auto& [id, value] : map) document[std::to_string(id)] = encode(value);
    return dumpJson(document);
}

template <class Value>
bool decodeMap(const std::string& text, std::map<int, Value>& map) {
    // An absent key arrives here as empty text and is no damage; the map keeps what it held.
    if (text.empty()) return true;
    const auto document = parseJson(text);
    if (!document || !(document->is_object() || document->is_null())) return false;
    for (const auto& [name, stored] : JsonReader(*document).members()) {
        const auto id = parseInt(name);
        // The entry is made before its value is read, and entries read before a failure stay in
        // the map.
        if (!id || !decode(stored, map[*id])) return false;
    }
    return true;
}

}  // namespace

void FieldTransfer::operator()(const std::string& name, bool& field) {
    transfer(direction_, name, field, &Settings::getBool, &Settings::setBool);
}

void FieldTransfer::operator()(const std::string& name, int& field) {
    transfer(direction_, name, field, &Settings::getInteger, &Settings::setInteger);
}

void FieldTransfer::operator()(const std::string& name, double& field) {
    transfer(direction_, name, field, &Settings::getDouble, &Settings::setDouble);
}

void FieldTransfer::operator()(const std::string& name, std::string& field) {
    transfer(direction_, name, field, &Settings::getString, &Settings::setString);
}

void FieldTransfer::operator()(const std::string& name, std::vector<std::uint8_t>& field) {
    transfer(direction_, name, field, &Settings::getData, &Settings::setData);
}

void FieldTransfer::operator()(const std::string& name, std::int64_t& field) {
    auto stored = static_cast<double>(field);
    (*this)(name, stored);
    // Only a load writes back: a double holds whole numbers exactly only up to 2^53, so a save
    // must not touch the field.
    if (direction_ == Load) field = truncated<std::int64_t>(stored);
}

template <class Value>
void FieldTransfer::transferMap(const std::string& name, std::map<int, Value>& field) {
    std::string text = direction_ == Save ? encodeMap(field) : "";
    (*this)(name, text);
    if (direction_ == Load && !decodeMap(text, field)) foundDamage_ = true;
}

void FieldTransfer::operator()(const std::string& name, std::map<int, std::string>& field) {
    transferMap(name, field);
}

void FieldTransfer::operator()(const std::string& name, std::map<int, std::vector<int>>& field) {
    transferMap(name, field);
}

void FieldTransfer::operator()(const std::string& name, std::map<int, Level::Reward>& field) {
    transferMap(name, field);
}

void FieldTransfer::flush() {
    Settings::getInstance()->flush();
}
