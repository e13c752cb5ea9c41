/*
 * Checks what the saved records write to the settings, under which keys and in which form, and
 * what a newly constructed record reads back. The tests tell the shared settings in memory from
 * the file: onDisk() opens the file anew and so sees only what was flushed. Further tests set the
 * clock to check limits that depend on the local day or on a token's expiry. The last two need no
 * settings and cover the formatting of cash and the level table.
 */
#include "DataFixture.h"
#include "data/Store.h"
#include "data/User.h"
#include "engine/audio/Audio.h"
#include "engine/base/Clock.h"
#include "engine/io/Settings.h"

using engine::Settings;
using testing::ElementsAre;
using testing::Pair;
using namespace std::chrono_literals;

namespace {

/// A newly constructed record loads as it would at the next launch.
class Records : public DataFixture {
protected:
    Records() {
        // In a POSIX zone the sign is reversed: this one is two hours ahead of UTC. tzset() makes
        // the C library take it up.
        setenv("TZ", "EAST-2", 1);
        tzset();
    }

    /// What has been flushed.
    Settings onDisk() const { return Settings(folder.path() / Settings::kFileName); }

    // Takes local hours since the start of 2024 and subtracts the zone's two hours to get UTC, so
    // 0h is 22:00 UTC on the last day of 2023.
    static void setLocalTime(std::chrono::hours sinceNewYear) {
        engine::Clock::set(std::chrono::sys_days(2024y / 1 / 1) + sinceNewYear - 2h);
    }

    // The values include zero bytes, a byte of 255, a word beyond ASCII and an empty list, which
    // are the ones most easily lost on the way to the file.
    void saveAGame() {
        store.hasGameState = true;
        store.steps = 4;
        store.score = 950;
        store.tilesData = {1, 0, 2};
        store.groupsData = {0, 255};
        store.groupIdWordsMap = {{3, "café"}, {12, "river"}};
        store.groupIdIndexsMap = {{4, {33, 34, 35}}, {5, {}}};
        store.groupIdRewardMap = {{7, Level::Reward::Coins}};
        store.synchronize();
    }

