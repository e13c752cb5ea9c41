#pragma once

#include "engine/ui/RichText.h"

/// The text box of the beginner's guide.
class AttributeText : public engine::RichText {
public:
    void removeAllElements() { clearElements(); }
};
