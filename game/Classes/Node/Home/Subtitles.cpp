/*
 * Copies the front caption before removing it; both calls accept an empty queue.
 */
#include "Classes/Node/Home/Subtitles.h"

std::string Subtitles::getText() {
    std::string text = texts_.empty() ? "" : texts_.front();
    removeFrontText();
    return text;
}

void Subtitles::removeFrontText() {
    if (!texts_.empty()) texts_.pop_front();
}
