// The state of the current run: the chapter, the hero's numbers, cards, coins, the merge bag and the store. The data
// container owns the one instance for the whole process; it is filled when a battle loads and cleared when it is left.
#pragma once

#include "battle/rules/data/Attributes.h"
#include "battle/rules/data/BagRecords.h"
#include "battle/rules/data/BattleInterfaceData.h"
#include "battle/rules/data/SpawnObject.h"
#include "battle/rules/data/Writeable.h"

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <typeindex>

namespace config {
struct AvatarConfig;
struct CardConfig;
struct ChapterChallengeConfig;
struct ChapterConfig;
struct HeroConfig;
struct ShapeConfig;
struct TDChapterConfig;
struct TerrainConfig;
} // namespace config

namespace battle {

class WeaponBase;

struct RunBattleData {
    std::deque<SpawnObject> SpawnQueue; // nearest first
    std::set<int> TriggerNodeAreaIndex; // the areas in which a door has been taken
    Writeable<int> CurrentMeters;
    int MaxMeters = 0;

    void Clear();
};

struct TDSpawnEnemy {
    int Wave = 0;
    float Time = 0;
    int EnemyId = 0;
    config::EnemyStatus Status = config::EnemyStatus::Normal;
};

struct TDBattleData {
    std::vector<TDSpawnEnemy> SpawnList;
    int CurrentWave = 0;
    float CurrentWaveTimer = 0;
    int MaxWave = 0;

    void Clear() { *this = {}; }
};

// What the player has earned outside the run, sorted by what it applies to.
struct OutsideAttributes {
    std::vector<int> OutsideActiveWeapon;
    base::OrderedMap<int, int> OutsideWeaponLevel;
    base::OrderedMap<int, std::vector<std::pair<std::string, float>>> OutsideAttrRawWeaponAttr;
    base::OrderedMap<int, AttributeMap> OutsideAttrWeapon;
    base::OrderedMap<int, AttributeMap> OutsideAttrLabel;
    AttributeMap OutsideAttrBlade;
    AttributeMap OutsideAttrPlayer;
    AttributeMap OutsideAttrAllCommon;
    AttributeMap OutsideAttrSpecial;
    base::OrderedMap<int, float> OutsideTransform; // by hero id
    AttributeMap OutsideAttrOther;
};

class BattleRoleData : public OutsideAttributes {
public:
    using MergeRow = const config::WeaponMergeConfig*;

    static constexpr int MaxBagCount = 16;
    static constexpr int MaxStoreSellCount = 3;
    static constexpr int BattleItemIdSilverCoin = 10001;
    static constexpr int BattleItemIdPotion = 20001;
    static constexpr int BattleItemIdGoldCoin = 40001;

    void InitData();
    void InitStore();
    void InitAttributeData();
    void InitAdData();
    void InitAvatar();
    void SetChapterRelatedData(int chapterId);
    void SetTerrainData(int terrainId);
    void ClearData();
    void ClearAdData();
    void ClearAvatar();
    void ClearChapter();

    // The stage.
    EBattleType BattleType = EBattleType::Unknown;
    EPlayMode PlayMode = EPlayMode::Unknown;
    int ChapterId = 0;
    const config::ChapterConfig* ChapterCfg = nullptr;
    int ChapterChallengeId = 0;
    const config::ChapterChallengeConfig* ChapterChallengeCfg = nullptr;
    int TDChapterId = 0;
    const config::TDChapterConfig* TDChapterCfg = nullptr;
    int TerrainId = 0;
    const config::TerrainConfig* TerrainCfg = nullptr;
    RunBattleData RunData;
    TDBattleData TDData;
    base::OrderedMap<int, int> SceneExistCard; // how many doors on the track show each card

