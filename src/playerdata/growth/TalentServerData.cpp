#include "playerdata/growth/TalentServerData.h"

#include "config/content/LevelTables.h"
#include "server/routing/BlockSupport.h"
#include "server/routing/ItemServerData.h"

namespace playerdata {

using namespace server;

void TalentServerData::talent(const Json& data) {
    if (!Receive(data, _data)) return;
    m_received = true;
    _talentIdDic = IndexBy(_data, &Talent::talent_id);
    LogData(__func__, data);
}

void TalentServerData::_talent(const Json& data) {
    if (IsMissing(data) || !CheckReceived()) return;
    if (base::ExpectArray(data).empty()) Logger::Error("added talent data is null !!!");
    for (const Json& element : data) {
        const auto learnt = FromJson<std::shared_ptr<Talent>>(element);
        if (!learnt) {
            Logger::Error("列表中存在无效的talent数据（null）");
            continue;
        }
        // The index takes the new record and gives back the one it replaces. That one must leave
        // the list too, or the id would be listed twice.
        if (const auto old = std::exchange(_talentIdDic[learnt->talent_id], learnt)) {
            Logger::Warning(base::Format("覆盖重复的 talent_id: {0}", learnt->talent_id));
            std::erase(_data, old);
        }
        _data.push_back(learnt);
    }
}

void TalentServerData::DataUpdated() {
    Snapshot().talent = _data;
}

FirstCalculators TalentServerData::AddFirstCalRedDot() {
    // Books come as awards and levels with the main record, so either can make the next talent learnable.
    const base::Action<> calculate{this, &TalentServerData::OnCaculateRedDot};
    return {{EFirstType::talent, calculate}, {EFirstType::Main, calculate}, {EFirstType::new_award, calculate}};
}

bool TalentServerData::CheckReceived() const {
    if (!m_received) Logger::Error("talent data is null !!!");
    return m_received;
}

const config::TalentConfig* TalentServerData::GetNextTalentConfig(int talentType) const {
    if (!CheckReceived()) return nullptr;
    const auto& rows = Tb().TbTalent->DataList();
    if (rows.empty()) {
        Logger::Error("talent config is null !!!");
        return nullptr;
    }
    if (_data.empty()) return rows.front();
    const auto next = std::find_if(rows.begin() + 1, rows.end(), [&](const auto* row) {
        return row->TalentType == talentType && !TalentActivated(row->Id);
    });
    return next == rows.end() ? nullptr : *next;
}

bool TalentServerData::IsTalentReachLevel(int talentId) {
    const auto* row = Tb().TbTalent->GetOrDefault(talentId);
    if (!row) Logger::Error("talent config is null !!!");
    return row && Player().level >= row->RequireLevel;
}

bool TalentServerData::GetIsCanActive(const config::TalentConfig* row) {
    // Null, the answer for a finished line, counts as not learnable.
    return row && HasItems(row->CostItem, row->CostAmount) && Player().level >= row->RequireLevel;
}

void TalentServerData::OnCaculateRedDot() {
    SetRedDot(ERedDotSingleType::Talent,
              GetIsCanActive(GetNextTalentConfig(1)) || GetIsCanActive(GetNextTalentConfig(2)));
}

} // namespace playerdata
