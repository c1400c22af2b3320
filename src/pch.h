// The precompiled header: third-party includes only. Sources still include what they use.
#include <algorithm>
#include <any>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <coroutine>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <random>
#include <ranges>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <tsl/ordered_map.h>

#ifdef VORLEK_TESTS
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#endif

// Instantiated here once, not in every file that touches JSON.
static_assert(sizeof(nlohmann::ordered_json) > 0);
