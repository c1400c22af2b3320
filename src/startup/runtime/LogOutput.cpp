#include "startup/runtime/LogOutput.h"

#include "base/Math.h"
#include "base/Text.h"

#include <fstream>
#include <unistd.h>

namespace startup::LogOutput {
namespace {

// What stands in for a tag of ours; none for any other text between angle brackets.
std::optional<std::string> EscapeFor(std::string_view tag) {
    constexpr std::string_view kColor = "color=";
    if (tag == "b") return "\033[1m";
    if (tag == "/b") return "\033[22m";
    if (tag == "/color") return "\033[39m";
    const auto color = tag.starts_with(kColor) ? base::Color::Parse(tag.substr(kColor.size())) : std::nullopt;
    if (!color) return std::nullopt;
    return fmt::format("\033[38;2;{:.0f};{:.0f};{:.0f}m", color->r * 255, color->g * 255, color->b * 255);
}

} // namespace

base::LogSink MakeSink(const std::filesystem::path& file, base::LogLevel terminalLevel) {
    std::error_code ignored; // A game that cannot keep a log still runs.
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::filesystem::rename(file, file.string() + ".old", ignored);

    return [stream = std::make_shared<std::ofstream>(file), terminalLevel,
            colored = isatty(STDERR_FILENO) != 0](base::LogLevel level, std::string_view line) {
        *stream << Render(line, false) << std::endl;
        const bool routine = base::Contains(line, "[TOLV]") && !base::Contains(line, "[FATAL]") &&
                             !base::Contains(line, "Exception in ");
        if (level < terminalLevel || routine) return;
        // The call stack follows the last span.
        constexpr std::string_view kEnd = "</color>";
        const size_t end = line.rfind(kEnd);
        const std::string text = Render(end == line.npos ? line : line.substr(0, end + kEnd.size()), colored) + '\n';
        std::fputs(text.c_str(), stderr);
    };
}

std::string Render(std::string_view line, bool colored) {
    constexpr size_t kLongestTag = 20;
    std::string text;
    for (size_t at = 0; at < line.size(); ++at) {
        const size_t length = line[at] == '<' ? line.substr(at + 1, kLongestTag).find('>') : line.npos;
        const auto escape = length == line.npos ? std::nullopt : EscapeFor(line.substr(at + 1, length));
        if (!escape) {
            text += line[at];
            continue;
        }
        if (colored) text += *escape;
        at += length + 1;
    }
    return text;
}

} // namespace startup::LogOutput
