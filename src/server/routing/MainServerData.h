// The block of the main record: level, currencies, energy and chapter. From the first full record on it also runs the
// hall's two timers, which refresh the resources and count down to the next energy point.
#pragma once

#include "server/records/JsonMerge.h"
#include "server/records/Main.h"
#include "server/routing/DataBase.h"

#include <unordered_map>

namespace server {

class MainServerData : public DataBase<std::shared_ptr<Main>>, public IRedDotCalculate {
public:
    bool IsNeedLevelUp = false;

    MainServerData() : DataBase(std::make_shared<Main>()) {}
    ~MainServerData() override;
    static MainServerData& ServerData() { return Block<MainServerData>(); }

    void main(const base::Json& data);
    // Adds to the named fields.
    void _main(const base::Json& data);
    // Sets the named fields.
    void _main_to(const base::Json& data);
    void _energy(const base::Json& data);
    void _cost(const base::Json& data);
    void DataUpdated() override;
    SecondCalculators AddSecondCalRedDot() override;

    // The chapter selected in the hall; never beyond the one reached.
    int CurrentChapter() const { return _currentChapter; }
    void SetCurrentChapter(int chapter) { _currentChapter = std::min(chapter, _data->chapter); }
    bool IsGuideUser() const { return _data->chapter < 2; }
    int GetResAmount(std::string_view resId) const;
    template <class V>
    V GetFieldValue(std::string_view fieldName, V defaultValue) const {
        return GetFeildValue(_data.get(), fieldName, defaultValue);
    }
    // Now and the moment of the next energy point, in seconds; zeros while that is unknown.
    std::pair<std::int64_t, std::int64_t> GetEnergyUpdateTime() const;

    void UpdateResource();
    void StartRepeatUpdateResource();
    void StartEnergyUpdateTimer();
    void OnMainSubExpRedDot();
    void OnFunctionShowPreviewRedDot();

private:
    static constexpr int _timeIntervl = 60'000;
    static constexpr int _energyUpdateTimer = 1'000;

    void OnEnergyTick();
    void SendEnergyCountdown() const;
    // Sends the amount event of each item kept in the record whose amount is not what its listeners were last told.
    void TellChangedAmounts();

    int _currentChapter = 1;
    int _updateResourceTimeId = -1;
    int _energyUpdateTimeId = -1;
    std::unordered_map<int, int> _toldAmounts; // by item id
};

} // namespace server
