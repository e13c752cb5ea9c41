#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Image.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): the library's own name

namespace engine {

/// A font file. Measures are in ems and unhinted, so a layout is the same on every display.
class Font {
public:
    /// Loaded once and kept for the life of the process. Null, and one log line, for a missing or damaged file.
    static Font* named(std::string_view file);

    static constexpr float kLineHeight = 1.17f;

    explicit Font(const std::string& path);

    float widthOf(std::string_view line) const;
    /// From the top of a line down to its baseline: capitals stand in the middle of the line, a hair high.
    float baseline() const { return baseline_; }

    /// Blends one line into the image, with its baseline at row `baseline`.
    void paint(Image& image, std::string_view line, int pixelsPerEm, int left, int baseline, Color color) const;

private:
    struct Close {
        void operator()(_TTF_Font* face) const;
    };
    using Face = std::unique_ptr<_TTF_Font, Close>;

    static Face open(const std::string& path);

    Face measuring_;
    Face painting_;  // resized for each use
    float baseline_ = 0;
};

}  // namespace engine
