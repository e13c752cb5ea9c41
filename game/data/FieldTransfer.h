#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "data/Level.h"

/// Moves a record's fields from or to the settings store, so that one list of them serves both ways. A field's key is
/// "User." and its name. Loading leaves a field as it is when its key is absent.
class FieldTransfer {
public:
    enum Direction { Load, Save };

    explicit FieldTransfer(Direction direction) : direction_(direction) {}

    void operator()(const std::string& name, bool& field);
    void operator()(const std::string& name, int& field);
    void operator()(const std::string& name, double& field);
    void operator()(const std::string& name, std::string& field);
    void operator()(const std::string& name, std::vector<std::uint8_t>& field);
    /// Stored as a double.
    void operator()(const std::string& name, std::int64_t& field);

    template <class Enum>
    requires std::is_enum_v<Enum>
    void operator()(const std::string& name, Enum& field) {
        int number = static_cast<int>(field);
        (*this)(name, number);
        field = Enum{number};
    }

    // Stored as JSON texts, in which an empty map or list is null.
    void operator()(const std::string& name, std::map<int, std::string>& field);
    void operator()(const std::string& name, std::map<int, std::vector<int>>& field);
    void operator()(const std::string& name, std::map<int, Level::Reward>& field);

    /// A map's stored text could not be read.
    bool foundDamage() const { return foundDamage_; }

    void flush();

private:
    template <class Value>
    void transferMap(const std::string& name, std::map<int, Value>& field);

    Direction direction_;
    bool foundDamage_ = false;
};
