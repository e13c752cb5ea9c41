/*
 * Kills a saving game and the running services with SIGKILL at random moments, and checks that
 * whatever was acknowledged before is still there. The game saves in a child process that counts
 * its finished saves in shared memory, and another process reads the files back. The services are
 * played against by three clients on their own threads, which remember the last reply and compare
 * it with a new sign-in after the restart.
 */
#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sys/mman.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "Chance.h"
#include "data/Player.h"
#include "data/Store.h"
#include "data/User.h"
#include "engine/io/FileUtils.h"
#include "scratch/ScratchFolder.h"
#include "seeds/Seeds.h"
#include "services/ServicesProcess.h"

using nlohmann::json;
using std::chrono::microseconds;
using testing::AnyOf;

namespace {

// From 0 to just under 30 milliseconds.
microseconds momentOfTheKill(Chance& chance) {
    return microseconds(chance.below(30'000));
}

/// The game's saves are numbered, and each writes its number all over the records.
class KilledGame : public testing::Test {
protected:
    KilledGame() { engine::FileUtils::getInstance()->setWritablePath(folder_.path()); }
    ~KilledGame() override { munmap(&acknowledged, sizeof acknowledged); }

    /// Several pages long, so that half a save would show.
    static std::vector<std::uint8_t> blobOf(int save) { return std::vector<std::uint8_t>(save ? 20'000 : 0, save); }

    void saveOnce() {
        // The shared mapping starts zeroed, so the first save is number 1. A save killed before
        // its acknowledgement has its number used again by the next life.
        const int save = acknowledged + 1;
        Player::getPlayer()->currency = save;
        Player::getPlayer()->synchronize();
        Store::getStore()->score = save;
        // Each byte holds the number modulo 256: save 300 fills the blob with 44.
        Store::getStore()->tilesData = blobOf(save);
        Store::getStore()->synchronize();
        User::getUser()->uid = std::to_string(save);
        User::getUser()->synchronize();
        // Must come last: a kill at any earlier point leaves the number of the save before, which
        // was completed.
        acknowledged = save;
    }

    void saveUntilKilled(Chance& chance) {
        // The other lives may end while the file is still being created or recovered.
        if (chance.seed() % 4 != 1) saveOnce();
        // The delay is drawn before the thread starts. The signal ends the whole process, not just
        // this thread, and so the endless loop below.
        const std::jthread killer([delay = momentOfTheKill(chance)] {
            std::this_thread::sleep_for(delay);
            raise(SIGKILL);
        });
        while (true) saveOnce();
    }

    void expectTheLastSaveOrTheOneUnderWay() const {
        const int last = acknowledged, found = Store::getStore()->score;
        // With 7 acknowledged, a kill after the Store's synchronize but before the acknowledgement
        // leaves 8 here. The currency must then be 8 too, while the uid, which is saved last, may
        // be 7 or 8.
        EXPECT_THAT(found, AnyOf(last, last + 1));
        EXPECT_TRUE(Store::getStore()->tilesData == blobOf(found));
        EXPECT_EQ(Player::getPlayer()->currency, found ? found : Player::kUnknown);
        // atoi turns an empty uid into 0, which fits a life that ended before its first save.
        EXPECT_THAT(std::atoi(User::getUser()->uid.c_str()), AnyOf(last, found));
    }

    /// Shared with the child processes, so that it outlives them.
    std::atomic<int>& acknowledged = *static_cast<std::atomic<int>*>(
        mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));

private:
    support::ScratchFolder folder_;
};

TEST_F(KilledGame, FindsTheLastAcknowledgedSaveWhole) {
    forEachRound(12, [this](Chance& chance) {
        EXPECT_EXIT(saveUntilKilled(chance), testing::KilledBySignal(SIGKILL), "^$");
        // The test process never sees the child's memory, and reading here would fill its own
        // singletons for later rounds. A process for each check loads the files afresh.
        EXPECT_TRUE(support::passesInAProcessOfItsOwn([this] { expectTheLastSaveOrTheOneUnderWay(); }));
    });
}

/// A guest who passes level after level, and remembers what the services last said.
class Climber {
public:
    Climber(const support::ServicesProcess& services, int number) : client_(services.origin()) {
        client_.set_ca_cert_path(services.certificate());
        client_.set_read_timeout(std::chrono::minutes(1));
        client_.set_keep_alive(true);
        client_.set_tcp_nodelay(true);
        common_["udid"] = "phone " + std::to_string(number);
        // The first sign-in knows only the udid. The uid that it returns then goes along with
        // every later request.
        const json account = signIn();
        common_["uid"] = account.at("uid").dump();
        level_ = account.at("gameLevel");
        coins_ = account.at("coin");
    }

    bool passLevel() {
        const json reply = post("/game/levelEnd", {{"score", 0}, {"isPass", 1}});
        if (reply.is_null()) return false;
        level_ = reply.at("gameLevel");
        coins_ = reply.at("totalCoin");
        return true;
    }

    /// The level whose reply was cut off may have counted, but then together with its coins.
    void expectNothingLost() {
        const json account = signIn();
        const int level = account.at("gameLevel"), coins = account.at("coin");
        EXPECT_THAT(level, AnyOf(level_, level_ + 1));
        // After a last reply of level 5 and 120 coins, the account may hold level 5 with exactly
        // 120, or level 6 with more than 120.
        EXPECT_TRUE(level == level_ ? coins == coins_ : coins > coins_) << account << " after " << coins_ << " coins";
    }

private:
    json signIn() { return post("/login", {{"loginType", 0}}); }

    /// Null when no reply comes.
    json post(const char* path, json body) {
        body["commonParm"] = common_;
        const auto reply = client_.Post(path, body.dump(), "application/json");
        if (!reply) return {};
        EXPECT_EQ(reply->status, 200) << reply->body;
        return json::parse(reply->body);
    }

    httplib::Client client_;
    json common_;
    int level_ = 0;
    int coins_ = 0;
};

TEST(KilledServices, FindEveryAcknowledgedLevelWithItsCoins) {
    // Writing to a connection whose other end was killed could otherwise end the test process
    // itself.
    std::signal(SIGPIPE, SIG_IGN);
    support::ServicesProcess services;
    forEachRound(4, [&](Chance& chance) {
        Climber climbers[] = {{services, 1}, {services, 2}, {services, 3}};
        std::vector<std::jthread> climbs;
        for (Climber& climber : climbers) {
            EXPECT_TRUE(climber.passLevel());
            climbs.emplace_back([&climber] {
                while (climber.passLevel()) {
                }
            });
        }
        std::this_thread::sleep_for(momentOfTheKill(chance));
        services.kill();
        // Joins the threads, which end once a request gets no reply. It must happen before the
        // restart, or they could climb on against the new services while the levels are compared.
        climbs.clear();

        services.start();
        for (Climber& climber : climbers) climber.expectNothingLost();
    });
}

}  // namespace
