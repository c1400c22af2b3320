// The log of the whole client. TolvLogHelper sends the engine's and the framework's messages through it too, so
// all lines share one shape: the "[TOLV]" tag, a coloured level tag, the message and, from
// warnings up, the call stack. Lines are rich text; LogOutput decides how that looks in a terminal and in a file.
#pragma once

#include "base/Any.h"
#include "base/Log.h"
#include "base/Math.h"
#include "startup/runtime/ColorType.h"
#include "startup/util/TypeUtils.h"

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace startup {

class Logger {
public:
    enum class LogLevel { DEBUG, INFO, ASSERT, WARNING, ERROR, FATAL };

    // isSystem marks a message that the framework handed over. It is written like any other.
    static void Debug(std::string_view message, bool isSystem = false);
    static void Info(std::string_view message, bool isSystem = false);
    // Has no output channel: the line is formatted and goes nowhere.
    static void Assert(std::string_view message, bool isSystem = false);
    static void Warning(std::string_view message, bool isSystem = false);
    static void Error(std::string_view message, bool isSystem = false);
    static void Fatal(std::string_view message, bool isSystem = false);

    // The same, with "T:" in front of the message.
    template <class T>
    static void Debug(std::string_view message, bool isSystem = false) {
        Debug(Tagged(typeid(T), message), isSystem);
    }
    template <class T>
    static void Info(std::string_view message, bool isSystem = false) {
        Info(Tagged(typeid(T), message), isSystem);
    }
    template <class T>
    static void Assert(std::string_view message, bool isSystem = false) {
        Assert(Tagged(typeid(T), message), isSystem);
    }
    template <class T>
    static void Warning(std::string_view message, bool isSystem = false) {
        Warning(Tagged(typeid(T), message), isSystem);
    }
    template <class T>
    static void Error(std::string_view message, bool isSystem = false) {
        Error(Tagged(typeid(T), message), isSystem);
    }
    template <class T>
    static void Fatal(std::string_view message, bool isSystem = false) {
        Fatal(Tagged(typeid(T), message), isSystem);
    }

    // Info lines whose first line has a colour of its own.
    static void ColorInfo(ColorType colorType, std::string_view message);
    static void ColorInfo(base::Color color, std::string_view message);
    static void ProtoColorInfo(ColorType colorType, int protoId, std::string_view message);

    // A list is written one present element a line, a map as its type's name, anything else as an empty message.
    template <class T>
    static void DebugArray(const T& obj) {
        std::string message;
        if constexpr (TypeUtils::IsDictionary<T>) {
            message = base::TypeName(typeid(T));
        } else if constexpr (TypeUtils::IsArray<T> || TypeUtils::IsList<T>) {
            for (const auto& element : obj) {
                if constexpr (fmt::is_formattable<decltype(element)>::value)
                    message += fmt::format("{}\n", element);
                else if (element)
                    message += fmt::format("{}\n", *element);
            }
        }
        OutLog(LogLevel::DEBUG, message);
    }

    static void OutLog(LogLevel logLevel, std::string_view message, bool isSystem = false);
    // The answer is the shared line buffer, good until the next line.
    static std::string& GetStringByColor(LogLevel logLevel, std::string_view logString);
    // Six lower-case hexadecimal digits.
    static std::string GetColor(ColorType colorType);

private:
    static std::string Tagged(const std::type_info& type, std::string_view message);
};

// Stands between base::Log and its sink, and dresses what the lower layers write there.
namespace TolvLogHelper {
// In front of the present sink, for the life of the context.
void Install();
void Log(base::LogLevel level, std::string_view message);
} // namespace TolvLogHelper

} // namespace startup
