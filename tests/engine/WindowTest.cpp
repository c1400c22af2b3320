// A window that cannot open says what it lacks and where it looked, so that a player can put it right. One that opens
// lends the game the desktop's clipboard and browser.
#include "base/Context.h"
#include "base/Files.h"
#include "base/TemporaryFolder.h"
#include "engine/Engine.h"
#include "engine/window/Display.h"
#include "engine/window/Screen.h"
#include "tests/support/VirtualDisplay.h"

#include <chrono>
#include <cstdlib>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>

namespace tests {
namespace {

using testing::HasSubstr;

// Sets an environment variable for as long as it lives.
class Variable {
public:
    Variable(const char* name, const std::string& value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        setenv(name, value.c_str(), 1);
    }
    ~Variable() {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

std::string WhyNoWindow() {
    const base::Context context;
    try {
        engine::Engine engine({.window = true});
    } catch (const std::exception& error) {
        return error.what();
    }
    return "a window opened";
}

TEST(WindowTest, SaysWhatIsMissingAndWhereItLooked) {
    {
        const Variable driver("SDL_VIDEODRIVER", "x11"), display("DISPLAY", ":none");
        EXPECT_THAT(WhyNoWindow(), HasSubstr("No display: looked at DISPLAY=\":none\""));
    }

    const base::TemporaryFolder folder;
    const std::string fonts = (folder.Path() / "fonts").string();
    std::filesystem::create_directories(fonts);
    base::WriteFile(folder.Path() / "fonts.conf",
                    fmt::format("<fontconfig><dir>{}</dir><cachedir>{}</cachedir></fontconfig>", fonts,
                                (folder.Path() / "cache").string()));
    const Variable config("FONTCONFIG_FILE", (folder.Path() / "fonts.conf").string());
    EXPECT_EQ(WhyNoWindow(), "The font \"M PLUS 2 Black\" (package fonts-mplus) is missing: looked in " + fonts);
}

TEST(WindowTest, TheDesktopTakesTheClipboardAndHandsOnlyWebAddressesToItsOpenerAsOneArgument) {
    const VirtualDisplay display;
    const base::TemporaryFolder folder;
    const std::filesystem::path heard = folder.Path() / "heard", opener = folder.Path() / "opener" / "xdg-open";
    std::filesystem::create_directories(opener.parent_path());
    // A descriptor of the game's that a child would inherit, as a socket opened without close-on-exec would be, and
    // an input of the game's that is not empty.
    constexpr int kHeld = 200;
    int ends[2] = {};
    ASSERT_EQ(pipe(ends), 0);
    ASSERT_EQ(dup2(ends[0], kHeld), kHeld);
    const int input = dup(STDIN_FILENO);
    ASSERT_EQ(dup2(ends[0], STDIN_FILENO), STDIN_FILENO);
    // The opener says what it was given, and whether it holds the game's descriptor or reads the game's input.
    base::WriteFile(opener, fmt::format("#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '{0}'\n"
                                        "[ -e /proc/$$/fd/{1} ] && printf 'held|' >> '{0}'\n"
                                        "[ \"$(readlink /proc/$$/fd/0)\" = /dev/null ] || printf 'input|' >> '{0}'\n"
                                        "case \"$1\" in *nobody*) exit 3;; esac\n",
                                        heard.string(), kHeld));
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const base::Context context;
    engine::Engine engine({.window = true});
    EXPECT_TRUE(engine::Device::SetClipboard("Invite code: AB12"));
    EXPECT_EQ(engine::Device::Clipboard(), "Invite code: AB12");

    const std::string tricky = "https://example.com/a b;touch '" + (folder.Path() / "ran").string() + "'";
    const struct {
        std::string url, path;
        bool fails;
        std::string opened;
    } cases[] = {
        {tricky, opener.parent_path().string() + ":/usr/bin:/bin", false, "1|" + tricky + "|"},
        {"http://nobody.example/", opener.parent_path().string() + ":/usr/bin:/bin", true, "1|http://nobody.example/|"},
        {"file:///etc/passwd", opener.parent_path().string() + ":/usr/bin:/bin", true, ""},
        {"https://example.com/", folder.Path().string(), true, ""},
    };
    for (const auto& [url, path, fails, opened] : cases) {
        SCOPED_TRACE(url + " with PATH=" + path);
        std::filesystem::remove(heard);
        const Variable onPath("PATH", path);
        bool failed = false;
        engine::Device::OpenUrl(url, [&failed] { failed = true; });
        // The opener's answer comes in a later frame; these frames are bounded and end as soon as it has come.
        for (int frame = 0; frame < 300 && !failed && !(std::filesystem::exists(heard) && !fails); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            engine.GetDisplay().PollEvents(engine.GetInput());
        }
        for (int frame = 0; frame < 20; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            engine.GetDisplay().PollEvents(engine.GetInput());
        }
        EXPECT_EQ(failed, fails);
        EXPECT_EQ(base::ReadFile(heard).value_or(""), opened);
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "ran"));
    dup2(input, STDIN_FILENO);
    for (const int end : {ends[0], ends[1], kHeld, input})
        close(end);
}

} // namespace
} // namespace tests
