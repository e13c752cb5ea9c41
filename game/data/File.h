#pragma once

#include <string>
#include <vector>

#include "data/StylesConfig.h"

/// The app's two data files, "words.list" and "styles.json". Engine thread only.
class File {
public:
    static constexpr int kAnyWidth = 0;

    /// The first call reads both files from the search paths. When one is missing or malformed it throws
    /// std::runtime_error with a line for the player, so the launch makes that call.
    static File* getFile();

    const StylesConfig& getStylesConfig() const { return stylesConfig_; }

    /// A word that fits a block of `type` cells.
    std::string getRandomWord(int type) const;
    /// Empty when no word is that short.
    std::string getRandomWordByMaxLength(int maxLength) const;

    File();

private:
    std::vector<std::string> words_;
    StylesConfig stylesConfig_;
};