    Store store;
};

TEST_F(Records, ASavedGameKeepsItsKeysAndTexts) {
    saveAGame();

    const Settings disk = onDisk();
    EXPECT_TRUE(disk.getBool("User.hasGameState"));
    EXPECT_EQ(disk.getInteger("User.steps"), 4);
    EXPECT_EQ(disk.getInteger("User.score"), 950);
    EXPECT_THAT(disk.getData("User.tilesData"), ElementsAre(1, 0, 2));
    EXPECT_THAT(disk.getData("User.groupsData"), ElementsAre(0, 255));
    // JSON keys are texts and sorted as such, so "12" stands before "3".
    EXPECT_EQ(disk.getString("User.groupIdWordsMap"), R"({"12":"river","3":"café"})");
    // An empty list is saved as null and has to load as an empty list again, which the comparison
    // of the maps below relies on.
    EXPECT_EQ(disk.getString("User.groupIdIndexsMap"), R"({"4":[33,34,35],"5":null})");
    EXPECT_EQ(disk.getString("User.groupIdRewardMap"), R"({"7":5})");

    const Store loaded;
    EXPECT_TRUE(loaded.hasGameState);
    EXPECT_EQ(loaded.tilesData, store.tilesData);
    EXPECT_EQ(loaded.groupIdWordsMap, store.groupIdWordsMap);
    EXPECT_EQ(loaded.groupIdIndexsMap, store.groupIdIndexsMap);
    EXPECT_EQ(loaded.groupIdRewardMap, store.groupIdRewardMap);

    store.clearGameState();
    // The default is true, so this passes only if false was really written.
    EXPECT_FALSE(onDisk().getBool("User.hasGameState", true));
    EXPECT_TRUE(onDisk().getData("User.tilesData").empty());
    EXPECT_EQ(onDisk().getString("User.groupIdIndexsMap"), "null");
}

TEST_F(Records, ADamagedMapLoadsAsNoSavedGame) {
    store.setLastRewardLevel(7);
    const std::pair<const char*, const char*> cases[] = {
        {"User.groupIdWordsMap", "{"},          {"User.groupIdWordsMap", R"({"x":"a"})"},
        {"User.groupIdWordsMap", R"({"1":2})"}, {"User.groupIdIndexsMap", R"({"1":[2,"3"]})"},
        {"User.groupIdRewardMap", "[5]"},
    };
    for (const auto& [key, text] : cases) {
        // Saves everything anew so that just one map is damaged in each round.
        saveAGame();
        // Changes the shared settings without a flush; the Store built next reads them from there.
        Settings::getInstance()->setString(key, text);
        const Store loaded;
        EXPECT_FALSE(loaded.hasGameState) << text;
        EXPECT_TRUE(loaded.groupIdWordsMap.empty()) << text;
        // Damage costs the saved game but not the other progress.
        EXPECT_EQ(loaded.getLastRewardLevel(), 7);
    }
}

TEST_F(Records, AWordThatIsNotUtf8IsSavedWithAReplacement) {
    // The hex escape ends at z, which is not a hex digit, so the text has three bytes, the middle
    // one not valid UTF-8.
    store.groupIdWordsMap = {{1, "a\xFFz"}};
    store.synchronize();
    EXPECT_THAT(Store().groupIdWordsMap, ElementsAre(Pair(1, "a\uFFFDz")));
}

TEST_F(Records, EachFlagIsSavedAsItChanges) {
    store.hasWatchSynopsis();
    EXPECT_TRUE(onDisk().getBool("User._watchSynopsis"));
    store.setNoobGuideComplete();
    EXPECT_TRUE(onDisk().getBool("User._noobGuide"));
    store.setLastRewardLevel(7);
    EXPECT_EQ(onDisk().getInteger("User._lastRewardLevel"), 7);
    EXPECT_TRUE(onDisk().getBool("User._firstLaunch"));

    // The modes met are saved as a string of their numbers, "13" for this rule. The second mission
    // has mode 3 alone, which is already in it, so a fresh Store does not call it new.
    EXPECT_TRUE(store.isNewMission(Mission(R"({"1":{},"3":1})")));
    EXPECT_FALSE(Store().isNewMission(Mission(R"({"3":1})")));
    EXPECT_EQ(onDisk().getString("User._missionMode"), "13");
}

TEST_F(Records, TheMusicStartsOnceAndFollowsTheSoundOption) {
    engine::Audio* audio = engine::Audio::getInstance();
    // The audio object is shared by the whole process, so it is shut down first to start from a
    // known state.
    audio->shutdown();
    testing::MockFunction<void(const std::string&, bool)> played;
    audio->setObserver(played.AsStdFunction());
    // Covers the whole test, not just the two loads that follow: the later Store counts towards
    // the same total.
    EXPECT_CALL(played, Call("bgm.m4a", true)).Times(2);

    store.load();
    store.load();
    store.setMute(true);
    EXPECT_TRUE(onDisk().getBool("User._mute"));

    audio->setEnabled(true);
    // A fresh Store reads the saved mute option and must turn off the audio that was just enabled.
    Store().load();
    EXPECT_FALSE(audio->isEnabled());
    store.setMute(false);
}

TEST_F(Records, AdvertisementsAreCappedByPlacementAndLocalDay) {
    setLocalTime(21h);
    for (int shown = 0; shown < 3; ++shown) {
        EXPECT_TRUE(store.needShowAdToday("CashOutAd", 3));
        store.showAdToday("CashOutAd");
        // Still the same local day, so the later showings count together with the first.
        setLocalTime(23h);
    }
    EXPECT_FALSE(store.needShowAdToday("CashOutAd", 3));
    EXPECT_TRUE(store.needShowAdToday("CashOutAd", 2));
    EXPECT_TRUE(store.needShowAdToday("DailyChallengeAd", 3));
    // The time of the day's first showing, 21:00 local or 19:00 UTC, which the showings at 23:00
    // have not overwritten.
    EXPECT_EQ(onDisk().getDouble("User.adCashOutAd"), 1704135600);

    // Local midnight is 22:00 UTC, still the same day there, so this holds only if days are
    // counted in local time.
    setLocalTime(24h);
    EXPECT_TRUE(store.needShowAdToday("CashOutAd", 3));
    store.showAdToday("CashOutAd");
    // The first showing of the new day counts as 1, not as 4.
    EXPECT_EQ(onDisk().getInteger("User.adCashOutAd3"), 1);
}

TEST_F(Records, TheInvitationCodeIsOfferedOnceALocalDay) {
    setLocalTime(1h);
    EXPECT_TRUE(store.needShowInvitationCodeNode());
    // Asking is enough to save the time: 1:00 local is 23:00 UTC on the day before, 3600 seconds
    // short of 1704067200, the start of 2024 in UTC.
    EXPECT_EQ(onDisk().getDouble("User._lastShowInvitationCodeNodeTs"), 1704063600);
    setLocalTime(23h);
    EXPECT_FALSE(store.needShowInvitationCodeNode());
    setLocalTime(24h);
    EXPECT_TRUE(store.needShowInvitationCodeNode());
    // 2024 has 366 days, so this is 2 January again, a year on. Comparing the day of the year
    // alone would refuse the offer.
    setLocalTime(24h + 366 * 24h);
    EXPECT_TRUE(store.needShowInvitationCodeNode()) << "the same day of the next year";
}

TEST_F(Records, ThePlayerKeepsSixFieldsAndLeavesTheFlushToOthers) {
    Player player;
    const std::pair<const char*, int*> stored[] = {
        {"User.bestLevel", &player.bestLevel}, {"User.bestScore", &player.bestScore},
        {"User.currency", &player.currency},   {"User.hammer", &player.hammer},
        {"User.magicWand", &player.magicWand}, {"User.refresh", &player.refresh},
    };
    // Every stored field starts at -1 and is then given its own value from 1 to 6, so two keys
    // mixed up would be noticed.
    for (int value = 1; const auto& [key, field] : stored) EXPECT_EQ(std::exchange(*field, value++), -1) << key;
    player.level = player.gems = 9;
    player.synchronize();
    // The player's values are in the shared settings by now but not in the file; the store's flush
    // below takes them there.
    EXPECT_EQ(onDisk().getInteger("User.currency", -1), -1);

    store.synchronize();
    for (const auto& [key, field] : stored) EXPECT_EQ(onDisk().getInteger(key), *field) << key;
    EXPECT_EQ(Player().refresh, 6);
    // Level and gems were set to 9 but are not among the stored fields, so a new Player starts
    // with -1.
    EXPECT_EQ(Player().level, -1);
    EXPECT_EQ(Player().gems, -1);
}

TEST_F(Records, TheAccountComesBackWithoutItsSessionFields) {
    User user;
    EXPECT_EQ(user.from, User::LoginFrom::None);
    const std::pair<std::string, std::string*> texts[] = {
        {"name", &user.name},       {"avatar", &user.avatar},         {"email", &user.email},
        {"idToken", &user.idToken}, {"phone", &user.phone},           {"publicKey", &user.publicKey},
        {"uid", &user.uid},         {"inviterUid", &user.inviterUid},
    };
    // Gives each field a text of its own, so that a value saved under the wrong key is caught.
    for (const auto& [name, field] : texts) *field = "my " + name;
    user.from = User::LoginFrom::Facebook;
    // Too large for 32 bits. It is saved as a double, which holds whole numbers of this size
    // exactly.
    user.expirationTime = 5'000'000'000;
    user.black = user.isWriteCode = true;
    user.synchronize();

    const Settings disk = onDisk();
    for (const auto& [name, field] : texts) EXPECT_EQ(disk.getString("User." + name), "my " + name);
    EXPECT_EQ(disk.getInteger("User.from"), 2);
    EXPECT_EQ(disk.getDouble("User.expirationTime"), 5e9);
    EXPECT_TRUE(disk.getBool("User.black"));
    EXPECT_EQ(User().from, User::LoginFrom::Facebook);
    EXPECT_EQ(User().expirationTime, 5'000'000'000);
    EXPECT_FALSE(User().isWriteCode);
}

TEST_F(Records, ATokenExpiresFiveMinutesEarly) {
    engine::Clock::set(engine::Clock::TimePoint(1000s));
    User user;
    // Now is 1000 and 300 seconds are taken off: 1299 gives 999, which is past, and 1300 gives
    // 1000, which is not. For -1 and 299 the result is below zero, and these do not count as
    // expired.
    for (const auto& [time, expired] : {std::pair{-1, false}, {299, false}, {1299, true}, {1300, false}}) {
        user.expirationTime = time;
        EXPECT_EQ(user.isExpired(), expired) << time;
    }
}

TEST(Cash, IsCutToCents) {
    // Cents are cut, not rounded: 2.675 gives 2.67. Negative and tiny amounts give a bare "0", and
    // a huge one stops at 2147483647 cents, the largest 32-bit integer.
    const std::pair<float, const char*> cases[] = {
        {-1, "0"},        {0.0001f, "0"},   {0.005f, "0.00"}, {0.07f, "0.07"},
        {2.675f, "2.67"}, {12.5f, "12.50"}, {30, "30.00"},    {3e38f, "21474836.47"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(Player::getCashString(amount), text);
}

TEST(LevelTable, AnswersWithTheFirstEntryThatReachesTheValue) {
    Config config;
    for (const auto& [level, score] : {std::pair{1, 100}, {2, 300}, {3, 600}}) {
        config.levels.emplace_back(level, 0, score, Level::Reward::None);
    }
    // 250 is above level 1's 100 and within level 2's 300. A score equal to the entry still
    // belongs to it, and one beyond the last entry gives 0.
    EXPECT_EQ(config.levelWithScore(250), 2);
    EXPECT_EQ(config.levelWithScore(600), 3);
    EXPECT_EQ(config.levelWithScore(601), 0);
    EXPECT_EQ(config.levelUpScore(2), 300);
    EXPECT_EQ(config.levelUpScore(4), 0);
    EXPECT_EQ(config.lastLevelScore(1), 0);
    // Gives the score of the level before, 300 for level 3; level 1 has none before it and gives
    // 0.
    EXPECT_EQ(config.lastLevelScore(3), 300);
}

}  // namespace
