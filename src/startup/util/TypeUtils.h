// What kind of collection a type is. The class lists of the logic modules are in launch/Assembly.h.
#pragma once

#include <type_traits>

namespace startup::TypeUtils {

template <class T>
concept IsEnumerable = std::is_array_v<T> || requires(T& collection) { collection.begin() != collection.end(); };

template <class T>
concept IsArray = std::is_array_v<T> || requires(T& array) { array.fill(array[0]); };

// Text is enumerable but no list.
template <class T>
concept IsList =
    IsArray<T> || (requires(T& list) { list.push_back(list.front()); } && !requires(T& text) { text.c_str(); });

template <class T>
concept IsDictionary = IsEnumerable<T> && requires { typename T::mapped_type; };

} // namespace startup::TypeUtils
