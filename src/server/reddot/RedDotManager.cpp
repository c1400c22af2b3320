/*
 * Keeps an on or off flag per single red dot and runs the calculators registered under a trigger
 * name. RefreshIncremental runs those of one trigger, and a calculator that has run is skipped
 * until FrameEnd clears its mark, so several replies in one frame cost one calculation. RefreshAll
 * walks all triggers and clears each one's marks straight away. A bundle has no flag of its own:
 * CheckRedDot derives it from its singles at each call, so only singles are ever set.
 */
#include "server/reddot/RedDotManager.h"

#include "server/routing/BlockSupport.h"

namespace server {

namespace {

// A single may belong to several bundles. Talent, for instance, lights both BigSword and
// EquipmentAll.
std::map<ERedDotBundleType, std::vector<ERedDotSingleType>> Bundles() {
    using enum ERedDotSingleType;
    using Bundle = ERedDotBundleType;
    return {
        {Bundle::ElfModel, {Weapon, SpiritSkin, WeaponAd}},
        {Bundle::AllianceModel, {AllianceBoss, AllianceDonate, AllianceTechnology, AllianceBossAward}},
        {Bundle::ServiceOpeningTaskModel,
         {ServiceOpeningTask, ServiceOpeningTaskIntegral, SevenTask1, SevenTask2, SevenTask3, SevenTask4, SevenTask5,
          SevenTask6, SevenTask7}},
        {Bundle::MainFold, {Mail, PublicMail}},
        {Bundle::TaskModel,
         {DailyTask, WeeklyTask, TotalTask, DailyTaskIntegral, WeeklyTaskIntegral, TotalTaskIntegral}},
        {Bundle::RankModel, {Worship, ChapterMilestone, GradeMileStone, WeaponMileStone, AllianceMileStone}},
        {Bundle::BigSword, {Talent, BladeSkin}},
        {Bundle::MapModel,
         {AllianceBoss, AllianceDonate, AllianceTechnology, AllianceBossAward, Canteen, NormalHandbook, EliteHandbook,
          BossHandbook}},
        {Bundle::DailyTaskModel, {DailyTask, DailyTaskIntegral}},
        {Bundle::WeeklyTaskModel, {WeeklyTask, WeeklyTaskIntegral}},
        {Bundle::TotalTaskModel, {TotalTask, TotalTaskIntegral}},
        {Bundle::GiftPackAll,
         {FirstRecharge, DailyRechargeAll, OnSaleWeekly, OnSaleMonthly, FreeMonthlyGift, OneThreeSixMonthGift}},
        {Bundle::EquipmentAll,
         {EquipmentMade, EquipmentBag, EquipmentStrengthen, EquipmentPhaseLevelUp, GemCompose, Talent, BladeSkin,
          CharacterSkin}},
        {Bundle::MailAndPublicMail, {Mail, PublicMail}},
        {Bundle::HandbookModel, {NormalHandbook, EliteHandbook, BossHandbook}},
    };
}

} // namespace

void CalRedDot::Run() {
    // The size is read again on each round, so a calculator added during the run is reached as
    // well. An iterator could be invalidated when the vector grows.
    for (std::size_t i = 0; i < _executeRedDots.size(); ++i) {
        if (_executeRedDots[i].IsComputed) continue;
        _executeRedDots[i]._execute();
        // Marked only after the call returns. A calculator that throws stays unmarked and is tried
        // again at the next run, but the ones behind it are not reached in this run.
        _executeRedDots[i].IsComputed = true;
    }
}

void CalRedDot::FrameEnd() {
    for (ExecuteRedDot& calculator : _executeRedDots)
        calculator.IsComputed = false;
}

RedDotManager::RedDotManager()
    : SecondTypeDic{{"main", "main"},
                    {"main_to", "main"},
                    {"energy", "main"},
                    {"energy_update", "main"},
                    {"cost", "main"}},
      _redDotBundleSet(Bundles()) {}

bool RedDotManager::CheckRedDot(ERedDotSingleType single) const {
    return base::ValueOr(_redDotSingle, single);
}

bool RedDotManager::CheckRedDot(ERedDotBundleType bundle) const {
    const auto* singles = base::Find(_redDotBundleSet, bundle);
    // A bundle missing from the table is reported as off.
    return singles && std::ranges::any_of(*singles, [this](ERedDotSingleType single) { return CheckRedDot(single); });
}

void RedDotManager::AddCalRedDot(EFirstType trigger, base::Action<> calculator) {
    AddCalRedDot(base::EnumDescription(trigger), std::move(calculator));
}

// Both enums end up in one map keyed by text. MainSubJade registers under "main#jade", so
// RefreshIncremental must be given exactly that string to reach it.
void RedDotManager::AddCalRedDot(ESecondType trigger, base::Action<> calculator) {
    AddCalRedDot(base::EnumDescription(trigger), std::move(calculator));
}

void RedDotManager::AddCalRedDot(const std::string& triggerName, base::Action<> calculator) {
    auto& trigger = _triggerCalRedDot[triggerName];
    // The lookup above inserts a null pointer for a new name. Filling it here keeps every stored
    // trigger non-null, which RefreshAll and FrameEnd rely on when they dereference without a
    // test.
    if (!trigger) trigger = std::make_shared<CalRedDot>(triggerName);
    trigger->Add(std::move(calculator));
}

void RedDotManager::RefreshIncremental(const std::string& name) {
    // A name that nobody registered does nothing, so callers may pass any state key.
    if (const auto trigger = base::ValueOr(_triggerCalRedDot, name)) trigger->Run();
}

void RedDotManager::RefreshAll() {
    for (std::size_t i = 0; i < _triggerCalRedDot.size(); ++i) {
        CalRedDot& trigger = *_triggerCalRedDot.nth(i)->second;
        // The guard is inside the loop, so an exception ends only the current trigger's run.
        try {
            trigger.Run();
        } catch (const std::exception& error) {
            base::ReportException(
                base::Format("RedDotManager:RefreshAll error:{0} redDotName:{1}", error.what(), trigger.triggerName),
                std::current_exception());
        }
        // Outside the try block, so the marks are cleared after a failure too, and a later refresh
        // in the same frame can compute this trigger again.
        trigger.FrameEnd();
    }
}

void RedDotManager::CustomHandle(const std::string& name, const Json& value) {
    if (name == "item_cost" && value.is_object()) OnHandleItemCost(value);
}

// Currencies can be spent as items; whatever shows them listens for the field of the main record.
void RedDotManager::OnHandleItemCost(const Json& costs) {
    for (const auto& [key, amount] : costs.items()) {
        const auto itemId = base::ParseInt(key);
        const auto resource = itemId ? DataUtil::CheckItemIsResource(*itemId) : std::nullopt;
        // Skips keys that are not numbers and items that are not a resource.
        if (!resource) continue;
        // For an item whose resource is "jade" this gives "main#jade", the same text as the
        // description of MainSubJade, so calculators registered for that field run.
        const std::string name = "main#" + *resource;
        RefreshIncremental(name);
        // Sent after the calculators, so that a listener finds the flags already updated. The
        // event carries the number listed under the item's key in the costs.
        DataUtil::SendEvent(name, base::Any(amount));
    }
}

void RedDotManager::FrameEnd() {
    for (const auto& [name, trigger] : _triggerCalRedDot)
        trigger->FrameEnd();
}

void SetRedDot(ERedDotSingleType single, bool isShow) {
    Hall().RedDotManager().SetRedDot(single, isShow);
}

void SetRedDotGroup(ERedDotSingleType summary, const RedDotStates& singles) {
    for (const auto& [single, isShow] : singles)
        SetRedDot(single, isShow);
    // Computed from the list passed in, not from the stored flags: {A off, B on} turns the summary
    // on, and an empty list turns it off. The summary is a single dot itself, so it keeps this
    // value until it is set again, even if one of the singles changes on its own.
    SetRedDot(summary, std::ranges::any_of(singles, &RedDotStates::value_type::second));
}

} // namespace server
