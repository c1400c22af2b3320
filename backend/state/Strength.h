// How strong a player is: every attribute, by where it comes from, worked out afresh from what the player has.
#pragma once

#include "backend/World.h"

namespace backend {

struct Strength {
    Attributes total;
    /// By the names of the client's "attribute_cache": "equipment", "gem", "talent", "avatar"...
    std::map<std::string, Attributes> sources;
    /// One figure for all of it, as the rankings compare players.
    int grade = 0;

    void Add(const std::string& source, const std::string& attribute, float amount);
    int Whole(const std::string& attribute) const;
};

int GradeOf(const Attributes& attributes);
Strength StrengthOf(World& world, const Player& player);

/// The "attribute" record of the snapshot and of a profile.
base::Json AttributeRecord(World& world, const Player& player);

} // namespace backend
