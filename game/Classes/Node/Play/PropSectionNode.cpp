/*
 * Lays out one row that sells a set quantity of a prop, and runs its purchase. A tap checks the
 * balance, reports the attempt and sends the request together with `sale_`. A good reply refreshes
 * the coin label and the prop badge, and then tells the row, if it still exists. The row then
 * looks up its parents for the window to dismiss, whereas a failure just frees it for another tap.
 */
#include "Classes/Node/Play/PropSectionNode.h"

#include "Classes/Scene/GameScene.h"
#include "data/Numbers.h"
#include "data/Player.h"
#include "server/AppEvent.h"
#include "server/Server.h"
#include "uikit/Alert.h"
#include "uikit/BalanceLabels.h"
#include "uikit/Window.h"

PropSectionNode* PropSectionNode::create(const Prop& prop, int quantity) {
    return construct<PropSectionNode>(prop, quantity);
}

bool PropSectionNode::init() {
    background_ = place(picture("section_bg.png"), this);
    propIcon_ = place(picture(prop_.getTextureName()), this, {.size = {40, 40}, .anchor = kLeft});
    quantityLabel_ = place(titleText("x" + std::to_string(quantity_), 24), this, {.anchor = kLeft});
    buyButton_ = place(iconButton("button_bg_small_orange.png", [this] { buyButtonDidTap(); }), this,
                       {.size = {103, 45}, .anchor = kRight});
    const float midline = buyButton_->height() / 2;
    place(picture("currency.png"), buyButton_, {.size = {16, 22}, .anchor = kLeft, .at = {24, midline}});
    place(titleText(std::to_string(cost()), 20), buyButton_, {.anchor = kLeft, .at = {48, midline - 2}});
    return true;
}

// The children get their places here because they depend on the row's size. The pointers are null
// until `init` has run, so the size must be set after it.
void PropSectionNode::setContentSize(Size size) {
    Node::setContentSize(size);
    fillParent(background_);
    const float midline = size.height / 2;
    propIcon_->setPosition({17, midline});
    quantityLabel_->setPosition({72, midline});
    buyButton_->setPosition({size.width - 10, midline});
}

// Multiplies in 64 bits, so that a large price cannot overflow an int before the result is
// narrowed.
int PropSectionNode::cost() const {
    return saturated(std::int64_t{quantity_} * prop_.getPrice());
}

void PropSectionNode::buyButtonDidTap() {
    if (busy_) return;
    // A lot that the server sold while its reply was lost has been paid for already.
    if (Player::getPlayer()->currency < cost() && !sale_.isDecided()) {
        kv::Alert::alert("Not enough currency", getScene());
        return;
    }
    reportPurchase();
    busy_ = true;
    // Only the row's part of the reply is tied to its life. The label and badge are refreshed even
    // if the window was closed meanwhile, because the purchase went through.
    const auto tellRow = whileLive(this, [this](bool ok) { purchaseDidEnd(ok); });
    const auto onReply = [tellRow](bool ok) {
        if (ok) {
            CurrencyLabel::update();
            GameScene::updatePropBadge();
        }
        tellRow(ok);
    };
    Server::getServer()->buyProp(prop_.getType(), quantity_, onReply, sale_);
}

// Runs before the request is sent, so it counts failed attempts too. A Tip has no event.
void PropSectionNode::reportPurchase() const {
    const std::string content = "count:" + std::to_string(quantity_);
    switch (prop_.getType()) {
        case Prop::Type::Hammer:
            return AppEvent::report("game_tool_hammer_buy", content);
        case Prop::Type::MagicWand:
            return AppEvent::report("game_tool_wand_buy", content);
        case Prop::Type::Refresh:
            return AppEvent::report("game_tool_refresh_buy", content);
        case Prop::Type::Tip:
            return;
    }
}

void PropSectionNode::purchaseDidEnd(bool ok) {
    busy_ = false;
    if (!ok) return;
    // Stops at the first window above the row, and returns at once because dismissing it may free
    // the row.
    for (Node* holder = getParent(); holder; holder = holder->getParent()) {
        if (dynamic_cast<Window*>(holder)) return ContainerScene::dismiss(holder);
    }
}
