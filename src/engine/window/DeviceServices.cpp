#include "engine/window/DeviceServices.h"

#include "base/Guard.h"

#include <SDL.h>
#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace engine {
namespace {

class StandInServices final : public DeviceServices {
public:
    std::string Clipboard() override { return m_clipboard; }
    bool SetClipboard(const std::string& text) override {
        m_clipboard = text;
        return true;
    }
    void OpenUrl(const std::string& /*url*/, base::Action<> failed) override { failed(); }

private:
    std::string m_clipboard;
};

class DesktopServices final : public DeviceServices {
public:
    std::string Clipboard() override {
        return std::unique_ptr<char, decltype(&SDL_free)>(SDL_GetClipboardText(), SDL_free).get();
    }

    // Some video drivers keep the text to themselves, or drop it; only text that reads back counts as copied.
    bool SetClipboard(const std::string& text) override {
        return SDL_SetClipboardText(text.c_str()) == 0 && SDL_HasClipboardText() == SDL_TRUE && Clipboard() == text;
    }

    // The desktop's opener, run directly with the address as its one argument: no shell ever reads the address. The
    // browser that it may start outlives the game, so it gets none of the game's descriptors: an inherited socket, such
    // as the chat's, would stay open after the game has gone. Nor does it read what was typed to the game.
    void OpenUrl(const std::string& url, base::Action<> failed) override {
        std::string program = "xdg-open", argument = url;
        char* arguments[] = {program.data(), argument.data(), nullptr};
        posix_spawn_file_actions_t actions;
        if (posix_spawn_file_actions_init(&actions) != 0) return failed();
        pid_t process = 0;
        const bool spawned = posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0) == 0 &&
                             posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1) == 0 &&
                             posix_spawnp(&process, program.c_str(), &actions, nullptr, arguments, environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        if (!spawned) return failed();
        m_opening.push_back({process, Clock::now() + kPatience, std::move(failed)});
    }

    // The opener ends once it has handed the address on, and says by its exit status whether anything took it. One
    // that runs longer is taken to have started the browser, and is only waited for so that it leaves no zombie.
    void Poll() override {
        std::erase_if(m_opening, [](Opening& opening) {
            int status = 0;
            const pid_t ended = waitpid(opening.process, &status, WNOHANG);
            if (ended == 0) {
                if (Clock::now() > opening.deadline) opening.failed = {};
                return false;
            }
            if (ended == opening.process && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
                base::Guard("an address that did not open", [&opening] { opening.failed(); });
            return true;
        });
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr auto kPatience = std::chrono::seconds(10);

    struct Opening {
        pid_t process;
        Clock::time_point deadline;
        base::Action<> failed;
    };
    std::vector<Opening> m_opening;
};

} // namespace

std::unique_ptr<DeviceServices> DeviceServices::StandIn() {
    return std::make_unique<StandInServices>();
}

std::unique_ptr<DeviceServices> DeviceServices::Desktop() {
    return std::make_unique<DesktopServices>();
}

} // namespace engine
