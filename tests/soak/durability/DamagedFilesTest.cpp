/*
 * Feeds damaged copies of built resources and of a saved settings file to the engine, and checks
 * that it either refuses them with little noise or goes on working. In each round a Chance picks a
 * file and damages its contents, the copy goes into a scratch folder, and the engine loads it from
 * there. Whatever loads is then put on the stage and drawn for a few pictures, since damage may
 * show only in play.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>

#include "Chance.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/SkeletonFactory.h"
#include "engine/skeleton/SkeletonReader.h"
#include "scratch/ScratchFolder.h"
#include "stage/Stage.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class DamagedFiles : public testing::Test, protected support::Stage {
protected:
    DamagedFiles() : Stage({94, 203}) {}

    // Sorted because a directory is listed in no particular order, and a Chance that repeats its
    // choices must find the same file at the same place.
    static std::vector<std::string> builtFiles(const char* folder, std::string_view ending) {
        std::vector<std::string> paths;
        for (const fs::path& path : fs::directory_iterator(fs::path(QUORLIX_RESOURCE_DIR) / folder)) {
            if (path.string().ends_with(ending)) paths.push_back(path);
        }
        std::ranges::sort(paths);
        return paths;
    }

    static std::string contentsOf(const std::string& path) { return FileUtils::getInstance()->read(path).value(); }

    static std::string write(const fs::path& path, const std::string& contents) {
        // The temporary stream closes at the end of this statement, so the contents are in the
        // file before the path is returned.
        std::ofstream(path, std::ios::binary) << contents;
        return path;
    }

    // Every copy gets the same name, so a second call overwrites the first one's file.
    std::string damagedCopy(const std::string& path, Chance& chance) const {
        return write(folder.path() / "damaged", chance.damageText(contentsOf(path)));
    }

    void show(Node* node) {
        put(node, scene().middle());
        for (int picture = 0; picture < 4; ++picture) {
            advance(0.15f);
            draw();
        }
        node->removeFromParent();
    }

    support::ScratchFolder folder;
};

TEST_F(DamagedFiles, ASkeletonOrItsAtlasIsRefusedInOneLineOrPlays) {
    const std::string ending = "_ske.json";
    const std::vector<std::string> skeletons = builtFiles("animation", ending);
    forEachRound(100, [&](Chance& chance) {
        std::string bones = chance.among(skeletons);
        // The atlas name must be derived before a damaged copy replaces the path, which then lacks
        // this ending: "x_ske.json" gives "x_tex.json".
        std::string atlas = bones.substr(0, bones.size() - ending.size()) + "_tex.json";
        // A reference, so that the assignment below redirects just one of the two paths and the
        // other still leads to the intact file.
        std::string& victim = chance.oneIn(3) ? atlas : bones;
        victim = damagedCopy(victim, chance);

        SkeletonFactory factory;
        const bool loaded = factory.load(bones, atlas);
        EXPECT_EQ(takeErrors().size(), loaded ? 0u : 1u);
        if (!loaded) return;
        for (const auto& [name, armature] : skeleton::readSkeleton(bones, skeleton::readAtlas(atlas))) {
            for (const auto& [animation, motions] : armature->animations) {
                ArmatureDisplay* display = factory.buildDisplay(name);
                display->play(animation, ArmatureDisplay::kStoredCount);
                show(display);
            }
        }
    });
}

TEST_F(DamagedFiles, AParticleRecipeIsRefusedInOneLineOrPlays) {
    const std::vector<std::string> recipes = builtFiles("plist", ".plist");
    forEachRound(100, [&](Chance& chance) {
        ParticleSystem* particles = ParticleSystem::create(damagedCopy(chance.among(recipes), chance));
        // A missing picture is logged only the first time.
        EXPECT_LE(takeErrors().size(), particles ? 0u : 1u);
        if (particles) show(particles);
    });
}

TEST_F(DamagedFiles, SettingsKeepWhatIsSavedAfterTheDamage) {
    constexpr int kKeys = 40;
    const auto saveAll = [](const std::string& path, char filling) {
        Settings settings(path);
        // The lengths run from 0 for key 0 to 1521 for key 39, 20,540 characters in all, so that
        // the values spread over several pages.
        for (int key = 0; key < kKeys; ++key) settings.setString(std::to_string(key), std::string(key * key, filling));
        settings.flush();
    };
    const std::string soundFile = folder.path() / Settings::kFileName;
    saveAll(soundFile, 'a');
    const std::string sound = contentsOf(soundFile);

    forEachRound(200, [&](Chance& chance) {
        // A database's structure is told at the start of its pages.
        constexpr std::size_t kPage = 4096, kPageStart = 128;
        const std::size_t start = chance.below(sound.size() / kPage) * kPage;
        // The whole size reaches past the end unless start is 0; substr and replace both stop at
        // the end, so everything from start on is damaged.
        const std::size_t length = chance.oneIn(4) ? sound.size() : kPageStart;
        const support::ScratchFolder phone;
        const std::string path =
            write(phone.path() / Settings::kFileName,
                  std::string(sound).replace(start, length, chance.damageBytes(sound.substr(start, length))));

        saveAll(path, 'b');
        const Settings restarted(path);
        const std::vector<std::string> errors = takeErrors();
        for (int key = 0; key < kKeys; ++key) {
            // Compared inside ASSERT_TRUE, which keeps values of up to 1521 characters out of the
            // failure message.
            ASSERT_TRUE(restarted.getString(std::to_string(key)) == std::string(key * key, 'b'))
                << "Lost key " << key << " after " << testing::PrintToString(errors);
        }
    });
}

}  // namespace
