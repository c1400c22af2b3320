// The heroes that the player owns, with what each can do next.
#pragma once

#include "server/records/GrowthRecords.h"
#include "server/routing/DataBase.h"

#include <map>

namespace config {
struct HeroConfig;
} // namespace config

namespace playerdata {

class HeroServerData : public server::DataBase<server::Records<server::Hero>>, public server::IRedDotCalculate {
public:
    enum EHeroStatus {
        None = 0,
        UnLock = 1,
        Equip = 2,
        ConfigUp = 4,
        ResUp = 8,
        ConfigBreak = 16,
        ResBreak = 32,
        Max = 64
    };

    void hero(const base::Json& data);
    void _hero(const base::Json& data);
    void DataUpdated() override;
    server::FirstCalculators AddFirstCalRedDot() override;

    std::shared_ptr<server::Hero> CurWearHero();
    void SetCurWearHero(std::shared_ptr<server::Hero> worn) { _CurWearHero = std::move(worn); }
    std::shared_ptr<server::Hero> GetHero(int heroId) const;
    bool IsHadHero(int heroId) const { return _dataDic.contains(heroId); }
    bool IsHeroGotLv(int heroId, int lv) const;
    bool IsHeroGotStar(int heroId, int targetStar) const;
    // The levels still to go until the next star.
    int DiffLvStarUp(int heroId) const;
    static const config::HeroConfig* GetHeroConfig(int heroId);
    // Every hero of the game: the owned ones first, by level.
    const std::vector<const config::HeroConfig*>& GetHeroConfigs() const { return _heroConfigs; }

    // These answer as of the last SetData.
    EHeroStatus GetHeroStatus(int heroId) const;
    bool IsHeroMax(int heroId) const { return Has(heroId, Max); }
    bool IsHeroUnLock(int heroId) const { return Has(heroId, UnLock); }
    bool IsHeroEquip(int heroId) const { return Has(heroId, Equip); }
    bool IsHeroUpgrade(int heroId) const { return Has(heroId, ConfigUp | ResUp); }
    bool IsHeroBreak(int heroId) const { return Has(heroId, ConfigBreak | ResBreak); }

    void SetData();
    void OnCalRedDot();

private:
    bool Has(int heroId, int flags) const { return (GetHeroStatus(heroId) & flags) == flags; }
    int InternalGetHeroStatus(int heroId) const;
    bool HeroConfigsSort(const config::HeroConfig& a, const config::HeroConfig& b) const;

    std::map<int, std::shared_ptr<server::Hero>> _dataDic;
    std::vector<const config::HeroConfig*> _heroConfigs;
    std::shared_ptr<server::Hero> _CurWearHero;
};

} // namespace playerdata
