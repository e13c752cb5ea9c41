/*
 * Joins two tabs to a view of two pages. A tap on a tab recolours the labels, moves the highlight
 * bar and then sets the page. These are separate steps, and nothing here listens to the page view.
 * Both pages are built once in `init` from fixed text.
 */
#include "Classes/Node/Challenge/ChallengeRuleNode.h"

#include "Classes/Node/Challenge/ChallengeWidgets.h"
#include "engine/ui/ListView.h"

namespace {

// The values are page indices, so they must follow the order of the `addPage` calls in `init`.
enum Page { kRulePage, kRecordPage };

constexpr Color kUnselectedTabColor{99, 104, 136, 255};

constexpr const char* kRules =
    "1. Users can get cash rewards by inviting friends to participate in the game. Steps to win: Click the share "
    "button to share your invitation code and game download link with your friends. After the friend downloads the "
    "game, open the daily challenge page, and fill in your invitation code after logging in to the game. This way you "
    "and your friends get rewards. Each user can only fill in the invitation code once.\n\n"
    "2. Activity time: From the moment you start the activity, you can withdraw to your paypal account after reaching "
    "$ 100 within 24 hours. If the cash withdrawal amount is not reached after the due date, your accumulated amount "
    "will be void.\n\n"
    "3. When you reach the cash withdrawal amount, we will keep it for you for 72 hours, you need to withdraw within "
    "72 hours, and the accumulated amount overdue will be forfeited.\n\n"
    "4. Users who participate in the activity by any improper means or cheating will be marked abnormally once they "
    "are found, and the cheating users will be disqualified from the activity, and the accumulated amount will be "
    "void.";

Node* rulePage() {
    engine::ScrollView* ruleScrollView = engine::ScrollView::create();
    // Placed at the container's bottom with a margin of 10. The container then takes the label's
    // height, so the text fills it from bottom to top.
    Node* ruleTextLabel =
        place(rulesText(kRules), ruleScrollView->getInnerContainer(), {.anchor = kBottomLeft, .at = {10, 0}});
    // The height is known only after the text has been wrapped, hence the label comes first.
    ruleScrollView->setInnerContainerSize({kChallengePanelWidth, ruleTextLabel->height()});
    return ruleScrollView;
}

Node* recordPage() {
    Node* item = Node::create();
    // Must precede `middle()` below, which depends on the size.
    item->setContentSize({kChallengePanelWidth, 180});
    place(centered(titleText("You have no redeem record,\nkeep going", 14, kChallengeEmptyListColor)), item,
          {.at = item->middle()});
    engine::ListView* recordListView = engine::ListView::create();
    // The message is an ordinary list item, the single one in this list.
    recordListView->pushBackItem(item);
    return recordListView;
}

}  // namespace

bool ChallengeRuleNode::init() {
    if (!ChallengeNode::init({kChallengePanelWidth, 507}, "")) return false;

    // The base has already tied a bar to its own title, which is empty here. The tabs need another
    // one, added before their labels so that it lies behind them.
    tabBar_ = addTitleBar(frame_);
    ruleTabLabel_ = addTab("RULES", 112, [this] { ruleButtonDidTap(); });
    recordTabLabel_ = addTab("RECORD", 226, [this] { recordButtonDidTap(); });
    // Comes after both `addTab` calls, since it dereferences both labels.
    adjustTitleBg(ruleTabLabel_);

    // Centred at 241 with a height of 418, the pages reach from 32 to 450. That leaves the top 57
    // of the panel to the tabs.
    pageView_ = place(engine::PageView::create(), frame_, {.size = {frame_->width(), 418}, .at = onCenterLine(241)});
    pageView_->setScrollBarEnabled(true);
    pageView_->addPage(rulePage());
    pageView_->addPage(recordPage());
    return true;
}

engine::Label* ChallengeRuleNode::addTab(std::string_view title, float x, Callback onTap) {
    engine::Label* label = place(titleText(title, 20), frame_, {.anchor = kTop, .at = {x, frame_->height() - 25}});
    // The touch area is a child of the label and fills it, so the text itself is the target.
    fillParent(place(touchArea(std::move(onTap)), label));
    return label;
}

void ChallengeRuleNode::adjustTitleBg(engine::Label* selected) {
    // Goes over both labels, so the previous choice need not be remembered.
    for (engine::Label* tab : {ruleTabLabel_, recordTabLabel_}) {
        tab->setTextColor(tab == selected ? kChallengeTextColor : kUnselectedTabColor);
    }
    // The bar takes the label's size and position, so it also fits the longer title.
    highlightTitle(tabBar_, selected);
}

void ChallengeRuleNode::ruleButtonDidTap() {
    adjustTitleBg(ruleTabLabel_);
    pageView_->setCurrentPageIndex(kRulePage);
}

void ChallengeRuleNode::recordButtonDidTap() {
    adjustTitleBg(recordTabLabel_);
    pageView_->setCurrentPageIndex(kRecordPage);
}
