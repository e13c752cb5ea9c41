#pragma once

#include "http/Request.h"

namespace services {

/// The part of a list that a request asks for by "pageNum", which counts from 1, and "pageSize".
struct Page {
    explicit Page(const Request& request)
        : size(request.queryInteger("pageSize", {1, kMaxSize})),
          skipped((request.queryInteger("pageNum", {1, std::numeric_limits<int>::max() / size}) - 1) * size) {}

    static constexpr int kMaxSize = 1000;

    int size;
    int skipped;
};

}  // namespace services
