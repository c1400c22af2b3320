/*
 * Reads award lists from JSON and opens the forms that show them. ParseAwardData is the lenient
 * reader behind the forms that take JSON, while CreateAwardByAwardStr rejects its whole list on
 * one bad row. The openers differ in what they do with an empty list.
 */
#include "shell/data/DataUtil.h"
#include "startup/runtime/Logger.h"
#include "ui/UIExtension.h"
#include "ui/params/AwardData.h"

namespace shell::DataUtil {
namespace {

using startup::Logger;
using ui::EUIFormId;
using ui::UIExtension::OpenUI;

constexpr auto kNoAwards = "奖励物品数据为空";

// Stricter than the usual reading: neither "5" nor 5.0 is an integer here.
std::optional<int> ExactInt(const base::Json& value) {
    return value.is_number_integer() ? base::TryFromJson<int>(value) : std::nullopt;
}

AwardList AwardsToShow(const base::Json& data) {
    AwardList awards = ParseAwardData(data);
    if (awards.empty()) Logger::Error(kNoAwards);
    return awards;
}

} // namespace

// A row with a non-integer id or amount is skipped, but a row that is too short throws and ends
// the loop, keeping what was read before it. [[10001,5],["x",2],[7],[10002,1]] therefore yields
// only (10001, 5).
AwardList ParseAwardData(const base::Json& data) {
    AwardList awards;
    if (data.is_null()) return awards;
    try {
        for (const base::Json& element : base::ExpectArray(data)) {
            const std::optional<int> itemId = ExactInt(element.at(0)), amount = ExactInt(element.at(1));
            if (itemId && amount) awards.emplace_back(*itemId, *amount);
            if (awards.empty()) Logger::Error(kNoAwards);
        }
    } catch (const std::exception& error) {
        Logger::Error(std::string("奖励物品数据解析错误: ") + error.what());
    }
    return awards;
}

// `.value()` throws on a non-integer, so nothing is returned partially; the error is logged and
// passed on to the caller.
MailAwardList CreateAwardByAwardStr(std::string_view text) {
    const base::Json list = base::ParseJson(text);
    MailAwardList awards;
    try {
        for (const base::Json& element : base::ExpectArray(list))
            awards.emplace_back(ExactInt(element.at(0)).value(), ExactInt(element.at(1)).value(),
                                base::JsonText(element.at(2)));
    } catch (const std::exception&) {
        Logger::Error("CreateAwardByAwardStr error");
        throw;
    }
    return awards;
}

std::vector<std::vector<int>> TupleToArray(const AwardList& list) {
    std::vector<std::vector<int>> rows;
    for (const auto& [itemId, amount] : list)
        rows.push_back({itemId, amount});
    return rows;
}

// False means no form was opened and onClose will not run, so the caller must carry on by itself.
bool OpenUIAward(const base::Json& data, base::Action<> onClose, ui::ETitleType title) {
    const AwardList awards = AwardsToShow(data);
    if (!awards.empty())
        OpenUI(EUIFormId::UIAwardForm, ui::FormData(ui::AwardData::Create(awards, std::move(onClose), title)));
    return !awards.empty();
}

void OpenUIAwardInHall(const base::Json& data, ui::ETitleType title, base::Action<> onClose) {
    const AwardList awards = ParseAwardData(data);
    // With nothing to show, the callback runs at once, so the hall's flow continues as if the form
    // had been closed.
    if (awards.empty()) return onClose();
    OpenUI(EUIFormId::UIAwardForm, ui::FormData(ui::AwardData::Create(awards, std::move(onClose), title)), true,
           EUIFormId::UIMainBattleForm);
}

// Opens the form even for an empty list; callers check beforehand if that matters.
void OpenUIAward(const AwardList& awards, base::Action<> onClose) {
    OpenUI(EUIFormId::UIAwardForm, ui::FormData(ui::AwardData::Create(awards, std::move(onClose))));
}

void OpenUIUpgrade(const base::Json& data, int level, base::Action<> onClose) {
    const AwardList awards = AwardsToShow(data);
    if (awards.empty()) return;
    OpenUI(EUIFormId::UIUpgradeForm, ui::FormData(ui::UpgradeData::Create(awards, level, std::move(onClose))), true,
           EUIFormId::UIMainBattleForm);
}

void OpenBoxAward(const AwardList& awards, base::Vec3 worldPosition) {
    OpenUI(EUIFormId::UIAwardFloatForm, ui::FormData(ui::AwardFloatData(awards, worldPosition)));
}

} // namespace shell::DataUtil
