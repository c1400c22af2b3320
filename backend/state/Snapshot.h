// The player's state as the client is told it at login, and what it is told of every change after that.
#pragma once

#include "backend/World.h"

namespace backend {

/// One member for each of the client's full state keys.
base::Json Snapshot(World& world, const Player& player);

/// The incremental block that takes a client from the snapshot `seen` to `current`. Nobody writes such a block by hand,
/// so a reply cannot disagree with the state, whoever or whatever changed it.
///
/// `seen` is brought forward to what the client will then hold. That can fall short of `current`: some keys carry only
/// one record a reply, and the rest follow with the next.
base::Json Increment(base::Json& seen, const base::Json& current);

} // namespace backend
