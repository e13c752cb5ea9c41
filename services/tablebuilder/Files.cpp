/*
 * Loads whole files into memory and cuts text into pieces. The pieces are views that copy nothing,
 * so the text must outlive them.
 */
#include "Files.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace services {

std::string readFile(const std::filesystem::path& path) {
    std::string content(std::filesystem::file_size(path), '\0');
    if (!std::ifstream(path, std::ios::binary).read(content.data(), std::ssize(content))) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return content;
}

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start) pieces.push_back(text.substr(start, end - start));
        // Steps over the separator. After the last piece this lands past the end and stops the
        // loop.
        start = end + 1;
    }
    return pieces;
}

}  // namespace services
