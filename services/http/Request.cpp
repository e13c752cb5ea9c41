/*
 * Reads typed values out of a request and turns each mismatch into a Refusal with a reason for the
 * client. The constructor parses the body once; the readers then fetch a member through member or
 * list, which settle presence and shape, and convert it with asText or asInteger, which settle
 * type and range. Handlers can therefore use the results unchecked.
 */
#include "http/Request.h"

#include <charconv>

namespace services {
namespace {

[[noreturn]] void refuse(std::string_view name, const std::string& expected) {
    throw Refusal(Status::BadRequest, std::string(name) + " must be " + expected);
}

[[noreturn]] void refuseNumber(std::string_view name, Range range) {
    refuse(name, "an integer from " + std::to_string(range.min) + " to " + std::to_string(range.max));
}

int asInteger(const char* name, const Json& value, Range range) {
    // Numbers written with a fraction are refused, even 3.0.
    if (!value.is_number_integer()) refuseNumber(name, range);
    // A double holds every value of the range exactly, and no larger one wraps into it.
    const auto number = value.get<double>();
    // For example, 4294967301 is compared as it is and refused, where a conversion straight to int
    // could have turned it into 5.
    if (number < range.min || number > range.max) refuseNumber(name, range);
    return static_cast<int>(number);
}

const std::string& asText(const char* name, const Json& value) {
    if (!value.is_string()) refuse(name, "text");
    return value.get_ref<const std::string&>();
}

}  // namespace

int parseInteger(std::string_view name, std::string_view digits, Range range) {
    int value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // The whole text must be digits with an optional minus: "12a" stops before its end, while an
    // empty text or an overflow sets the error.
    if (error != std::errc{} || stop != end || value < range.min || value > range.max) refuseNumber(name, range);
    return value;
}

Request::Request(std::string pathArgument, Query query, const std::optional<std::string_view>& body)
    : pathArgument_(std::move(pathArgument)), query_(std::move(query)) {
    // Without a body, body_ stays null. It contains no key, so every required member is refused as
    // not given.
    if (!body) return;
    // Exceptions are off, so malformed JSON gives a discarded value, which fails the object check
    // below.
    body_ = Json::parse(*body, nullptr, false);
    if (!body_.is_object()) refuse("the body", "a JSON object");
}

const std::string& Request::queryText(const std::string& key) const {
    const auto entry = query_.find(key);
    if (entry == query_.end()) refuse(key, "given");
    return entry->second;
}

int Request::queryInteger(const std::string& key, Range range) const {
    return parseInteger(key, queryText(key), range);
}

bool Request::has(const char* key) const {
    // The order matters: indexing a const document requires that the key exists.
    return body_.contains(key) && !body_[key].is_null();
}

const std::string& Request::text(const char* key) const {
    return asText(key, member(key));
}

int Request::integer(const char* key, Range range) const {
    return asInteger(key, member(key), range);
}

std::vector<std::string_view> Request::texts(const char* key, size_t maxCount) const {
    std::vector<std::string_view> values;
    // The views point into body_, whose strings are not copied.
    for (const Json& value : list(key, maxCount)) values.push_back(asText(key, value));
    return values;
}

std::vector<int> Request::integers(const char* key, size_t maxCount, Range range) const {
    std::vector<int> values;
    for (const Json& value : list(key, maxCount)) values.push_back(asInteger(key, value, range));
    return values;
}

std::string Request::commonText(const char* key) const {
    // Both {"commonParm": {"uid": "a"}} and {"uid": "a"} give "a" for uid. A null commonParm
    // counts as absent.
    const Json& common = has("commonParm") ? member("commonParm") : body_;
    if (!common.is_object()) refuse("commonParm", "an object");
    // Unlike in has, a null here is not absent: it is no text and is refused.
    return common.contains(key) ? asText(key, common[key]) : "";
}

Json Request::ownBody() const {
    // Without commonParm the whole body is common parameters, so nothing of its own remains.
    if (!has("commonParm")) return Json::object();
    Json own = body_;
    own.erase("commonParm");
    return own;
}

const Json& Request::member(const char* key) const {
    if (!has(key)) refuse(key, "given");
    return body_[key];
}

const Json& Request::list(const char* key, size_t maxCount) const {
    const Json& value = member(key);
    // The count is checked before the callers build their vectors, so it bounds their size.
    if (!value.is_array() || value.size() > maxCount) refuse(key, "a list of at most " + std::to_string(maxCount));
    return value;
}

}  // namespace services
