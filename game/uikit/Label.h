#pragma once

#include <string_view>

#include "uikit/Layer.h"

namespace kv {

/// Text centred on a background. Unless it has been given a size, it takes the text's at the first change and keeps it.
class Label : public Layer {
public:
    enum class LabelType { System, Ttf, Bitmap };

    static Label* create();
    bool init() override;

    void setContentSize(Size size) override;

    virtual void setText(std::string_view text);
    virtual void setTextColor(Color color);
    /// A bitmap font is ignored.
    virtual void setFontName(std::string_view fontName, LabelType labelType);
    /// Only a system font changes its size, so set the size before a TTF font.
    virtual void setFontSize(float size);
    void updateContentSize();

    engine::Label* getLabelImpl() const { return labelImpl_; }

private:
    engine::Label* labelImpl_ = nullptr;
    bool sizeFixed_ = false;
    LabelType labelType_ = LabelType::System;
};

}  // namespace kv
