/*
 * Gives events that are named by text a numeric id and passes registering, unregistering and
 * sending on to the messenger. Enum members take part through their descriptions, so the name that
 * RegisterIncreEvent returns can be given to SendEvent. The id is computed anew on each call, so a
 * handler must be unregistered under exactly the name it was registered with.
 */
#include "server/reddot/EventTypes.h"
#include "shell/data/DataUtil.h"
#include "shell/util/Util.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/Logger.h"
#include "startup/runtime/MessengerComponent.h"

#include <utf8.h>

namespace shell::DataUtil {
namespace {

using startup::GameEntry;

// Empty, with an error logged, for a number that is no member.
template <class E>
std::string EventNameOf(E type) {
    // Compared by number, since a value cast from an integer may match no member.
    if (std::ranges::count(base::EnumMembers<E>(), static_cast<int>(type), &base::EnumMember::value) > 0)
        return Util::GetDescription(type);
    startup::Logger::Error("值不存在于枚举 " + base::TypeName(typeid(E)) + " 中。");
    return {};
}

std::string RegisterIfNamed(std::string name, RegistFunction handler) {
    // Without this test, handlers for different unknown numbers would all meet under the id of the
    // empty name.
    if (!name.empty()) RegisterEvent(name, std::move(handler));
    return name;
}

} // namespace

std::uint32_t EventId(std::string_view eventName) {
    // Two running hashes take the UTF-16 units in turn.
    std::uint32_t hashes[2] = {5381, 5381};
    std::size_t turn = 0;
    // The name ends at its first NUL, if it has one. Invalid UTF-8 is replaced first, because
    // utf8to16 throws on it. A character beyond the basic plane gives two units, and so feeds both
    // hashes.
    for (const char16_t unit : utf8::utf8to16(utf8::replace_invalid(eventName.substr(0, eventName.find('\0'))))) {
        // Multiplication binds before the xor. For "ab" the first hash becomes 5381 * 33 ^ 97 =
        // 177604 and the second 5381 * 33 ^ 98 = 177607.
        hashes[turn] = hashes[turn] * 33 ^ unit;
        turn ^= 1;
    }
    // Relies on unsigned arithmetic wrapping at 32 bits; a signed type would overflow with
    // undefined behaviour.
    return hashes[0] + hashes[1] * 1566083941u;
}

void RegisterEvent(std::string_view eventName, RegistFunction handler) {
    GameEntry::Messenger()->RegisterEvent(EventId(eventName), std::move(handler));
}

void UnRegisterEvent(std::string_view eventName, const RegistFunction& handler) {
    GameEntry::Messenger()->UnRegisterEvent(EventId(eventName), handler);
}

std::optional<std::vector<base::Any>> SendEvent(std::string_view eventName, const base::Any& sender) {
    return GameEntry::Messenger()->SendEvent(EventId(eventName), sender);
}

std::string RegisterIncreEvent(server::EFirstType type, RegistFunction handler) {
    return RegisterIfNamed(EventNameOf(type), std::move(handler));
}

std::string RegisterIncreEvent(server::ESecondType type, RegistFunction handler) {
    return RegisterIfNamed(EventNameOf(type), std::move(handler));
}

std::string RegisterIncreEvent(server::ECustomSingleType type, RegistFunction handler) {
    return RegisterIfNamed(EventNameOf(type), std::move(handler));
}

void UnRegisterIncreEvent(server::EFirstType type, const RegistFunction& handler) {
    UnRegisterEvent(EventNameOf(type), handler);
}

void UnRegisterIncreEvent(server::ESecondType type, const RegistFunction& handler) {
    UnRegisterEvent(EventNameOf(type), handler);
}

void UnRegisterIncreEvent(server::ECustomSingleType type, const RegistFunction& handler) {
    UnRegisterEvent(EventNameOf(type), handler);
}

// Builds the name without registering anything. The type is formatted directly here, not through
// its description as in RegisterIncreEvent.
std::string GetSubTypeEventName(server::EFirstType type, std::string_view fieldName) {
    return base::Format("{0}#{1}", type, fieldName);
}

} // namespace shell::DataUtil
