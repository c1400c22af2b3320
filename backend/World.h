// What all players of one server share: the tables, the database, the clock and the dice. The Server owns it.
#pragma once

#include "backend/state/Player.h"
#include "backend/store/Database.h"
#include "backend/store/Secrets.h"
#include "base/Random.h"
#include "config/Tables.h"

namespace backend {

struct World {
    std::shared_ptr<const config::Tables> tables;
    Database database;
    Secrets secrets;
    std::filesystem::path seedFolder;
    base::Random random;
    /// Unix seconds. It stands still during a request.
    int now = 0;

    /// An integer of TbBasic.
    int Basic(std::string_view key) const;
    /// A file of content/seed/, read once.
    const base::Json& Seed(const std::string& name);

    /// For players other than the one whose command this is; that one is saved after the handler.
    std::optional<Player> LoadPlayer(int id);
    std::vector<Player> LoadAllPlayers();
    void SavePlayer(const Player& player);

    std::map<std::string, base::Json> seeds;
};

} // namespace backend
