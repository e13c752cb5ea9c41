#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// Nothing for text that is not JSON, or is nested too deeply to walk safely.
std::optional<nlohmann::json> parseJson(std::string_view text);

/// Compact, with members in key order. Bytes that are not UTF-8 become replacement characters.
std::string dumpJson(const nlohmann::json& document);

/// Reads a document that comes from outside. What is absent, null, of another type or out of range reads as nothing,
/// and no read throws. It points into the document, which must outlive it.
class JsonReader {
public:
    JsonReader(const nlohmann::json& value);

    JsonReader operator[](std::string_view key) const;

    bool isPresent() const { return value_ != nullptr; }
    bool isArray() const;
    bool isObject() const;

    /// An array's elements.
    std::vector<JsonReader> elements() const;
    /// An object's members, in key order.
    std::vector<std::pair<std::string, JsonReader>> members() const;
    /// An array's elements or an object's values.
    std::vector<JsonReader> entries() const;

    /// Any number, cut toward zero; true and false are 1 and 0.
    std::optional<int> asInt() const;
    /// Only a non-negative number written without a fraction.
    std::optional<std::uint64_t> asUnsigned() const;
    std::optional<float> asFloat() const;
    std::optional<double> asDouble() const;
    std::optional<bool> asBool() const;
    std::optional<std::string> asString() const;

    // Each overwrites the field when the value reads as its type, and tells whether it did.
    bool into(int& field) const { return assign(asInt(), field); }
    bool into(float& field) const { return assign(asFloat(), field); }
    bool into(std::string& field) const { return assign(asString(), field); }

    template <class Enum>
    requires std::is_enum_v<Enum>
    bool into(Enum& field) const {
        const auto number = asInt();
        if (number) field = Enum{*number};
        return number.has_value();
    }

    /// The whole array or nothing.
    template <class T>
    bool into(std::vector<T>& field) const {
        std::vector<T> list;
        for (JsonReader element : elements()) {
            if (!element.into(list.emplace_back())) return false;
        }
        if (isArray()) field = std::move(list);
        return isArray();
    }

    /// into(), for a member.
    bool read(std::string_view key, auto& field) const { return (*this)[key].into(field); }

private:
    JsonReader() = default;

    template <class T>
    static bool assign(std::optional<T> value, T& field) {
        if (value) field = std::move(*value);
        return value.has_value();
    }

    const nlohmann::json* value_ = nullptr;
};
