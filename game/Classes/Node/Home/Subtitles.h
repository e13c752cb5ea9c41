#pragma once

#include <deque>
#include <string>
#include <vector>

/// A queue of captions.
class Subtitles {
public:
    int getCount() const { return static_cast<int>(texts_.size()); }

    void addText(const std::string& text) { texts_.push_back(text); }
    void addTexts(const std::vector<std::string>& texts) { texts_.insert(texts_.end(), texts.begin(), texts.end()); }

    /// Takes the front text out; empty when there is none.
    std::string getText();
    void removeFrontText();

private:
    std::deque<std::string> texts_;
};
