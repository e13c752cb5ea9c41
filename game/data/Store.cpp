/*
 * Holds the options, the flags and the saved game as one record and moves it to and from the
 * settings. One list of fields, run in load or save mode, serves both directions, so the keys
 * cannot drift apart. The setters change a field and then write the whole record. The
 * advertisement counts lie outside it, under keys of their own, and are read afresh for each
 * question.
 */
#include "data/Store.h"

#include <ctime>
#include <utility>

#include "data/Config.h"
#include "data/FieldTransfer.h"
#include "data/Numbers.h"
#include "data/Player.h"
#include "engine/audio/Audio.h"
#include "engine/base/Clock.h"
#include "engine/base/Immortal.h"

namespace {

constexpr double kSecondsPerDay = 86400;
constexpr int kFirstLevelPastGuide = 2;

double now() {
    return static_cast<double>(engine::Clock::nowInSeconds());
}

int localDayOfYear(double seconds) {
    const auto time = truncated<std::time_t>(seconds);
    std::tm local{};
    return localtime_r(&time, &local) ? local.tm_yday : -1;
}

// The day of the year alone would also match the same date of another year, hence the limit on
// age. A stamp of 23:00 yesterday is only two hours old at 01:00, but fails on the day.
bool isToday(double stamp) {
    return now() - stamp <= kSecondsPerDay && localDayOfYear(stamp) == localDayOfYear(now());
}

/// The showings of one advertisement placement since `start`. Each cap has a count of its own.
struct AdCounter {
    AdCounter(const std::string& placement, int cap) : name("ad" + placement), cap(cap) {
        FieldTransfer load(FieldTransfer::Load);
        storedFields(load);
    }

    void storedFields(FieldTransfer& field) {
        // For placement "x" and cap 3 the count lies under "adx3" and the start under "adx".
        field(name + std::to_string(cap), count);
        field(name, start);
    }

    std::string name;
    int cap;
    int count = 0;
    double start = 0;
};

}  // namespace

Store* Store::getStore() {
    static engine::Immortal<Store> store;
    return store.get();
}

Store::Store() {
    FieldTransfer load(FieldTransfer::Load);
    storedFields(load);
    // Only the game is dropped, and only in memory: the options stay as loaded, and the settings
    // change at the next synchronize().
    if (load.foundDamage()) forgetGame();
}

void Store::synchronize() {
    FieldTransfer save(FieldTransfer::Save);
    storedFields(save);
    save.flush();
}

void Store::storedFields(FieldTransfer& field) {
    field("_mute", _mute);
    field("_watchSynopsis", _watchSynopsis);
    field("_firstLaunch", _firstLaunch);
    field("_noobGuide", _noobGuide);
    field("_lastRewardLevel", _lastRewardLevel);
    field("_missionMode", _missionMode);
    field("_lastShowInvitationCodeNodeTs", _lastShowInvitationCodeNodeTs);
    field("hasGameState", hasGameState);
    field("steps", steps);
    field("score", score);
    field("tilesData", tilesData);
    field("groupsData", groupsData);
    field("groupIdWordsMap", groupIdWordsMap);
    field("groupIdIndexsMap", groupIdIndexsMap);
    field("groupIdRewardMap", groupIdRewardMap);
}

void Store::load() {
    if (!std::exchange(soundLoaded_, true)) applyMute();
}

void Store::setMute(bool mute) {
    _mute = mute;
    applyMute();
    synchronize();
}

void Store::applyMute() {
    engine::Audio::getInstance()->setEnabled(!_mute);
    playBgm();
}

void Store::playBgm() {
    if (!_mute) engine::Audio::getInstance()->play("bgm.m4a", true);
}

bool Store::isNoob() const {
    return Player::getPlayer()->level < kFirstLevelPastGuide && !_noobGuide;
}

void Store::setNoobGuideComplete() {
    _noobGuide = true;
    synchronize();
}

void Store::hasWatchSynopsis() {
    _watchSynopsis = true;
    synchronize();
}

void Store::setLastRewardLevel(int level) {
    _lastRewardLevel = level;
    synchronize();
}

bool Store::isNewMission(const Mission& mission) {
    const std::size_t seenBefore = _missionMode.size();
    for (Mission::Mode mode : mission.getModes()) {
        const std::string digits = std::to_string(static_cast<int>(mode));
        // With "13" stored, a mission of kinds 3 and 4 makes it "134", and the longer text means a
        // new kind. The search tells kinds apart only while their numbers have one digit.
        if (_missionMode.find(digits) == std::string::npos) _missionMode += digits;
    }
    synchronize();
    return _missionMode.size() > seenBefore;
}

bool Store::needShowInvitationCodeNode() {
    if (isToday(_lastShowInvitationCodeNodeTs)) return false;
    // Asking uses up the day: the stamp is saved before the answer, so a second call today returns
    // false.
    _lastShowInvitationCodeNodeTs = now();
    synchronize();
    return true;
}

bool Store::needShowAdToday(const std::string& name, int times) const {
    // The count is looked up under `times`, so it holds the showings from showAdToday() only when
    // `times` equals Config::adShowTimes.
    const AdCounter counter(name, times);
    return !isToday(counter.start) || counter.count < times;
}

void Store::showAdToday(const std::string& name) {
    AdCounter counter(name, Config::getConfig()->adShowTimes);
    if (isToday(counter.start)) {
        counter.count = saturatedSum(counter.count, 1);
    } else {
        // The first showing of a day restarts count and start together; later ones leave the start
        // alone.
        counter.count = 1;
        counter.start = now();
    }
    FieldTransfer save(FieldTransfer::Save);
    counter.storedFields(save);
    save.flush();
}

void Store::clearGameState() {
    forgetGame();
    synchronize();
}

void Store::forgetGame() {
    hasGameState = false;
    steps = 0;
    score = 0;
    tilesData.clear();
    groupsData.clear();
    groupIdWordsMap.clear();
    groupIdIndexsMap.clear();
    groupIdRewardMap.clear();
}
