// The registry of all configuration tables. The configuration component (or the local server) loads one at start-up
// and keeps it; after that nothing changes it. Each table is a member named like its class:
//
//     const ItemConfig& gold = tables.TbItem->Get(10001);
//
// This header only names the tables. Include the header of the family you use; they are listed below.
#pragma once

#include "base/Task.h"
#include "config/table/ConfigByteBuffer.h"
#include "config/table/ConfigRowBase.h"

#include <filesystem>
#include <memory>
#include <optional>

// Every table, in the order in which they are loaded and resolved.
// clang-format off
#define VORLEK_TABLES(X) \
    X(TbSounds) X(TbLanguage) X(TbEntity) X(TbCode) X(TbEnemy) X(TbHero) X(TbShop) X(TbBase) X(TbHandAnim) X(TbItem) \
    X(TbChapter) X(TbChapterSpawn) X(TbWeapon) X(TbWeaponMerge) X(TbCard) X(TbAttribute) X(TbBond) X(TbBasic) \
    X(TbOnSale) X(TbStore) X(TbMarket) X(TbLotto) X(TBMonthlyGift) X(TbSigning) X(TBFirstRecharge) X(TbLevel) \
    X(TbName) X(TbTalent) X(TbTask) X(TbTaskIntegral) X(TbChapterBox) X(TbBuff) X(TbEquipment) X(QColor) \
    X(TbChapterChallenge) X(TbBattleItem) X(TbStrengthen) X(TbSpirit) X(TbWeaponUpgrade) X(TbWeaponBreak) \
    X(TbAlliance) X(TbAllianceBonus) X(TbAllianceBoss) X(TbAllianceBusiness) X(TbAllianceDonate) \
    X(TbAlliancePosition) X(TbAllianceStore) X(TbAllianceTechnology) X(TbSkin) X(TbPublicMail) X(TbAvatar) \
    X(TbWeaponLabel) X(TbEquipmentSuit) X(TbPermit) X(TbFund) X(TbRankTarget) X(TbFunctionShow) X(TbTerrain) \
    X(TbLines) X(TbStrengthSuit) X(Shape) X(TbHelp) X(TbHeroBreak) X(TbHeroUpgrade) X(TbHandbook) X(TbInvite) \
    X(TbEmoji) X(TbEnemyLogic) X(TbTDChapter) X(TbWaveSpawnStrategy) X(TbStoreTrans)
// clang-format on

namespace config {

// config/global/BasicTables.h
class TbBasic;
class TbBase;
// config/global/AttributeTables.h
class TbAttribute;
class QColor;
// config/global/FunctionTables.h
class TbFunctionShow;
// config/global/SoundTables.h
class TbSounds;
// config/global/TextTables.h
class TbLanguage;
class TbCode;
class TbName;
class TbHelp;
class TbEmoji;
// config/content/ChapterTables.h
class TbChapter;
class TbChapterSpawn;
class TbTerrain;
// config/content/DefenceTables.h
class TbTDChapter;
class TbWaveSpawnStrategy;
// config/content/EntityTables.h
class TbEntity;
class TbBuff;
class TbBattleItem;
// config/content/EnemyTables.h
class TbEnemy;
class TbEnemyLogic;
// config/content/CardTables.h
class TbCard;
// config/content/ShapeTables.h
class Shape;
// config/content/WeaponTables.h
class TbWeapon;
class TbWeaponLabel;
class TbWeaponMerge;
class TbBond;
// config/content/WeaponGrowthTables.h
class TbWeaponUpgrade;
class TbWeaponBreak;
// config/content/HeroTables.h
class TbHero;
class TbHeroUpgrade;
class TbHeroBreak;
// config/content/ItemTables.h
class TbItem;
// config/content/EquipmentTables.h
class TbEquipment;
class TbEquipmentSuit;
class TbStrengthen;
class TbStrengthSuit;
class TbLines;
// config/content/AvatarTables.h
class TbAvatar;
class TbSpirit;
// config/content/SkinTables.h
class TbSkin;
class TbHandAnim;
// config/content/LevelTables.h
class TbLevel;
class TbTalent;
// config/content/StoreTables.h
class TbStore;
class TbStoreTrans;
class TbShop;
// config/content/MarketTables.h
class TbMarket;
class TbLotto;
class TbOnSale;
// config/content/OfferTables.h
class TBMonthlyGift;
class TBFirstRecharge;
class TbPermit;
class TbFund;
// config/content/TaskTables.h
class TbTask;
class TbTaskIntegral;
class TbSigning;
// config/content/ProgressTables.h
class TbChapterBox;
class TbChapterChallenge;
class TbRankTarget;
class TbHandbook;
// config/content/SocialTables.h
class TbInvite;
class TbPublicMail;
// config/content/AllianceTables.h
class TbAlliance;
class TbAlliancePosition;
class TbAllianceDonate;
class TbAllianceStore;
class TbAllianceBoss;
class TbAllianceTechnology;
class TbAllianceBonus;
class TbAllianceBusiness;

struct TableSlot;

class Tables : public base::Object {
public:
    // Given a file name such as "tolv_tbitem", delivers that file's bytes.
    using Loader = std::function<base::Task<ConfigByteBuffer>(std::string file)>;
    // Given the file of a table that was delivered but did not read and why, delivers another copy of it to read once
    // in its place, or nothing, and the table fails as it did.
    using Fallback = std::function<base::Task<std::optional<ConfigByteBuffer>>(std::string file, std::string why)>;

    // Asks for all files at once and builds each table as its file arrives, reading each once. Fails as soon as one
    // load does; the others run on for as long as the registry lives.
    base::Task<> LoadAsync(Loader loader, Fallback fallback = {});

    // Loads at once from a folder that holds "ConfigVersion.xml" and "Datas", as the pack tool writes it.
    static std::shared_ptr<Tables> LoadFromFolder(const std::filesystem::path& folder);
    static std::shared_ptr<Tables> Load(const std::function<ConfigByteBuffer(const TableSlot& slot)>& read);

    void TranslateText(const Translator& translator) const;

#define VORLEK_TABLE_MEMBER(Name) std::shared_ptr<const config::Name> Name;
    VORLEK_TABLES(VORLEK_TABLE_MEMBER)
#undef VORLEK_TABLE_MEMBER

private:
    void Resolve() const;
};

} // namespace config
