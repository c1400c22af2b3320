#include "startup/launch/UpdateProgress.h"

#include "engine/time/Time.h"
#include "framework/net/DownloadComponent.h"
#include "startup/launch/GameEntryMain.h"
#include "startup/launch/UIInitRootForm.h"
#include "startup/runtime/Logger.h"
#include "startup/update/FileUtils.h"

namespace startup {

void UpdateProgress::Record(const std::string& name, int64_t length, UpdateStateType state) {
    // By UpdateStateType. A start is worth a warning only when the name is listed already.
    constexpr const char* kVerdicts[] = {"invalid", nullptr, "success", "failure"};

    const auto entry = std::ranges::find(m_UpdateInfoDatas, name, &UpdateInfoData::Name);
    if (entry != m_UpdateInfoDatas.end()) {
        if (const char* verdict = kVerdicts[static_cast<int>(state)])
            Logger::Warning(fmt::format("Update '{}' is {}.", name, verdict));
        if (state == UpdateStateType::Failure)
            m_UpdateInfoDatas.erase(entry);
        else
            entry->Length = length;
        Show();
    }
    if (state == UpdateStateType::Start) m_UpdateInfoDatas.push_back({name});
}

void UpdateProgress::Show() {
    int64_t downloaded = 0;
    for (const UpdateInfoData& file : m_UpdateInfoDatas)
        downloaded += file.Length;
    const int64_t total = m_UpdateTotalZipLength;
    const float speed = GameEntryMain::Download()->CurrentSpeed();

    if (engine::Time::Now() - m_LastUpdateTime > 1) {
        m_LastUpdateTime = engine::Time::Now();
        const int seconds = speed > 0 ? std::max(0, base::ToInt(static_cast<float>(total - downloaded) / speed)) : 0;
        Logger::Info(fmt::format("Remaining time {:02}:{:02} ({}/s)", seconds / 60 % 60, seconds % 60,
                                 FileUtils::GetLengthString(base::ToInt64(speed))));
    }

    using FileUtils::GetByteLengthString;
    const std::string tips = GetByteLengthString(downloaded) + " / " + GetByteLengthString(total) + ", " +
                             GetByteLengthString(base::ToInt64(speed)) + "/s";
    base::Deref(UIInitRootForm::Instance())
        .OnRefreshLoadingProgress(static_cast<float>(downloaded), static_cast<float>(total), tips);
}

} // namespace startup
