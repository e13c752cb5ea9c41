/*
 * Turns a mission into a goal text and shows it in a panel that rises over the board. `init`
 * builds everything hidden, `open` fills in the text, fades the parts in and starts a timer, and
 * `close` hides it all and cancels that timer. The OK button and the timer run the same callback,
 * which has to call `close` if the window is to go away.
 */
#include "Classes/Node/Play/MissionIntro.h"

#include "Classes/Node/Board/TileNode.h"

namespace {

// Counted from `open`, as the timer runs beside the rise and not after it.
constexpr float kPatience = 44.5f;

std::string counted(int count, const std::string& noun) {
    return std::to_string(count) + " " + noun + (count > 1 ? "s" : "");
}

}  // namespace

std::string goalText(const Mission& mission) {
    // Goals are joined in the order of the mission's modes, each ending in a comma and a space.
    // Three stones and two lightnings give "Goal: 3 sapphires, 2 blocks by lightning, " before the
    // trim.
    std::string text = "Goal: ";
    for (const Mission::Mode mode : mission.getModes()) {
        switch (mode) {
            case Mission::Mode::Letters:
                for (const auto& [letter, count] : mission.getLetters()) {
                    text += counted(count, "letter") + " \"" + capitalised(letter) + "\", ";
                }
                break;
            case Mission::Mode::Colors:
                for (const auto& [color, count] : mission.getColors())
                    text += counted(count, colorName(color) + " block") + ", ";
                break;
            case Mission::Mode::Stones:
                text += counted(mission.getStones(), "sapphire") + ", ";
                break;
            case Mission::Mode::Lightnings:
                text += counted(mission.getLightnings(), "block") + " by lightning, ";
                break;
            case Mission::Mode::Sentence:
                // Replaces the text gathered so far, prefix included. It has no trailing space, so
                // the trim below leaves it whole.
                text = "match the mission word";
                break;
            default:
                text = "No more mission";
        }
    }
    if (text.ends_with(' ')) text.resize(text.size() - 2);
    return text;
}

MissionIntro* MissionIntro::create(Rect board, Callback onOk) {
    return make<MissionIntro>(board, std::move(onOk));
}

bool MissionIntro::init(Rect board, Callback onOk) {
    board_ = board;
    onOk_ = std::move(onOk);
    setVisible(false);
    const float screenWidth = visibleSize().width;
    // The panel keeps a shape of 375 by 100 at any screen width.
    const Size panel{screenWidth, screenWidth * 100 / 375};

    missionMask_ = place(make<kv::Mask>(), this, {.size = visibleSize(), .at = visibleOrigin()});
    // Uses the member, because the parameter has been moved from. The button lies inside the mask,
    // which starts at the visible origin, so the board's y is shifted by that origin.
    missionOkButton_ =
        place(textButton("button_bg_large_orange.png", "OK", 24, onOk_), missionMask_,
              {.size = {155, 75}, .at = {screenWidth / 2, board.bottom() - visibleOrigin().y - panel.height}});

    missionPanel_ = place(Node::create(), this, {.size = panel, .anchor = kCenter});
    missionWindow_ = place(picture("window_bg.png"), missionPanel_,
                           {.size = {375, 200}, .anchor = kBottom, .at = {screenWidth / 2, -37}});
    missionSection_ = place(picture("section_bg.png"), missionPanel_, {.size = panel, .at = panel.center()});
    missionTitleLabel_ = place(titleText({}, 20), missionWindow_, {.anchor = kTop, .at = {375.f / 2, 200 - 28}});
    missionGoalLabel_ =
        place(centered(systemText({}, 16, {122, 198, 255})), missionPanel_, {.at = panel.at({0.5f, 2.f / 3})});
    missionGoalLabel_->setWrapWidth(panel.width - 66);
    return true;
}

void MissionIntro::setLevel(int level) {
    missionTitleLabel_->setString("TASK OF LEVEL " + std::to_string(level));
}

void MissionIntro::open(const Mission& mission) {
    missionGoalLabel_->setString(goalText(mission));
    setVisible(true);
    // Stopping the old fades first lets the window be opened again halfway through one.
    for (Node* part : std::initializer_list<Node*>{missionMask_, missionOkButton_, missionWindow_, missionSection_,
                                                   missionTitleLabel_, missionGoalLabel_}) {
        part->stopAllActions();
        part->setOpacity(0);
        part->runAction(fadeIn(kRiseSeconds));
    }
    const float x = visibleRect().center().x;
    missionPanel_->stopAllActions();
    missionPanel_->setPosition({x, board_.bottom()});
    // The panel travels from the board's bottom edge to its centre. The timer runs on the panel
    // too, so stopping the panel's actions also stops the timer.
    missionPanel_->runAction(spawn(moveTo(kRiseSeconds, {x, board_.center().y}), after(kPatience, onOk_)));
}

void MissionIntro::close() {
    // Without this the timer would still call `onOk_` after the window had closed.
    missionPanel_->stopAllActions();
    setVisible(false);
}
