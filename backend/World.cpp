/*
 * Gives read access to the basic table values and seed files, and moves players between the
 * database and memory. A player is stored as JSON under his id, and loading parses a separate
 * copy. A change to that copy therefore reaches the store only through SavePlayer, which then
 * publishes the player.
 */
#include "backend/World.h"

#include "backend/social/Card.h"
#include "base/Files.h"
#include "config/global/BasicTables.h"

namespace backend {

int World::Basic(std::string_view key) const {
    return tables->TbBasic->GetIntValue(key);
}

const base::Json& World::Seed(const std::string& name) {
    if (!seeds.contains(name)) {
        const std::filesystem::path file = seedFolder / (name + ".json");
        // An unreadable file becomes empty text, so it ends in the same exception as malformed
        // JSON, and nothing is cached.
        std::optional<base::Json> json = base::TryParseJson(base::ReadFile(file).value_or(""));
        if (!json) throw std::runtime_error(file.string() + " is missing or is not JSON");
        seeds[name] = std::move(*json);
    }
    return seeds[name];
}

std::optional<Player> World::LoadPlayer(int id) {
    const std::optional<std::string> text = database.Read("player", std::to_string(id));
    return text ? std::optional(Player::FromText(*text)) : std::nullopt;
}

std::vector<Player> World::LoadAllPlayers() {
    std::vector<Player> players;
    for (const std::string& text : database.ReadAll("player"))
        players.push_back(Player::FromText(text));
    return players;
}

void World::SavePlayer(const Player& player) {
    database.Save("player", player.main.id, player.ToJson());
    Publish(*this, player);
}

} // namespace backend
