// The made-up players and clubs that keep a lone player company.
#include "backend/commands/Families.h"
#include "backend/social/Club.h"
#include "backend/social/Social.h"
#include "config/content/EquipmentTables.h"
#include "config/content/WeaponTables.h"

namespace backend {
namespace {

// One made-up player as the seed JSON describes it. A position of 0 means that founding or joining
// the club decides it.
struct SamplePlayer {
    int id = 0, level = 1, chapter = 1, cheers = 0, hours_away = 0, strengthen = 0, position = 0, contribution = 0;
    std::string name;
    WornAvatars worn;
    std::vector<int> equipment;
    std::vector<std::tuple<int, int, int>> weapons; ///< (id, level, stars)
    VORLEK_FIELDS(id, level, chapter, cheers, hours_away, strengthen, position, contribution, name, worn, equipment,
                  weapons)
};

struct SampleClub {
    int level = 1, fund = 0, join_threshold = 1;
    std::string name, notice;
    std::vector<SamplePlayer> members; ///< The captain first.
    VORLEK_FIELDS(level, fund, join_threshold, name, notice, members)
};

// No account leads to it, so nobody can log in as one.
Player Make(World& world, const SamplePlayer& sample) {
    Player player = CreatePlayer(world, 1, "", sample.id);
    player.main.name = sample.name;
    player.main.level = sample.level;
    player.main.chapter = sample.chapter;
    player.ledger.worshiped_times = sample.cheers;
    // Hours become seconds: 5 hours away puts last_seen 18000 before now.
    player.ledger.last_seen = world.now - sample.hours_away * 3600;
    player.alliance_params.contribution_history = sample.contribution;
    for (const auto& [type, id] : sample.worn)
        player.ledger.worn[type] = id;
    for (EquipmentCell& cell : player.equipment_cell)
        cell.strengthen_level = sample.strengthen;

    // RollEquipment takes a Command, so one is made around this player although no client sent
    // anything.
    Command command(world, player);
    for (const int id : sample.equipment)
        player.equipment.push_back(
            {player.NewRecordId(), world.tables->TbEquipment->Get(id).EquipmentClass, id, RollEquipment(command, id)});
    // Ensure reuses the record if the new player already has this weapon, so it is overwritten and
    // not listed twice. The 0 is the shard count; grade and attribute stay empty, as in other
    // stored records.
    for (const auto& [id, level, star] : sample.weapons)
        Ensure(player.weapon, &Weapon::weapon_id, id) = {id, level, star, 0, world.tables->TbWeapon->Get(id).Quality};
    return player;
}

} // namespace

void SeedSamples(World& world) {
    // The marker, the players and the clubs share one transaction, committed only after the last
    // club is saved.
    Database::Transaction transaction(world.database);
    // The marker alone decides, so sample players removed later are not made again.
    if (world.database.Read("seeded", "samples")) return;
    world.database.Write("seeded", "samples", "true");
    // Real players' luck must not depend on whether the database was new.
    const base::Random dice = std::exchange(world.random, base::Random());

    for (const SampleClub& sample : base::FromJson<std::vector<SampleClub>>(world.Seed("Samples"))) {
        // Empty until the first member founds the club; the members after that enrol in it. The
        // order of the list therefore matters.
        std::optional<Club> club;
        for (const SamplePlayer& member : sample.members) {
            Player player = Make(world, member);
            if (club)
                Enrol(world, *club, player);
            else
                club = FoundClub(world, player, sample.name);
            if (member.position != 0) player.alliance_params.position = member.position;
            // Saved only now, because founding or enrolling and the position above still work on
            // this local player.
            world.SavePlayer(player);
        }
        // A sample club without members stops the seeding here, since value() throws on an empty
        // optional. The lines below may then use the club unchecked.
        club.value().level = sample.level;
        club->fund = sample.fund;
        club->join_threshold = sample.join_threshold;
        club->notice = sample.notice;
        SaveClub(world, *club);
    }
    // Puts back the generator set aside above, so the rolls made for the samples leave no trace in
    // it.
    world.random = dice;
    transaction.Commit();
}

} // namespace backend
