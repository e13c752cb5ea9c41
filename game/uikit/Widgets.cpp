#include "uikit/Widgets.h"

#include <algorithm>

namespace {

engine::Label* label(std::string_view text, std::string_view font, float size, Color color) {
    engine::Label* made = engine::Label::createWithSystemFont(text, font, size);
    if (!made) made = make<engine::Label>();
    made->setTextColor(color);
    return made;
}

}  // namespace

Sprite* picture(std::string_view file) {
    Sprite* sprite = Sprite::create();
    sprite->setTexture(file);
    return sprite;
}

engine::LoadingBar* progressBar(std::string_view file) {
    auto* bar = make<engine::LoadingBar>();
    bar->setTexture(file);
    return bar;
}

engine::Label* titleText(std::string_view text, float size, Color color) {
    return label(text, kTitleFont, size, color);
}

engine::Label* numberText(std::string_view text, float size, Color color) {
    return label(text, kNumberFont, size, color);
}

engine::Label* systemText(std::string_view text, float size, Color color) {
    return label(text, kSystemFont, size, color);
}

engine::Label* centered(engine::Label* label) {
    label->setAlignment(engine::TextAlign::Center);
    return label;
}

void setElided(engine::Label* label, std::string_view text, float maxWidth) {
    // More than any line of the screen holds, so that an endless text is not measured again and again.
    constexpr std::size_t kMaxBytes = 200;
    std::string line(text.substr(0, engine::startOfCharacter(text, kMaxBytes)));
    std::ranges::replace(line, '\n', ' ');
    label->setString(line);
    while (label->width() > maxWidth && !line.empty()) {
        line.resize(engine::startOfCharacter(line, line.size() - 1));
        label->setString(line + "...");
    }
}

engine::Button* iconButton(std::string_view file, Callback onTap) {
    return iconButton(file, file, std::move(onTap));
}

engine::Button* iconButton(std::string_view file, std::string_view pressedFile, Callback onTap) {
    engine::Button* button = engine::Button::create(file, pressedFile);
    button->onTap(std::move(onTap));
    return button;
}

engine::Button* touchArea(Callback onTap) {
    return iconButton({}, std::move(onTap));
}

kv::Button* textButton(std::string_view file, std::string_view title, float titleSize, Callback onTap) {
    kv::Button* button = kv::Button::create(file, file, {});
    button->setTitleText(title);
    button->getTitleLabel()->setFontSize(titleSize);
    button->getTitleLabel()->setFontName(kTitleFont, kv::Label::LabelType::Ttf);
    button->onTap(std::move(onTap));
    return button;
}

kv::Button* linkButton(std::string_view title, float titleSize, std::string_view font, Callback onTap) {
    kv::Button* button = textButton({}, title, titleSize, std::move(onTap));
    button->getTitleLabel()->getLabelImpl()->setFontName(font);
    button->getTitleLabel()->getLabelImpl()->enableUnderline();
    return button;
}
