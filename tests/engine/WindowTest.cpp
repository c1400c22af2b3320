// A window that cannot open says what it lacks and where it looked, so that a player can put it right.
#include "base/Context.h"
#include "base/Files.h"
#include "base/TemporaryFolder.h"
#include "engine/Engine.h"

#include <cstdlib>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>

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

} // namespace
} // namespace tests