    // The hero.
    int SkinAvatarId = 0;
    const config::AvatarConfig* SkinAvatarConfig = nullptr;
    int BladeAvatarId = 0;
    const config::AvatarConfig* BladeAvatarConfig = nullptr;
    int ElfAvatarId = 0;
    const config::AvatarConfig* ElfAvatarConfig = nullptr;
    const config::HeroConfig* PlayerTransformConfig = nullptr;
    Writeable<float> PlayerVerticalSpeed{2.2f};
    Writeable<float> PlayerHorizontalSpeed{20.0f};
    AttributeMap PlayerAttributeDict;
    AttributeMap BladeAttributeDict;
    // The blade's attributes under a weapon's keys, for the blade itself and for its wave.
    AttributeMap BladeNormalizedAttr;
    AttributeMap WaveNormalizedAttr;
    std::vector<const config::CardConfig*> CurrentCard;
    base::OrderedMap<int, int> LabelDict; // how many weapons of the bag bear each label
    // One for each entry of CurrentMergeList; null where that gives no weapon.
    std::vector<std::shared_ptr<WeaponBase>> CurrentEquipmentList;
    int MaxRebirthTime = 0;
    int CurrentRebirthTime = 0;
    bool AdvertisementAward = false;

    // The score.
    Writeable<int> SilverCoin;
    Writeable<int> GoldCoin;
    int SilverCoinPerRound = 0;
    base::OrderedMap<int, int> WeaponDamageDict; // by weapon kind
    int KillEnemy = 0;
    int KillWarden = 0;
    int KillBoss = 0;
    int TotalKillCount() const { return KillEnemy + KillWarden + KillBoss; }

    // The store.
    bool IsInShop = false;
    bool IsInGuideStore = false;
    std::deque<std::type_index> GuideStore; // the tutorial's steps still to come
    float StoreSaleRatio = 0;
    int StoreRefreshTimes = 0;
    int StoreAdRefreshWeaponTimes = 0;
    int StoreAdRefreshGridTimes = 0;
    int StoreAdRefreshWeaponMaxTimes = 0;
    int StoreAdRefreshGridMaxTimes = 0;
    std::vector<int> StoreRefreshCostConfig{1};
    std::vector<std::optional<BattleStoreSaleObject>> SaleObjectList;
    int StoreRefreshCost() const;
    int SaleObjectDataHash() const;

    // The bag, by row and column. The writers ignore a cell outside it.
    std::vector<std::vector<BattleStoreCellObjcet>> CurrentBagMergeList2;
    std::vector<MergeRow> CurrentMergeList; // its weapons in grid order, which is the order of the slots everywhere
    bool IsAutoMerge = false;
    void AddWeapon2(int row, int col, MergeRow weapon);
    void ReplaceWeaponMergeConfig2(int row, int col, MergeRow weapon);
    void RemoveWeaponMergeConfig2(int row, int col);
    void AddCurrentMerginBagGrid2(int row, int col, const config::ShapeConfig* shape);
    // Locks every cell. CurrentMergeList stays as it is until the next writer.
    void ClearAllMerginData2();
    // Shifts the bag so that its first unlocked cell lands on the target.
    void MoveUnlockGrid2(int targetRow, int targetCol);
    void RefreshCurrentMergeList();
    MergeRow GetWeaponMergeConfig(int weaponId) const;

    // The same bag as one list, row after row.
    std::vector<BattleStoreCellObjcet> CurrentBagMergeList;
    void AddCurrentMerginWeapon(int row, int col, MergeRow weapon);
    void ReplaceWeaponMergeConfig(int row, int col, MergeRow weapon);
    void RemoveWeaponMergeConfig(int row, int col);
    void MoveWeaponMergeConfig(int sourceRow, int sourceCol, int targetRow, int targetCol);
    void AddCurrentMerginBagGrid(int row, int col, const config::ShapeConfig* shape);
    void MoveUnlockGrid(int row, int col);

    // Marks that the tutorial sets by bag index. An index outside them counts as frozen.
    std::array<BattleBagFreezeState, MaxBagCount> BagFreezeState{};
    void FreezeBagExceptThis(int index, BattleBagFreezeState thisState, BattleBagFreezeState otherState);
    void UnfreezeBag();
    bool IsBagFreezeBuy(int index) const;
    bool IsBagIndexFreezeCompletely(int index) const;
};

// The data container's.
BattleRoleData& RoleData();

} // namespace battle
