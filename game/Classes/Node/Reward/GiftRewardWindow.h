#pragma once

#include "Classes/Node/Reward/BoxWindow.h"
#include "server/ActionKey.h"

/// Offers to open a gift box from the board for an advertisement. Closing it before the grant gives the box up.
class GiftRewardWindow : public BoxWindow {
public:
    static GiftRewardWindow* create();
    bool init() override;

    void adButtonDidTap();
    void boxDidTap();
    /// Asks until the server agrees, for as long as the window is open.
    void getGiftReward();
    void collectButtonDidTap() { closeButtonDidTap(); }
    void closeButtonDidTap() override;

private:
    Node* boxPicture_ = nullptr;
    Node* adButton_ = nullptr;
    /// The box's grant, which the retries repeat.
    ActionKey grant_{ActionKey::Resender::Screen};
};
