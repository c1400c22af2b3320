/*
 * Reads a Player from JSON text, and turns one back into JSON.
 */
#include "backend/state/Player.h"

namespace backend {

Player Player::FromText(std::string_view text) {
    return base::FromJson<Player>(base::ParseJson(text));
}

base::Json Player::ToJson() const {
    return base::ToJson(*this);
}

} // namespace backend
