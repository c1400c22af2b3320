/*
 * Serves the patrol, the canteen and the energy refill from one Idle record. Messages are read
 * into it through Receive, DataUpdated assigns it to the snapshot, and the red-dot methods look at
 * its rewards and meals. Award rates come from the chapter table, while the fast-patrol figures
 * are fetched from the blocks that own them.
 */
#include "playerdata/progress/IdleServerData.h"

#include "config/content/ChapterTables.h"
#include "config/global/BasicTables.h"
#include "playerdata/growth/AttributeServerData.h"
#include "playerdata/progress/DailyParamsServerData.h"
#include "playerdata/social/AdvertisementServerData.h"
#include "server/routing/BlockSupport.h"
#include "shell/constants/BusinessConstants.h"

namespace playerdata {

using namespace server;

namespace {

constexpr int kHoursToSeconds = 3; // the time format
constexpr int kSecondsPerDay = 86'400;

} // namespace

void IdleServerData::idle(const Json& data) {
    Receive(data, _data);
}

void IdleServerData::_energy_update(const Json& data) {
    // The target is one field of the current record, so patrol rewards and stored meals are not
    // touched.
    if (Receive(data, _data->energy_update))
        Logger::Info(base::Format("_energy_update called {0}", _data->energy_update));
}

void IdleServerData::DataUpdated() {
    Snapshot().idle = _data;
}

FirstCalculators IdleServerData::AddFirstCalRedDot() {
    return {{EFirstType::Idle, {this, &IdleServerData::OnCalIdleRedDot}}};
}

const config::ChapterConfig* IdleServerData::GetPatrolAwardsByChapter() {
    const int reached = Snapshot().main ? Player().chapter : 1;
    // The cap keeps a player beyond the last configured chapter on its rates: chapter 12 with a
    // highest id of 10 looks up 10.
    return Tb().TbChapter->GetOrDefault(std::min(reached, Tb().TbChapter->MaxChapterConfig().Id));
}

AwardList IdleServerData::GetIdleAwardList() {
    const auto* chapter = GetPatrolAwardsByChapter();
    return chapter ? Tb().TbChapter->GetIdleAwards(*chapter) : AwardList();
}

int IdleServerData::GetIdleAmouts(int index) {
    const auto* chapter = GetPatrolAwardsByChapter();
    // Turns an amount per minute into one per hour, so 5 becomes 300; without a chapter row the
    // result is 0.
    return chapter ? Tb().TbChapter->GetIdleAmoutsByChapter(chapter->Id, index) * 60 : 0;
}

AwardList IdleServerData::GetData() const {
    AwardList awards;
    for (const auto& [itemId, amount, text] : _data->rewards)
        awards.emplace_back(itemId, amount);
    return awards;
}

std::string IdleServerData::GetPatrolTime() const {
    return TimeUtils::GetAccumlateTime(PatrolStart(), kHoursToSeconds);
}

std::string IdleServerData::GetAccumlatePatrolTime() const {
    const auto effects =
        Block<AttributeServerData>().GetAttributeCache(AttributeServerData::AttributeCacheTypeEnum::EffectResource);
    // A missing or negative bonus counts as 0, so it cannot shorten the patrol limit.
    const std::int64_t extension = effects ? std::max(base::ToInt(base::ValueOr(*effects, "idle_expand")), 0) : 0;
    const std::int64_t elapsed = TimeUtils::BeiJingTimeStampSeconds() - PatrolStart();
    // Tested before the one-day branch because the limit may be under a day. A limit of 28,800
    // plus a bonus of 3,600 is full at 32,400 seconds.
    if (elapsed >= extension + BasicInt(BasicName::MAX_IDLE_REWARDS_TIME)) return " Full";
    if (elapsed < kSecondsPerDay) return GetPatrolTime();
    // From one day on, the span shown ends at rewards_stamp instead of the current time.
    return TimeUtils::ToDeadLineString(static_cast<double>(_data->rewards_stamp) - PatrolStart(), kHoursToSeconds);
}

int IdleServerData::DailyParams() {
    return Block<DailyParamsServerData>().GetDataPoints(shell::BusinessConstants::DailyParams::IdlePass);
}

int IdleServerData::GetAdsTimes() {
    return Block<AdvertisementServerData>().GetAdTimes(
        Tb().TbBasic->Get(BasicName::IDLE_FAST_ADVERTISEMENT_ID).IntValue);
}

bool IdleServerData::GetIdleFastInfinity() {
    return Block<AttributeServerData>().ReadData()->attribute.idle_fast_infinity == 1;
}

void IdleServerData::OnCalIdleRedDot() {
    CalPatrolRedDot();
    CalCanteenRedDot();
}

void IdleServerData::CalPatrolRedDot() {
    SetRedDot(ERedDotSingleType::IdleAwards, !_data->rewards.empty());
}

void IdleServerData::CalCanteenRedDot() {
    SetRedDot(ERedDotSingleType::Canteen, !_data->canteen_meal.empty());
}

} // namespace playerdata
