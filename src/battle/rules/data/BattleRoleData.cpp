/*
 * Prepares, fills and empties the data of one run, which the data container holds and RoleData
 * hands out by reference. The Init methods take their starting values from settings, tables and
 * the player's saved data, and the chapter and terrain setters look up their rows. ClearData
 * returns the run's progress to nothing, so it has to come before the setters and not after them.
 */
#include "battle/rules/data/BattleRoleData.h"

#include "battle/rules/data/Settings.h"
#include "config/content/AvatarTables.h"
#include "config/content/ChapterTables.h"
#include "config/content/HeroTables.h"
#include "config/loading/GameTables.h"
#include "playerdata/growth/AttributeServerData.h"
#include "playerdata/growth/HeroServerData.h"
#include "server/routing/DataContainer.h"
#include "shell/registry/CustomGameEntry.h"

namespace battle {

using config::Tb;

BattleRoleData& RoleData() {
    return shell::CustomGameEntry::Get<server::DataContainer>()->BattleRoleData();
}

void RunBattleData::Clear() {
    SpawnQueue.clear();
    TriggerNodeAreaIndex.clear();
    CurrentMeters.Clear();
    MaxMeters = 0;
}

void BattleRoleData::InitData() {
    InitAdData();
    InitStore();
    InitAttributeData();
}

void BattleRoleData::InitAdData() {
    MaxRebirthTime = 1;
    CurrentRebirthTime = 0;
}

void BattleRoleData::InitStore() {
    StoreRefreshCostConfig = ListSetting(BasicName::BATTLE_STORE_REFRESH_SILVER_COST_BY_TIMES);
    // StoreRefreshCost needs at least one price, so an empty setting becomes a single price of 1.
    if (StoreRefreshCostConfig.empty()) StoreRefreshCostConfig = {1};
    StoreAdRefreshWeaponMaxTimes = IntSetting(BasicName::BATTLE_STORE_REFRESH_ADVERTISEMENT_TIMES);
    StoreAdRefreshGridMaxTimes = IntSetting(BasicName::BATTLE_STORE_REFRESH_GRID_ADVERTISEMENT_TIMES);
    StoreSaleRatio = FloatSetting(BasicName::BATTLE_STORE_SALE_RATIO);
}

void BattleRoleData::InitAttributeData() {
    const auto worn = server::Block<playerdata::HeroServerData>().CurWearHero();
    // Hero 1 stands in when the player wears none.
    PlayerTransformConfig = Tb().TbHero->GetOrDefault(worn ? worn->hero_id : 1);

    ClearAllMerginData2();
    const int rows = IntSetting(BasicName::BATTLE_INIT_PACKAGE_ROWS);
    const int cols = IntSetting(BasicName::BATTLE_INIT_PACKAGE_COLS);
    // Opens the corner that starts at row 0 and column 0. With 3 rows and 4 columns the cell at
    // row 2, column 3 opens, and the one at row 3, column 0 is left as it was.
    for (auto& row : CurrentBagMergeList2)
        for (BattleStoreCellObjcet& cell : row)
            if (cell.row < rows && cell.col < cols) cell.Status = BattleStoreCellStatus::Unlock;
    RefreshCurrentMergeList();
}

void BattleRoleData::InitAvatar() {
    const auto& record = server::Block<playerdata::AttributeServerData>().ReadData();
    // Without a record the avatar fields keep what they had.
    if (!record) return;
    using enum config::EAvatarType;
    SkinAvatarId = record->avatar.character_skin;
    SkinAvatarConfig = Tb().TbAvatar->GetEntity(character_skin, SkinAvatarId);
    BladeAvatarId = record->avatar.blade_skin;
    BladeAvatarConfig = Tb().TbAvatar->GetEntity(blade_skin, BladeAvatarId);
    ElfAvatarId = record->avatar.spirit_skin;
    ElfAvatarConfig = Tb().TbAvatar->GetEntity(spirit_skin, ElfAvatarId);
}

// The id is kept even if the table lacks the chapter; ChapterCfg is then null and the terrain id
// 0, so users of ChapterCfg must allow for null.
void BattleRoleData::SetChapterRelatedData(int chapterId) {
    ChapterId = chapterId;
    ChapterCfg = Tb().TbChapter->GetOrDefault(chapterId);
    SetTerrainData(ChapterCfg ? ChapterCfg->TerrainId : 0);
    // RunData.Clear sets this to zero, so a clear after this call loses the distance.
    RunData.MaxMeters = Tb().TbChapterSpawn->GetSpawnDistance(chapterId);
}

void BattleRoleData::SetTerrainData(int terrainId) {
    TerrainId = terrainId;
    TerrainCfg = Tb().TbTerrain->GetOrDefault(terrainId);
}

void BattleRoleData::ClearData() {
    TerrainId = 0;
    TerrainCfg = nullptr;
    BattleType = EBattleType::Unknown;
    SceneExistCard.clear();
    RunData.Clear();
    TDData.Clear();
    ClearAdData();
    ClearChapter();
    ClearAvatar();

    CurrentBagMergeList.clear();
    CurrentMergeList.clear();
    CurrentCard.clear();
    BladeAttributeDict.clear();
    BladeNormalizedAttr.clear();
    WaveNormalizedAttr.clear();
    UnfreezeBag();
    // Assigns a fresh base part, which resets every field of OutsideAttributes at once, including
    // any added to it later. The grouped attributes add up in ProcessOutside, so without this the
    // bonuses of one battle would carry over into the next.
    static_cast<OutsideAttributes&>(*this) = {};

    GuideStore.clear();
    IsInShop = false;
    StoreAdRefreshWeaponTimes = StoreAdRefreshGridTimes = StoreRefreshTimes = SilverCoinPerRound = 0;
    SaleObjectList.clear();

    SilverCoin.Clear();
    GoldCoin.Clear();
    WeaponDamageDict.clear();
    KillEnemy = KillWarden = KillBoss = 0;
}

// Takes away the one rebirth too; InitAdData has to grant it again.
void BattleRoleData::ClearAdData() {
    MaxRebirthTime = CurrentRebirthTime = 0;
}

void BattleRoleData::ClearAvatar() {
    SkinAvatarId = BladeAvatarId = ElfAvatarId = 0;
    SkinAvatarConfig = BladeAvatarConfig = ElfAvatarConfig = nullptr;
}

void BattleRoleData::ClearChapter() {
    ChapterId = ChapterChallengeId = TDChapterId = 0;
    ChapterCfg = nullptr;
    ChapterChallengeCfg = nullptr;
    TDChapterCfg = nullptr;
    AdvertisementAward = false;
}

// The last price holds for all further refreshes: with prices 1, 2 and 4, the first refresh costs
// 1, the third 4 and the eighth 4 as well. The list must not be empty, or size() - 1 would wrap
// round and at() would throw.
int BattleRoleData::StoreRefreshCost() const {
    const auto refresh = static_cast<std::size_t>(StoreRefreshTimes);
    return StoreRefreshCostConfig.at(std::min(refresh, StoreRefreshCostConfig.size() - 1));
}

// Depends on the order of the offers, and an empty place counts too: no offers give 19, while a
// single empty place gives 19 * 31 = 589. The sums wrap because plain signed overflow would be
// undefined.
int BattleRoleData::SaleObjectDataHash() const {
    int hash = 19;
    for (const auto& offer : SaleObjectList)
        hash = base::WrappingAdd(base::WrappingMul(hash, 31), offer ? offer->GetHashCode() : 0);
    return hash;
}

} // namespace battle
