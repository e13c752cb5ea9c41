/*
 * Feeds the endpoints replies that carry one value under every key they may read, at several
 * depths. One test sends an ordinary number with a failing status and expects the records to stay
 * as on a fresh install. The other sends extreme or wrongly typed values with status 200 and
 * mostly asks that the game gets through them. A key that some endpoint starts to read has to be
 * added to scalars() or everywhere(), or these tests pass it by.
 */
#include <nlohmann/json.hpp>

#include "ServerFixture.h"

using nlohmann::json;

namespace {

/// An object with the value under every key that holds a number or a text in some reply.
json scalars(const json& value) {
    json object;
    // The literals are joined into one text and split at spaces, so each needs its trailing space;
    // without it, two keys would melt into one.
    std::istringstream keys(
        "adShowTimes checkIn coin continueTimes cubeRow cubeScore cubeType day days dollar error firstLogin gameLevel "
        "gem "
        "googleThreshold id initDollar inputLimit isNewRecord isWriteCode issuedDollar level lightningChance "
        "missionColorChance msg name num paceNum price propTotalNum pubKey record rule score threshold time totalCoin "
        "totalDollar totalGem totalNum type uid upAddPace upgradeCoin userCode value word writeCodeDollar");
    for (std::string key; keys >> key;) object[key] = value;
    // A real id, as an entry for an unknown prop is ignored and its hostile count would never be
    // read.
    object["propId"] = Prop::Type::Hammer;
    return object;
}

/// scalars(), at every depth at which some reply has them.
json everywhere(const json& value) {
    // A list of an object and the bare value, so that loops over entries also meet one that may be
    // no object.
    const json entries = {scalars(value), value};
    json object = scalars(value);
    for (const char* key : {"checkConfig", "commonWords", "cubeProps", "inviteeInfos", "levelRewardConfig",
                            "newbieWords", "prizes", "propInfo", "props"}) {
        object[key] = entries;
    }
    object["cubeCoin"] = scalars(value);
    object["match"] = {{"word2vec", entries}, {"google", entries}};
    return object;
}

class HostileReply : public ServerFixture {
protected:
    /// Calls each endpoint that reads its reply only on success, and returns the flags that came back.
    std::vector<bool> callStrictEndpoints() {
        std::vector<bool> flags;
        // Takes the flag and ignores further results, so that one callback fits every endpoint.
        const auto done = [&](bool ok, const auto&...) { flags.push_back(ok); };
        server->forceUpdate(done);
        server->config(done);
        server->propConfig(done);
        server->fetchWords(false, done);
        server->missionConfig(1, 100, done);
        server->login(User::LoginFrom::Guest, "", done);
        server->fetchPrompts("word", done);
        server->buyProp(Prop::Type::Hammer, 1, done);
        server->tileReward(Level::Reward::Gift, done);
        server->gemGiftReward(done);
        server->game(1, done);
        server->mission(1, true, done);
        // Without a leading bool this is the check-in for gems. The one for coins also reads
        // refused replies, so it has no place here.
        server->checkin(done);
        server->luckyWheelConfig(done);
        server->luckyWheel(done);
        server->dailyChallengeOpen(done);
        server->inviterCode("code", done);
        server->inviteeList(1, 20, done);
        remote.deliverReplies();
        // One flag for each call above; the number has to grow with the list.
        EXPECT_EQ(flags.size(), 18);
        return flags;
    }
};

TEST_F(HostileReply, AFailedRequestChangesNoRecord) {
    // 33 is a plausible value for a count, so a record that took anything from this reply would
    // show it.
    answer(everywhere(33).dump(), 500);
    EXPECT_THAT(callStrictEndpoints(), testing::Each(false));

    EXPECT_THAT((std::vector{player().level, player().bestScore, player().currency, player().gems, player().hammer}),
                testing::Each(Player::kUnknown));
    // The values of a fresh install; cubeRow starts at 2, not 0.
    EXPECT_EQ(std::tie(config.cubeRow, config.wheelPrice, config.dollar, user().uid), std::tuple(2, 0, 0.0f, ""));
}

class HostileValue : public HostileReply, public testing::WithParamInterface<const char*> {};

// The sanitizers are the judges.
TEST_P(HostileValue, IsSurvivedWhereverItStands) {
    const json value = json::parse(GetParam());
    // Three shapes: the bare value, a list, and an object filled at every depth. An endpoint may
    // expect either a list or an object at the top.
    for (const json& reply : {value, json{scalars(value), value}, everywhere(value)}) {
        answer(reply.dump());
        callStrictEndpoints();
        // These are not among the strict endpoints. Their flags are ignored, since only getting
        // through the reply counts.
        succeeds(server, &Server::useProp, Prop::Type::Hammer);
        succeeds(server, &Server::checkinStatus);
        succeeds(server, kCheckinForCoins, false);
        call<bool, std::string, std::string>(server, &Server::matchWords, "word", std::vector<std::string>());
    }
    Config::loadMoreMissionMap();
    remote.deliverReplies();
    // The cash may now come from any of the replies, and it still has to turn into some text.
    EXPECT_NE(player().getCashString(), "");
}

// The parameters are JSON texts: zero, both ends of a 32-bit int, a number near the top of a
// float, one that only a double can hold, and two values of the wrong type.
INSTANTIATE_TEST_SUITE_P(Replies, HostileValue,
                         testing::Values("0", "2147483647", "-2147483648", "3e38", "1e308", R"("text")", "[{}]"));

}  // namespace
