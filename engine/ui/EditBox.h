#pragma once

#include "engine/ui/TextField.h"

namespace engine {

/// A text field of several lines, wrapped from its top left corner, over a stretched picture.
class EditBox : public TextField {
public:
    static EditBox* create(std::string_view background, std::string_view placeholder, float fontSize);
    using TextField::init;
    bool init(std::string_view background, std::string_view placeholder, float fontSize);

    void setContentSize(Size size) override;

protected:
    void arrange(Label& label) const override;

private:
    Sprite* background_ = nullptr;
};

}  // namespace engine
