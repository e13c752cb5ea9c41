/*
 * Turns text into a JSON document and back, and reads documents without throwing. Text passes the
 * syntax and depth checks first; a JsonReader then walks the result by pointer, copying only the
 * scalars it hands out. Absent and null values both become a reader with a null pointer, which
 * each accessor tests before it touches the document. The narrower number reads go through
 * asDouble() and a range check.
 */
#include "data/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

using nlohmann::json;

namespace {

/// Copying and dumping a document recurse, so a deep one could exhaust the stack.
constexpr int kMaxDepth = 64;

// Each array or object uses up one level, even an empty one: with a depth of 64, 64 nested arrays
// pass and 65 fail.
bool isWithinDepth(const json& value, int depth) {
    if (!value.is_structured()) return true;
    return depth > 0 &&
           std::all_of(value.begin(), value.end(), [&](const json& entry) { return isWithinDepth(entry, depth - 1); });
}

template <class Number>
std::optional<Number> narrowed(std::optional<double> value) {
    using Limits = std::numeric_limits<Number>;
    // The range is checked before the cast, because casting a double that the target cannot hold
    // is undefined. As an int, 2.9 gives 2 and 3000000000 gives nothing.
    if (!value || *value < Limits::lowest() || *value > Limits::max()) return std::nullopt;
    return static_cast<Number>(*value);
}

}  // namespace

std::optional<json> parseJson(std::string_view text) {
    json document = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded() || !isWithinDepth(document, kMaxDepth)) return std::nullopt;
    return std::make_optional(std::move(document));
}

std::string dumpJson(const json& document) {
    // The library's default error handler would throw on invalid UTF-8.
    return document.dump(/*indent=*/-1, ' ', /*ensure_ascii=*/false, json::error_handler_t::replace);
}

JsonReader::JsonReader(const json& value) : value_(value.is_null() ? nullptr : &value) {}

JsonReader JsonReader::operator[](std::string_view key) const {
    // An empty reader comes back instead of an error, so lookups can be chained through members
    // that may be absent.
    if (!isObject()) return {};
    const auto member = value_->find(key);
    return member == value_->end() ? JsonReader() : JsonReader(*member);
}

bool JsonReader::isArray() const {
    return value_ && value_->is_array();
}

bool JsonReader::isObject() const {
    return value_ && value_->is_object();
}

std::vector<JsonReader> JsonReader::elements() const {
    return isArray() ? entries() : std::vector<JsonReader>();
}

std::vector<std::pair<std::string, JsonReader>> JsonReader::members() const {
    if (!isObject()) return {};
    std::vector<std::pair<std::string, JsonReader>> members;
    // Iterating the underlying map gives names along with values, and references to the stored
    // values, whose addresses the readers keep.
    for (const auto& [name, value] : value_->get_ref<const json::object_t&>()) members.emplace_back(name, value);
    return members;
}

std::vector<JsonReader> JsonReader::entries() const {
    if (!isArray() && !isObject()) return {};
    std::vector<JsonReader> entries;
    for (const json& entry : *value_) entries.emplace_back(entry);
    return entries;
}

std::optional<int> JsonReader::asInt() const {
    // The library does not count a boolean as a number, so asDouble() would give nothing for it.
    if (const auto flag = asBool()) return *flag ? 1 : 0;
    return narrowed<int>(asDouble());
}

std::optional<std::uint64_t> JsonReader::asUnsigned() const {
    // The parser marks only non-negative integers as unsigned, so -1 and 3.0 both read as nothing.
    if (!value_ || !value_->is_number_unsigned()) return std::nullopt;
    return value_->get<std::uint64_t>();
}

std::optional<float> JsonReader::asFloat() const {
    return narrowed<float>(asDouble());
}

std::optional<double> JsonReader::asDouble() const {
    if (!value_ || !value_->is_number()) return std::nullopt;
    return value_->get<double>();
}

std::optional<bool> JsonReader::asBool() const {
    if (!value_ || !value_->is_boolean()) return std::nullopt;
    return value_->get<bool>();
}

std::optional<std::string> JsonReader::asString() const {
    if (!value_ || !value_->is_string()) return std::nullopt;
    return value_->get<std::string>();
}
