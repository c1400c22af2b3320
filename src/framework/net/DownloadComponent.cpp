#include "framework/net/DownloadComponent.h"

#include "base/Files.h"
#include "engine/net/Http.h"
#include "engine/time/Time.h"
#include "engine/work/Background.h"
#include "framework/event/EventComponent.h"
#include "framework/resource/ResourceList.h"

#include <fmt/format.h>

namespace framework {
namespace {

constexpr int kDownloadsAtOnce = 3;
constexpr double kSpeedWindowSeconds = 1;

} // namespace

int DownloadComponent::AddDownload(std::string downloadPath, std::string downloadUri, base::Any userData, Check check,
                                   std::int64_t maxLength) {
    maxLength = std::max<std::int64_t>(maxLength, 0);
    m_jobs.push_back({{++m_lastSerialId, std::move(downloadPath), std::move(downloadUri), 0, std::move(userData)},
                      std::move(check),
                      maxLength,
                      maxLength < kSmallListedLength});
    return m_lastSerialId;
}

int DownloadComponent::AddUnlistedDownloadWithDeadline(std::string downloadPath, std::string downloadUri,
                                                       base::Any userData, Check check) {
    m_jobs.push_back({{++m_lastSerialId, std::move(downloadPath), std::move(downloadUri), 0, std::move(userData)},
                      std::move(check),
                      engine::kSmallAnswerBytes,
                      true});
    return m_lastSerialId;
}

bool DownloadComponent::RemoveDownload(int serialId) {
    const auto job = std::ranges::find(m_jobs, serialId, [](const Job& each) { return each.info.SerialId; });
    if (job == m_jobs.end()) return false;
    if (job->transfer) job->transfer->aborted = true;
    m_jobs.erase(job);
    return true;
}

float DownloadComponent::CurrentSpeed() const {
    std::int64_t bytes = 0;
    for (const auto& arrival : m_arrivals)
        bytes += arrival.second;
    return static_cast<float>(static_cast<double>(bytes) / kSpeedWindowSeconds);
}

void DownloadComponent::Update() {
    while (!m_arrivals.empty() && m_arrivals.front().first < engine::Time::Realtime() - kSpeedWindowSeconds)
        m_arrivals.pop_front();

    int running = 0;
    for (auto job = m_jobs.begin(); job != m_jobs.end() && running < kDownloadsAtOnce;) {
        if (Advance(*job)) {
            job = m_jobs.erase(job);
        } else {
            ++job;
            ++running;
        }
    }
}

bool DownloadComponent::Advance(Job& job) {
    auto& events = Registry::Get<EventComponent>();
    if (!job.transfer) {
        job.transfer = engine::Http::Start(
            {.url = job.info.DownloadUri, .hasDeadline = job.hasDeadline, .maxBodyBytes = job.maxLength});
        events.Fire(DownloadStartEventArgs{job.info});
        return false;
    }

    engine::HttpResponse& response = job.transfer->response;
    if (const std::int64_t length = std::ssize(response.body); response.Ok() && length > job.info.CurrentLength) {
        m_arrivals.emplace_back(engine::Time::Realtime(), length - std::exchange(job.info.CurrentLength, length));
        events.Fire(DownloadUpdateEventArgs{job.info});
    }
    if (!job.transfer->done) return false;

    if (job.check && !job.checking && response.Ok()) {
        job.bytes = std::make_shared<std::string>(std::move(response.body));
        job.checking = engine::Background::Run([check = job.check, bytes = job.bytes] { check(*bytes); });
        return false;
    }
    if (job.checking && !job.checking->done) return false;

    try {
        if (!response.Ok()) throw std::runtime_error(response.error);
        if (job.checking && !job.checking->error.empty()) throw std::runtime_error(job.checking->error);
        base::WriteFile(job.info.DownloadPath, job.bytes ? *job.bytes : response.body);
        events.Fire(DownloadSuccessEventArgs{job.info});
    } catch (const std::exception& error) {
        events.Fire(DownloadFailureEventArgs{job.info, error.what()});
    }
    return true;
}

} // namespace framework
