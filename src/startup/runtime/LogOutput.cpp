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

std::filesystem::path Numbered(const std::filesystem::path& file, int number) {
    return file.string() + "." + std::to_string(number);
}

// Moves each kept file one number on, and the file itself to ".1".
void SetAside(const std::filesystem::path& file, int kept) {
    std::error_code ignored; // A game that cannot keep a log still runs.
    std::filesystem::remove(kept > 0 ? Numbered(file, kept) : file, ignored);
    for (int number = kept - 1; number >= 1; --number)
        std::filesystem::rename(Numbered(file, number), Numbered(file, number + 1), ignored);
    if (kept > 0) std::filesystem::rename(file, Numbered(file, 1), ignored);
}

// At most `bytes` of the line and no part of a character, and how much was left out.
std::string_view Cut(std::string_view line, std::size_t bytes, std::string& note) {
    if (line.size() <= bytes) return line;
    while (bytes > 0 && (static_cast<unsigned char>(line[bytes]) & 0xC0) == 0x80)
        --bytes;
    note = fmt::format(" ... ({} more bytes left out)", line.size() - bytes);
    return line.substr(0, bytes);
}

class File {
public:
    File(std::filesystem::path file, const Limits& limits) : m_file(std::move(file)), m_limits(limits) {
        std::error_code ignored;
        std::filesystem::create_directories(m_file.parent_path(), ignored);
        // Where a build before kept the last run's log.
        std::filesystem::remove(m_file.string() + ".old", ignored);
        if (std::filesystem::exists(m_file, ignored)) SetAside(m_file, m_limits.keptFiles);
        m_stream.open(m_file);
    }

    void Write(std::string_view text) {
        if (m_written > 0 && m_written + text.size() + 1 > m_limits.fileBytes) {
            m_stream.close();
            SetAside(m_file, m_limits.keptFiles);
            m_stream.open(m_file);
            m_written = 0;
        }
        // Flushed at once, so that a crash leaves its last lines.
        m_stream << text << std::endl;
        m_written += text.size() + 1;
    }

private:
    std::filesystem::path m_file;
    Limits m_limits;
    std::ofstream m_stream;
    std::uintmax_t m_written = 0;
};

} // namespace

base::LogSink MakeSink(const std::filesystem::path& file, base::LogLevel terminalLevel, Limits limits) {
    return [output = std::make_shared<File>(file, limits), terminalLevel, lineBytes = limits.lineBytes,
            colored = isatty(STDERR_FILENO) != 0](base::LogLevel level, std::string_view whole) {
        std::string note;
        const std::string_view line = Cut(whole, lineBytes, note);
        output->Write(Render(line, false) + note);
        const bool routine = base::Contains(line, "[TOLV]") && !base::Contains(line, "[FATAL]") &&
                             !base::Contains(line, "Exception in ");
        if (level < terminalLevel || routine) return;
        // The call stack follows the last span.
        constexpr std::string_view kEnd = "</color>";
        const size_t end = line.rfind(kEnd);
        const std::string text =
            Render(end == line.npos ? line : line.substr(0, end + kEnd.size()), colored) + note + '\n';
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
