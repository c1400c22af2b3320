/*
 * Works out the sign-in state from one Signing record and the signing table. Day rows describe the
 * daily cycle and Accumulate rows the boxes, and both are measured against sign_times. The red dot
 * combines the two results for the current page of boxes.
 */
#include "playerdata/progress/SigningServerData.h"

#include "config/content/TaskTables.h"
#include "playerdata/progress/ChestPage.h"
#include "server/routing/BlockSupport.h"

namespace playerdata {

using namespace server;
using config::SigningConfig;

namespace {

constexpr int kBoxesPerPage = 4;

const config::RowList<SigningConfig>& RowsOf(ESignType type) {
    return Tb().TbSigning->GetDataBySignType(base::EnumDescription(type));
}

} // namespace

void SigningServerData::sign(const Json& data) {
    Receive(data, _data);
}

void SigningServerData::DataUpdated() {
    Snapshot().sign = _data;
}

FirstCalculators SigningServerData::AddFirstCalRedDot() {
    return {{EFirstType::Signing, {this, &SigningServerData::OnCalSignRedDot}}};
}

std::vector<const SigningConfig*> SigningServerData::GetFourthAccSigningConfigs() const {
    return ChestPage(RowsOf(ESignType::Accumulate), &SigningConfig::Requirement,
                     _data ? _data->accumulate_done : std::vector<int>(), kBoxesPerPage);
}

float SigningServerData::GetAccumulateProgress() const {
    return _data ? ChestPageProgress(RowsOf(ESignType::Accumulate), GetFourthAccSigningConfigs(), _data->sign_times)
                 : 0;
}

bool SigningServerData::CanAccSign(int accId) const {
    const auto* row = Tb().TbSigning->GetOrDefault(accId);
    // Claimed boxes are recorded by their requirement, not by row id, so the requirement is what
    // must be looked up.
    return _data && row && _data->sign_times >= row->Requirement && !IsAccumulateDone(row->Requirement);
}

bool SigningServerData::IsTodaySigned() const {
    const auto& days = RowsOf(ESignType::Day);
    if (days.empty() || (_data && _data->last_sign == TimeUtils::DateTimeToYYMMDD(TimeUtils::BeiJingDateTime())))
        return false;
    const int cycle = std::ranges::max(days, {}, &SigningConfig::Requirement)->Requirement;
    const std::int64_t taken = _data ? _data->sign_times : 0;
    // The remainder wraps the count into the cycle. With 7 days, 9 sign-ins give 9 % 7 + 1 = day
    // 3, and 7 give day 1 again. A cycle of 0 skips the division.
    return FindBy(days, &SigningConfig::Requirement, (cycle == 0 ? taken : taken % cycle) + 1) != nullptr;
}

void SigningServerData::OnCalSignRedDot() {
    const auto page = GetFourthAccSigningConfigs();
    const bool boxWaits = std::ranges::any_of(page, [this](const auto* box) { return CanAccSign(box->Id); });
    // Without a page of boxes the dot stays off, even if today's sign-in is open.
    SetRedDot(ERedDotSingleType::Signing, !page.empty() && (boxWaits || IsTodaySigned()));
}

} // namespace playerdata
