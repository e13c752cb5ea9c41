/*
 * Reads the data files of one directory into a Content, as JSON or as words parted by white space.
 * A file that can't be opened throws with its path before parsing begins.
 */
#include "gameserver/Content.h"

#include <fstream>
#include <iterator>

namespace services {
namespace {

std::ifstream open(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    return file;
}

// The handler adds the path to JSON errors only. The error that open() throws already names the
// file and passes through unchanged.
Json readJson(const std::filesystem::path& path) try {
    return Json::parse(open(path));
} catch (const Json::exception& error) {
    throw std::runtime_error(path.string() + ": " + error.what());
}

std::vector<std::string> readWords(const std::filesystem::path& path) {
    std::ifstream file = open(path);
    return {std::istream_iterator<std::string>(file), {}};
}

}  // namespace

Content Content::load(const std::filesystem::path& directory) {
    Content content{Tuning::parse(readJson(directory / "tuning.json")), readJson(directory / "missions.json"),
                    readWords(directory / "board-words.txt"), readWords(directory / "tip-words.txt")};
    // cleanWords holds just the tip words until here. The board words go after them, and a word in
    // both files stays twice.
    content.cleanWords.insert(content.cleanWords.end(), content.boardWords.begin(), content.boardWords.end());
    return content;
}

}  // namespace services
