/*
 * Opens the challenge against a stubbed friend list and pulls it, then compares the page numbers
 * requested, in order, with the rows on show. The fixture's constructor signs in and takes the
 * money before a test body runs, so a test has only to set up the route before it opens the
 * challenge. The list holds one row more than there are friends.
 */
#include <nlohmann/json.hpp>

#include "ChallengeFixture.h"
#include "Classes/Node/Challenge/RewardListWidget.h"

using namespace testing;

namespace {

constexpr const char* kRoute = "GET /inviteLog/*";

struct RewardList : Test {
    RewardList() {
        game.signInWithGoogle();
        game.takeLuckyMoney();
    }

    // Answers from the request's own pageNum and pageSize. With 45 friends and pages of 20, page 3
    // gives friends 40 to 44, and page 4 would start at 60, past the count, so its list is empty.
    void serveFriends(int count) {
        game.server.handle(kRoute, [count](const support::Request& request) {
            const int size = std::stoi(request.query.at("pageSize"));
            const int end = std::stoi(request.query.at("pageNum")) * size;
            auto friends = nlohmann::json::array();
            for (int i = end - size; i < std::min(end, count); ++i) {
                friends.push_back({{"name", "Friend " + std::to_string(i)}, {"dollar", 1.5}});
            }
            return support::Reply{nlohmann::json{{"inviteeInfos", friends}}.dump()};
        });
    }

    std::vector<std::string> pagesAskedFor() const {
        std::vector<std::string> pages;
        for (const auto& request : game.server.requests(kRoute)) pages.push_back(request.query.at("pageNum"));
        return pages;
    }

    std::vector<RewardListWidget*> rows() const { return game.findAll<RewardListWidget>(); }

    ChallengeDriver game;
};

TEST_F(RewardList, PullsFetchPageAfterPageAndAFailedOrEmptyOneIsAskedForAgain) {
    serveFriends(45);
    game.openChallenge();
    EXPECT_THAT(rows(), SizeIs(21));

    game.server.reply(kRoute, "{}", 500);
    game.scrollToEndAndPull();
    EXPECT_THAT(rows(), SizeIs(21));

    serveFriends(45);
    // Page 2 failed before and page 4 comes back empty, so neither moves the list on: the four
    // pulls ask for 2, 3, 4 and 4.
    for (int pull = 0; pull < 4; ++pull) game.scrollToEndAndPull();
    game.picture("challenge-list-end");
    EXPECT_THAT(pagesAskedFor(), ElementsAre("1", "2", "2", "3", "4", "4"));
    EXPECT_THAT(rows(), SizeIs(46));
    EXPECT_TRUE(game.sees("Friend 44"));
    const Node* frame = game.findPicture("challenge_list_bg_bottom.png")->getParent();
    EXPECT_EQ(frame->height(), 79 + 37 * 46);
}

TEST_F(RewardList, APullOnAShortListReloadsItAndScrollsToTheNewRows) {
    game.server.reply(kRoute, "{}", 500);
    game.openChallenge();
    EXPECT_TRUE(game.sees(kFailureText));
    EXPECT_TRUE(game.sees("Play game and earn the prize every day"));

    // Two friends do not fill a page, so the next pull asks for page 1 again and its rows replace
    // the old ones: 16 rows at the end, not 18.
    for (const int friends : {2, 15}) {
        serveFriends(friends);
        game.pullList();
        EXPECT_THAT(rows(), SizeIs(friends + 1));
        EXPECT_TRUE(game.sees("Friend " + std::to_string(friends - 1)));
    }
    EXPECT_THAT(pagesAskedFor(), ElementsAre("1", "1", "1"));
}

TEST_F(RewardList, OnlyALongPullAsksAndNoneWhileALoadIsPending) {
    serveFriends(45);
    game.server.hold(kRoute);
    game.openChallenge();
    game.scrollToEndAndPull();
    game.server.release(kRoute);
    game.step(2);

    game.find<engine::ListView>()->scrollToBottom();
    game.advance(2);
    // A drag of 36 moves the list by 18, which is too short a pull to ask for page 2.
    game.drag({187, 100}, {187, 136}, 60);  // The list follows by half.
    game.advance(2);
    EXPECT_THAT(pagesAskedFor(), ElementsAre("1"));

    // While the route is held, the first pull's request stays open, so the second pull adds none.
    game.server.hold(kRoute);
    game.pullList();
    game.pullList();
    game.server.release(kRoute);
    game.advance(1);
    EXPECT_THAT(pagesAskedFor(), ElementsAre("1", "2"));
}

TEST_F(RewardList, OddNamesAndCodesStayInTheirPlace) {
    std::string accents;
    for (int i = 0; i < 3000; ++i) accents += "é";
    auto friends = nlohmann::json::array();
    for (const std::string& name : {accents, std::string("Two\nlines"), std::string("Жанна 李"), std::string()}) {
        friends.push_back({{"name", name}, {"dollar", 12345.5}});
    }
    game.server.reply(kRoute, nlohmann::json{{"inviteeInfos", friends}}.dump());
    User::getUser()->userCode = std::string(500, 'W');
    game.openChallenge();
    game.pullList();
    game.picture("challenge-odd-names");

    ASSERT_THAT(rows(), SizeIs(5));
    for (const Node* row : rows()) {
        const auto labels = row->childrenOfType<engine::Label>();
        EXPECT_LT(labels.front()->getBoundingBox().right(), labels.back()->getBoundingBox().left());
        EXPECT_LT(labels.front()->height(), row->height());
    }
    // An é takes two bytes in UTF-8, so the cut has to fall between characters for a whole one to
    // stand before the dots.
    EXPECT_THAT(game.texts(), Contains(AllOf(StartsWith("éé"), EndsWith("é..."))));
    EXPECT_THAT(game.texts(), Contains(AllOf(StartsWith("My code: W"), HasSubstr("W..."))));
}

}  // namespace
