#include <algorithm>
#include <cmath>

#include "engine/render/Image.h"

namespace engine {
namespace {

/// The source pixels, along one axis, that make up one pixel of the result.
struct Footprint {
    int first;
    std::vector<float> weights;
};

/// A box as wide as a result pixel, and at least one source pixel: averaging going down, linear going up.
std::vector<Footprint> footprints(int from, int to) {
    const double step = static_cast<double>(from) / to;
    const double reach = std::max(step, 1.) / 2;
    std::vector<Footprint> all;
    for (int i = 0; i < to; ++i) {
        const double low = std::max((i + 0.5) * step - reach, 0.);
        const double high = std::min<double>((i + 0.5) * step + reach, from);
        Footprint& footprint = all.emplace_back(Footprint{static_cast<int>(low), {}});
        for (int pixel = footprint.first; pixel < high; ++pixel) {
            const double covered = std::min<double>(pixel + 1, high) - std::max<double>(pixel, low);
            footprint.weights.push_back(static_cast<float>(covered / (high - low)));
        }
    }
    return all;
}

/// Colours weighted by their alpha, so that what is transparent does not darken an edge.
struct Sum {
    float r = 0, g = 0, b = 0, a = 0;

    void add(Color color, float weight) {
        const float share = color.a * weight;
        r += color.r * share;
        g += color.g * share;
        b += color.b * share;
        a += share;
    }

    void add(const Sum& other, float weight) {
        r += other.r * weight;
        g += other.g * weight;
        b += other.b * weight;
        a += other.a * weight;
    }

    Color average() const {
        if (a <= 0) return kClear;
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and far quicker than lround
        const auto byte = [](float value) { return static_cast<std::uint8_t>(value + 0.5f); };
        const float perAlpha = 1 / a;
        return {byte(r * perAlpha), byte(g * perAlpha), byte(b * perAlpha), byte(a)};
    }
};

}  // namespace

Image Image::resampled(PixelSize size) const {
    if (size == size_) return *this;
    const auto columns = footprints(width(), size.width);
    Image result(size);
    Color* out = result.data();
    std::vector<Sum> line(width());
    for (const Footprint& rows : footprints(height(), size.height)) {
        std::ranges::fill(line, Sum{});
        const Color* in = &at(0, rows.first);
        for (const float weight : rows.weights) {
            for (Sum& sum : line) sum.add(*in++, weight);
        }
        for (const Footprint& column : columns) {
            Sum sum;
            const Sum* next = &line[column.first];
            for (const float weight : column.weights) sum.add(*next++, weight);
            *out++ = sum.average();
        }
    }
    return result;
}

}  // namespace engine
