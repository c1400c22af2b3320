// Talents, and the levels and stars of weapons, heroes and skins.
#include "backend/commands/Families.h"
#include "config/content/AvatarTables.h"
#include "config/content/HeroTables.h"
#include "config/content/LevelTables.h"
#include "config/content/WeaponGrowthTables.h"

namespace backend {
namespace {

base::Json AddTalent(Command& command) {
    Player& player = command.player;
    const config::TalentConfig& row = Existing(command.tables.TbTalent->GetOrDefault(command.Int("talent_id")));
    const auto isLearnt = [&](int id) { return FindBy(player.talent, &Talent::talent_id, id) != nullptr; };
    Require(!isLearnt(row.Id), Code::AlreadyClaimed);
    // A PreId of 0 means that the talent has no forerunner.
    Require(row.PreId == 0 || isLearnt(row.PreId), Code::Locked);
    Require(player.main.level >= row.RequireLevel, Code::LevelTooLow);
    command.Spend(row.CostItem, row.CostAmount);
    player.talent.push_back({row.Id, row.TalentType});
    return nullptr;
}

// Weapons and heroes pay alike: with spare copies of themselves and one material. A null step is past the last.
template <class Step>
const Step& Pay(Command& command, int& copies, const Step* step) {
    // Callers pass the result of a table lookup straight on, so this is where a missing step turns
    // into a refusal. After it the step can be dereferenced.
    Require(step, Code::AtMaximum);
    Require(copies >= step->UpgradeCost, Code::NotEnough);
    // The copies are the owned record's own amount, passed by reference, so the weapon or hero is
    // charged directly and not through the bag.
    copies -= step->UpgradeCost;
    command.Spend(step->UpgradeItemCost, step->UpgradeItemAmount);
    return *step;
}

template <class Owned, class Step>
const Step& LevelUp(Command& command, Owned& owned, const Step* step) {
    // A null step passes here so that Pay can answer with AtMaximum. Levels wait for stars, and
    // StarUp makes stars wait for levels, so the two have to be raised in turn.
    Require(!step || owned.star >= step->StarRequirement, Code::NotReady);
    owned.level = Pay(command, owned.amount, step).TargetLevel;
    return *step;
}

template <class Owned, class Step>
const Step& StarUp(Command& command, Owned& owned, const Step* step) {
    Require(!step || owned.level >= step->LevelRequirement, Code::NotReady);
    // The new star is read from the step's row and not counted up, so the table decides where a
    // step leads.
    owned.star = Pay(command, owned.amount, step).TargetStar;
    return *step;
}

/// The elf learns from every step of the weapons it carries.
void TeachElf(Command& command, int exp) {
    Spirit& elf = command.player.spirit;
    const config::TbSpirit& stars = *command.tables.TbSpirit;
    Increase(elf.exp, exp);
    // Without a row for the next star the elf stays where it is and its experience piles up. If
    // star 1 asks for 100 and star 2 for 200, an elf at star 1 with 350 reaches star 3 with 50
    // left.
    while (stars.GetOrDefault(elf.star + 1) && elf.exp >= stars.Get(elf.star).Exp)
        elf.exp -= stars.Get(elf.star++).Exp;
}

Weapon& ChosenWeapon(Command& command) {
    return Existing(FindBy(command.player.weapon, &Weapon::weapon_id, command.Int("weapon_id")));
}

base::Json WeaponUpgrade(Command& command) {
    Weapon& weapon = ChosenWeapon(command);
    // Steps are found by the present level, so this must be read before LevelUp changes it.
    const auto* step = command.tables.TbWeaponUpgrade->GetWeaponUpgradeConfig(weapon.weapon_id, weapon.level);
    // LevelUp runs first and throws on a refusal, so the elf learns only from steps that were paid
    // for.
    TeachElf(command, LevelUp(command, weapon, step).SpiritExp);
    return base::Json::array();
}

base::Json WeaponBreak(Command& command) {
    Weapon& weapon = ChosenWeapon(command);
    // Found by the present star, where WeaponUpgrade goes by the level.
    const auto* step = command.tables.TbWeaponBreak->GetWeaponBreakConfig(weapon.weapon_id, weapon.star);
    TeachElf(command, StarUp(command, weapon, step).SpiritExp);
    return base::Json::array();
}

Hero& ChosenHero(Command& command) {
    return Existing(FindBy(command.player.hero, &Hero::hero_id, command.Int("hero_id")));
}

base::Json HeroUpgrade(Command& command) {
    Hero& hero = ChosenHero(command);
    // The step that comes back is not used, since heroes teach the elf nothing.
    LevelUp(command, hero, command.tables.TbHeroUpgrade->GetHeroUpgradeConfig(hero.hero_id, hero.level));
    return base::Json::array();
}

base::Json HeroBreak(Command& command) {
    Hero& hero = ChosenHero(command);
    StarUp(command, hero, command.tables.TbHeroBreak->GetByHeroIdAndStar(hero.hero_id, hero.star));
    return base::Json::array();
}

base::Json HeroWear(Command& command) {
    const Hero& chosen = ChosenHero(command);
    // The chosen hero is a reference into this same list, so comparing addresses marks exactly one
    // as worn and clears the rest.
    for (Hero& hero : command.player.hero)
        hero.bool_wear = &hero == &chosen;
    return base::Json::array();
}

// Activates a skin that the player lacks, and gives an owned one its next star.
base::Json AvatarBreak(Command& command) {
    Player& player = command.player;
    const auto typeName = command.Arg<std::string>("avatar_type");
    const int id = command.Int("avatar_id");
    // A name that is no avatar type gives no value, and Existing refuses it below.
    const auto type = base::ParseEnum<config::EAvatarType>(typeName);
    const config::AvatarTypeConfigData& kind =
        Existing(command.tables.TbAvatar->GetAvatarTypeConfigData(Existing(type)));
    const auto owned = std::ranges::find_if(
        player.avatar, [&](const Avatar& avatar) { return avatar.avatar_type == typeName && avatar.avatar_id == id; });
    const bool isNew = owned == player.avatar.end();
    // The test for a new skin comes first, because without an owned record there is no star to
    // read.
    Require(isNew || !kind.HasMaxStar(id, owned->star), Code::AtMaximum);
    // The row of star 0 holds the price of activating a skin, and the row of the present star the
    // price of the next one.
    const config::AvatarConfig& row = Existing(kind.GetAvatarConfig(id, isNew ? 0 : owned->star));
    command.Spend(row.UpgradeItemCost, row.UpgradeItemAmount);
    // A new skin is only added to what the player owns; putting it on is left to AvatarWear.
    if (isNew)
        player.avatar.push_back({player.NewRecordId(), typeName, id});
    else
        ++owned->star;
    return nullptr;
}

} // namespace

void AddGrowthCommands(Commands& commands) {
    commands["add_talent"] = AddTalent;
    commands["weapon_upgrade"] = WeaponUpgrade;
    commands["weapon_break"] = WeaponBreak;
    commands["hero_upgrade"] = HeroUpgrade;
    commands["hero_break"] = HeroBreak;
    commands["hero_wear"] = HeroWear;
    commands["avatar_break"] = AvatarBreak;
}

} // namespace backend
