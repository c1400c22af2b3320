// What the next launch makes of a home folder that has been through something.
#include "base/Files.h"
#include "tests/client/JourneyTest.h"
#include "tests/endurance/LongForm.h"

#include <fmt/core.h>

namespace {

namespace fs = std::filesystem;

// Plays the launch in this process. The driver is destroyed on return, before a caller copies the
// home or launches on it again. What a launch throws goes through to the caller.
int PlayerAfterLaunch(const fs::path& home) {
    drive::Driver driver({{.home = home}});
    drive::EnterHall(driver);
    EXPECT_EQ(driver.Exceptions(), 0);
    return drive::State(driver)["main"]["id"];
}

TEST(HomeFolderEndurance, WithAnyOneFileDamagedTheGameStartsOrNamesTheFile) {
    const base::TemporaryFolder sound;
    PlayerAfterLaunch(sound.Path());

    for (const fs::directory_entry& file : fs::recursive_directory_iterator(sound.Path())) {
        if (!file.is_regular_file()) continue;
        const std::string bytes = *base::ReadFile(file);
        // A file of 5 bytes is cut to its first 2, then filled with 5 bytes of 0xFF, then emptied;
        // the short form takes the cut alone.
        const std::string damages[] = {bytes.substr(0, bytes.size() / 2), std::string(bytes.size(), '\xFF'), ""};
        for (const std::string& damaged : std::span(damages, tests::ShortOrLong(1, 3))) {
            SCOPED_TRACE(file.path().string());
            const base::TemporaryFolder home;
            fs::copy(sound.Path(), home.Path(), fs::copy_options::recursive);
            // The relative path finds the same file in the copy, subfolders included, so the sound
            // home stays whole and each damage is met alone.
            base::WriteFile(home.Path() / fs::relative(file, sound.Path()), damaged);
            try {
                // The id is not compared, so a start as another player passes too.
                PlayerAfterLaunch(home.Path());
            } catch (const std::runtime_error& error) {
                EXPECT_THAT(error.what(), testing::HasSubstr(file.path().filename().string()));
            }
        }
    }
}

TEST(HomeFolderEndurance, AfterAKillAtAnyMomentTheSamePlayerComesBack) {
    const base::TemporaryFolder home;
    const int player = PlayerAfterLaunch(home.Path());
    base::Random random(3);
    for (int kill = 0; kill < tests::ShortOrLong(3, 40); ++kill) {
        const std::string command = fmt::format(
            "printf 'hall\\nmonkey 100000\\n' | timeout -s KILL {:.3f} '{}' --home '{}' --seed {} >/dev/null",
            random.Range(0.05f, 3.0f), (base::ExecutableFolder() / "vorlek-drive").string(), home.Path().string(),
            kill);
        // A pipeline's status is that of its last command, here timeout: 0 would mean that the
        // program ended by itself before the kill.
        EXPECT_NE(std::system(command.c_str()), 0);
        // The home is carried from kill to kill, so the first wrong player ends the test.
        ASSERT_EQ(PlayerAfterLaunch(home.Path()), player);
    }
}

} // namespace
