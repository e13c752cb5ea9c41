#pragma once

#include "uikit/Armatures.h"
#include "uikit/Window.h"

/// The week's check-in cards. Today's coins are collected as they are, or doubled for an advertisement.
class CheckinWindow : public Window {
public:
    static CheckinWindow* create();
    static SkeletonFactory* getSkeletonFactory();

    bool init() override;
    void setContentSize(Size size) override;

    void adButtonDidTap();
    void collectButtonDidTap();
    void closeButtonDidTap() override;

    /// Sends the request. A failure leaves the window busy until it is closed.
    void collectByAd(bool doubled);
    /// Turns today's card into a collected one, and then closes the window.
    void updateCheckinCard();

private:
    Vec2 cardPosition(int index) const;
    void addCard(int index, int coins);
    void lightCard(Sprite* card);
    void buildButtons();
    void enableButtons(bool enabled);

    bool busy_ = false;
    /// The point under the panel that the buttons stand on.
    Node* footer_ = nullptr;
    kv::Button* adButton_ = nullptr;
    kv::Button* collectButton_ = nullptr;
    Sprite* todayCard_ = nullptr;
    Sprite* todayLight_ = nullptr;
};
