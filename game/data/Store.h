#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/Level.h"

class FieldTransfer;
class Mission;

/// The options, the once-only flags and the saved running game. Every operation that changes a field saves the whole
/// record. Engine thread only.
class Store {
public:
    static Store* getStore();

    /// Loads the record. A saved game with a damaged map loads as no saved game.
    Store();

    /// Writes every field to the settings, and flushes them.
    void synchronize();

    /// Applies the sound option and starts the music, on its first call only.
    void load();
    void setMute(bool mute);
    bool getMute() const { return _mute; }
    void playBgm();

    bool isFirstLaunch() const { return _firstLaunch; }
    /// The guide still lies ahead: the player has not passed the first level, and has not seen the guide to its end.
    /// A guide that ends short of the level's goals leaves the player to play the level as anyone does.
    bool isNoob() const;
    void setNoobGuideComplete();
    /// Records that the synopsis has been watched.
    void hasWatchSynopsis();
    bool isWatchSynopsis() const { return _watchSynopsis; }
    void setLastRewardLevel(int level);
    int getLastRewardLevel() const { return _lastRewardLevel; }
    /// Whether the mission has a kind of goal not seen before; its kinds count as seen from now on.
    bool isNewMission(const Mission& mission);

    /// True once a day.
    bool needShowInvitationCodeNode();
    /// Whether the placement has been shown fewer than `times` times today.
    bool needShowAdToday(const std::string& name, int times) const;
    /// Counts one showing against the cap Config::adShowTimes.
    void showAdToday(const std::string& name);

    void clearGameState();

    // The saved running game. The board writes these and then calls synchronize().
    bool hasGameState = false;
    int steps = 0;
    int score = 0;
    std::vector<std::uint8_t> tilesData;
    std::vector<std::uint8_t> groupsData;
    std::map<int, std::string> groupIdWordsMap;
    std::map<int, std::vector<int>> groupIdIndexsMap;
    std::map<int, Level::Reward> groupIdRewardMap;

private:
    void storedFields(FieldTransfer& field);
    void forgetGame();
    void applyMute();

    // Named as their keys are.
    bool _watchSynopsis = false;
    bool _firstLaunch = true;
    bool _noobGuide = false;
    bool _mute = false;
    int _lastRewardLevel = 0;
    double _lastShowInvitationCodeNodeTs = 0;
    /// The digits of the goal kinds seen so far.
    std::string _missionMode;

    bool soundLoaded_ = false;
};
