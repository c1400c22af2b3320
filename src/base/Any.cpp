/*
 * Words the error for a failed cast and shortens type names for display.
 */
#include "base/Any.h"

#include <boost/core/demangle.hpp>
#include <fmt/core.h>

#include <stdexcept>

namespace base {

void detail::ThrowBadCast(const std::type_info& held, const std::type_info& wanted) {
    throw std::logic_error(fmt::format("user data holds {}, not {}", boost::core::demangle(held.name()),
                                       boost::core::demangle(wanted.name())));
}

std::string TypeName(const std::type_info& type) {
    const std::string name = boost::core::demangle(type.name());
    // Searches backwards from the first '<', so scopes inside template arguments don't count:
    // a::B<c::D> gives B<c::D>.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace base
