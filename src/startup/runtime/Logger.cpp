/*
 * Turns messages into rich-text lines and hands them to the base log. The level methods all end in
 * OutLog, which builds the line in one shared buffer, adds a call stack from warnings up and
 * writes it. TolvLogHelper's sink sees both these finished lines and raw ones from the lower
 * layers; the writing flag in State tells them apart. Raw lines go round through Logger once,
 * finished ones go on to the sink that was there before.
 */
#include "startup/runtime/Logger.h"

#include "base/Context.h"
#include "base/Format.h"
#include "base/Text.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <unordered_map>

namespace startup {
namespace {

using std::string_view;

// Brings its own '#', unlike the result of GetColor, so the format string in GetStringByColor adds
// none here.
constexpr string_view m_NameColor = "#1E90FF";

// A level without a channel is not written. ERROR and FATAL share one, so only the name in the
// line tells them apart, and LogOutput looks for that "[FATAL]".
struct Style {
    string_view name;
    ColorType color;
    std::optional<base::LogLevel> channel;
};

// By Logger::LogLevel.
constexpr Style kStyles[] = {
    {"DEBUG", ColorType::gray, base::LogLevel::Debug},
    {"INFO", ColorType::white, base::LogLevel::Info},
    {"ASSERT", ColorType::green, std::nullopt},
    {"WARNING", ColorType::yellow, base::LogLevel::Warning},
    {"ERROR", ColorType::orangered, base::LogLevel::Error},
    {"FATAL", ColorType::violet, base::LogLevel::Error},
};

struct State {
    std::string m_StringBuilder;
    bool writing = false; // What reaches the sink meanwhile is dressed already.
    // Naming a frame walks the whole symbol table, and every server reply logs several stacks.
    std::unordered_map<void*, std::string> frames;
};

// "[Class::Method" on a line, or nothing. Names come from the program's exported symbols, so private functions have
// none.
std::string DescribeFrame(void* frame) {
    Dl_info symbol{};
    if (!dladdr(frame, &symbol) || !symbol.dli_sname) return {};
    // The demangler allocates with malloc, hence std::free. It gives null for a name that is not a
    // mangled C++ one, which then counts as empty and is dropped below.
    const std::unique_ptr<char, void (*)(void*)> signature(
        abi::__cxa_demangle(symbol.dli_sname, nullptr, nullptr, nullptr), std::free);
    string_view name = signature ? signature.get() : "";
    // Cuts the parameters and any ABI tag: "a::B::Run(int)" becomes "a::B::Run".
    name = name.substr(0, name.find_first_of("(["));
    // Template instances are the plumbing of delegates and tasks, and would drown the rest.
    return base::Contains(name, "::") && !base::Contains(name, "<") ? fmt::format("[{}\n", name) : "";
}

void AppendCallStack(std::string& line) {
    // The innermost 48 frames at most; callers further out are left out.
    void* frames[48];
    const int count = backtrace(frames, std::size(frames));
    if (count > 0) line += '\n';
    for (void* frame : std::span(frames, count)) {
        // Frames without a usable name are remembered too, as empty text, so they are not looked
        // up again.
        const auto [known, isNew] = base::Static<State>().frames.try_emplace(frame);
        if (isNew) known->second = DescribeFrame(frame);
        line += known->second;
    }
}

// The first line, and the message without any copy of it.
std::pair<string_view, std::string> SplitOffFirstLine(string_view message) {
    const string_view first = message.substr(0, message.find('\n'));
    // For "ab\nc" this gives "ab" and "\nc": the rest keeps its leading line feed. An empty first
    // line would leave nothing to search for, so the message then stays whole.
    return {first, first.empty() ? std::string(message) : base::Replace(message, first, "")};
}

} // namespace

void Logger::Debug(string_view message, bool isSystem) {
    OutLog(LogLevel::DEBUG, message, isSystem);
}

void Logger::Info(string_view message, bool isSystem) {
    OutLog(LogLevel::INFO, message, isSystem);
}

void Logger::Assert(string_view message, bool isSystem) {
    OutLog(LogLevel::ASSERT, message, isSystem);
}

void Logger::Warning(string_view message, bool isSystem) {
    OutLog(LogLevel::WARNING, message, isSystem);
}

void Logger::Error(string_view message, bool isSystem) {
    OutLog(LogLevel::ERROR, message, isSystem);
}

void Logger::Fatal(string_view message, bool isSystem) {
    OutLog(LogLevel::FATAL, message, isSystem);
}

void Logger::ColorInfo(ColorType colorType, string_view message) {
    const auto [first, rest] = SplitOffFirstLine(message);
    Info(fmt::format("<color=#{}> {}</color>{}", GetColor(colorType), first, rest));
}

void Logger::ColorInfo(base::Color color, string_view message) {
    std::string digits;
    // Two digits a channel: (1, 0.2, 0, 1) becomes "FF3300FF". Without the clamp, a channel of 2
    // would give 510 and a third digit.
    for (const float channel : {color.r, color.g, color.b, color.a})
        digits += base::ToText(base::RoundToInt(base::Clamp01(channel) * 255), "X2");
    const std::string text = base::Format("RGBA({0:F3}, {1:F3}, {2:F3}, {3:F3})", color.r, color.g, color.b, color.a);
    const auto [first, rest] = SplitOffFirstLine(message);
    Info(fmt::format("<color=#{}>color : '{}'   {}</color>{}", digits, text, first, rest));
}

void Logger::ProtoColorInfo(ColorType colorType, int protoId, string_view message) {
    Info(fmt::format("<color=#{}> protoId:'{}'</color>  {}", GetColor(colorType), protoId, message));
}

void Logger::OutLog(LogLevel logLevel, string_view message, bool) {
    // A reference to the shared buffer, so the call stack is appended in place. A message must not
    // point into that buffer, which is cleared before the message is read.
    std::string& line = GetStringByColor(logLevel, message);
    const std::optional<base::LogLevel> channel = kStyles[static_cast<int>(logLevel)].channel;
    if (!channel) return;
    // Relies on the order of the enum, where WARNING, ERROR and FATAL come last.
    if (logLevel >= LogLevel::WARNING) AppendCallStack(line);

    bool& writing = base::Static<State>().writing;
    // Tells the installed sink that this line is finished. Without the flag the sink would send it
    // back to Logger, which would write it again, without end.
    writing = true;
    base::LogLine(*channel, line);
    writing = false;
}

std::string& Logger::GetStringByColor(LogLevel logLevel, string_view logString) {
    // The level is the index, so kStyles needs one entry for each level, in the order of the enum.
    const Style& style = kStyles[static_cast<int>(logLevel)];
    const std::string color = GetColor(style.color);
    const size_t lineFeed = logString.find('\n');

    std::string& line = base::Static<State>().m_StringBuilder;
    line.clear();
    fmt::format_to(std::back_inserter(line), "<color={}><b>[TOLV] ► </b></color><color=#{}><b>[{}] ► </b> {}</color>",
                   m_NameColor, color, style.name, base::Trim(logString.substr(0, lineFeed)));
    // Whatever follows the first line feed gets a span of its own in the same colour.
    if (lineFeed != string_view::npos)
        fmt::format_to(std::back_inserter(line), "<color=#{}>{}</color>", color,
                       base::Trim(logString.substr(lineFeed + 1)));
    return line;
}

std::string Logger::GetColor(ColorType colorType) {
    return fmt::format("{:06x}", static_cast<int>(colorType));
}

std::string Logger::Tagged(const std::type_info& type, string_view message) {
    return base::TypeName(type).append(":").append(message);
}

void TolvLogHelper::Install() {
    // The state is made first, so that it outlasts whatever is logged while later statics are destroyed.
    const State& state = base::Static<State>();
    // Taking the present sink out also returns it, and the new sink keeps it in its capture as the
    // place where finished lines go.
    const base::LogSink output = base::SetLogSink(nullptr);
    base::SetLogSink([&state, output](base::LogLevel level, string_view line) {
        // A raw line takes this branch, is dressed by Logger and comes back through the same sink
        // with the flag set, now bound for the output.
        if (!state.writing)
            Log(level, line);
        else if (output)
            output(level, line);
    });
}

void TolvLogHelper::Log(base::LogLevel level, string_view message) {
    switch (level) {
    case base::LogLevel::Debug: return Logger::Debug(message, true);
    case base::LogLevel::Info: return Logger::Info(message, true);
    case base::LogLevel::Warning: return Logger::Warning(message, true);
    case base::LogLevel::Error: return Logger::Error(message, true);
    }
    // Reached by a level that has no case above.
    throw std::invalid_argument(std::string(message));
}

} // namespace startup
