// Working with the attribute dictionaries of heroes, enemies, weapons and cards. Reading never inserts.
#pragma once

#include "config/table/AttributeMap.h"

#include <optional>
#include <string_view>

namespace battle {

using config::AttributeMap;

// Empty when the key is absent, which some rules tell from zero.
std::optional<float> FindAttribute(const AttributeMap& attributes, std::string_view key);
// Zero when the key is absent.
float AttributeOf(const AttributeMap& attributes, std::string_view key);
int IntAttributeOf(const AttributeMap& attributes, std::string_view key);

// The most things that a count among the attributes makes at once: bullets of a shot, beams, shards of a split, waves.
// Some twelve times the content's most, 5 bullets of a fire ring. A count adds up over a run from rows of several
// tables, so it is held to the bound where it is used.
inline constexpr int kMostAtOnce = 64;
// IntAttributeOf within 0 and kMostAtOnce, for an attribute that counts things made.
int CountAttributeOf(const AttributeMap& attributes, std::string_view key);

// Takes the entry out; zero when it is absent.
float TakeAttribute(AttributeMap& attributes, std::string_view key);
// With a missing key both do nothing; else the value grows by that share of itself, or shrinks by at most all of it.
void RaiseAttribute(AttributeMap& attributes, std::string_view key, float share);
void LowerAttribute(AttributeMap& attributes, std::string_view key, float share);

// Toward zero, as every number of a run is. Positive infinity gives the least integer, so it never counts as plenty.
int Truncate(float value);

} // namespace battle
