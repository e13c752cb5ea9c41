#pragma once

#include <cstdint>
#include <vector>

/// A byte buffer that owns its bytes.
class CommonData {
public:
    CommonData() = default;
    CommonData(const void* bytes, std::size_t count)
        : bytes_(static_cast<const std::uint8_t*>(bytes), static_cast<const std::uint8_t*>(bytes) + count) {}

    /// Null when the buffer is empty.
    const std::uint8_t* startPoint() const { return bytes_.empty() ? nullptr : bytes_.data(); }
    std::size_t size() const { return bytes_.size(); }
    std::size_t length() const { return size(); }

private:
    std::vector<std::uint8_t> bytes_;
};
