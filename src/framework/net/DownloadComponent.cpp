/*
 * Carries downloads from a queue to their files. The Add methods append a job, and Update moves
 * the first few on each frame through Advance: start the transfer, report progress, check in the
 * background, run the main-thread step, install, and fire the outcome as an event. A job with a
 * fileCheck streams to a part file on the disk; one without is held in memory until it is written.
 * Streams, bytes and transfers are shared pointers, since other threads may still use them after a
 * job is erased.
 */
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

constexpr double kSpeedWindowSeconds = 1;

// Where a download to the disk lies as it comes, and once it has passed its check. Both are gone when it is over. They
// are the download's own, so that a check still under way for one that was removed touches no later download's.
std::filesystem::path ReceivedPath(const DownloadEventArgs& download) {
    // Serial id 7 for "data/pack.bin" gives "data/pack.bin.7.part". PartsBeside reads this form
    // back, so the two must change together.
    return fmt::format("{}.{}.part", download.DownloadPath, download.SerialId);
}
std::filesystem::path CheckedPath(const DownloadEventArgs& download) {
    return fmt::format("{}.{}.checked", download.DownloadPath, download.SerialId);
}

} // namespace

int DownloadComponent::AddDownload(std::string downloadPath, std::string downloadUri, base::Any userData, Check check,
                                   std::int64_t maxLength) {
    // A negative length counts as 0, which is below kSmallListedLength and so also sets the
    // deadline.
    maxLength = std::max<std::int64_t>(maxLength, 0);
    m_jobs.push_back({{++m_lastSerialId, std::move(downloadPath), std::move(downloadUri), 0, std::move(userData)},
                      std::move(check),
                      maxLength,
                      maxLength < kSmallListedLength});
    return m_lastSerialId;
}

int DownloadComponent::AddFileDownload(std::string downloadPath, std::string downloadUri, base::Any userData,
                                       FileCheck check, std::int64_t maxLength, MainThreadCheck then,
                                       std::filesystem::path arrived) {
    const int serialId =
        AddDownload(std::move(downloadPath), std::move(downloadUri), std::move(userData), {}, maxLength);
    // AddDownload has just appended the job, so it is the last one.
    m_jobs.back().fileCheck = std::move(check);
    m_jobs.back().then = std::move(then);
    m_jobs.back().arrived = std::move(arrived);
    // Even with nothing to check, what comes is put in place only once it is whole.
    if (!m_jobs.back().fileCheck)
        m_jobs.back().fileCheck = [](const std::filesystem::path& received, const std::filesystem::path& checked) {
            // fileCheck may not stay empty here, because its presence is what tells Start, Advance
            // and Install that the download goes to the disk.
            std::filesystem::rename(received, checked);
        };
    return serialId;
}

int DownloadComponent::AddUnlistedDownloadWithDeadline(std::string downloadPath, std::string downloadUri,
                                                       base::Any userData, Check check) {
    // AddDownload would set no deadline for a bound this large, 4 MiB against 64 KiB, so the job
    // is made here with one.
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
    // A check under way goes on with its files, and whatever it leaves is a stale part that the next try replaces.
    job->then = {};
    if (job->fileCheck && (!job->checking || job->checking->done)) RemoveParts(*job);
    m_jobs.erase(job);
    return true;
}

float DownloadComponent::CurrentSpeed() const {
    std::int64_t bytes = 0;
    for (const auto& arrival : m_arrivals)
        bytes += arrival.second;
    // Update drops the old arrivals, so the figure is as fresh as the last Update.
    return static_cast<float>(static_cast<double>(bytes) / kSpeedWindowSeconds);
}

void DownloadComponent::Update() {
    // Arrivals are appended in order of time, so the old ones are all at the front.
    while (!m_arrivals.empty() && m_arrivals.front().first < engine::Time::Realtime() - kSpeedWindowSeconds)
        m_arrivals.pop_front();

    int running = 0;
    // A finished job gives up its slot at once: with five queued and the first one ending, jobs
    // two to four are advanced in the same pass. The list keeps the iterator valid if a
    // main-thread check adds a download.
    for (auto job = m_jobs.begin(); job != m_jobs.end() && running < kDownloadsAtOnce;) {
        if (Advance(*job)) {
            job = m_jobs.erase(job);
        } else {
            ++job;
            ++running;
        }
    }
}

std::vector<std::filesystem::path> DownloadComponent::PartsBeside(const std::filesystem::path& downloadPath) {
    std::vector<std::filesystem::path> parts;
    const std::string prefix = downloadPath.filename().string() + '.';
    std::error_code ignored;
    // A folder that cannot be opened gives an empty range, and so no parts.
    for (const auto& entry : std::filesystem::directory_iterator(downloadPath.parent_path(), ignored)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || !name.ends_with(".part")) continue;
        // "pack.bin.7.part" has 15 characters, less 9 for the prefix and 5 for ".part" leaves "7".
        // For "pack.bin.part" the count wraps round to a huge one, substr yields "part", and the
        // digit test refuses it.
        const std::string_view serial = std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - 5);
        if (!serial.empty() && std::ranges::all_of(serial, [](char digit) { return digit >= '0' && digit <= '9'; }))
            parts.push_back(entry.path());
    }
    // Directory order is unspecified. The order here is that of text, so serial 10 comes before 7.
    std::ranges::sort(parts);
    return parts;
}

void DownloadComponent::Start(Job& job) {
    engine::HttpRequest request{
        .url = job.info.DownloadUri, .hasDeadline = job.hasDeadline, .maxBodyBytes = job.maxLength};
    if (job.fileCheck) {
        // A folder that could not be made shows up below, as a part file that does not open.
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(job.info.DownloadPath).parent_path(), ignored);
        // What came whole before is taken as this download's own, as though it had come now. One that cannot be moved
        // there is fetched.
        std::error_code moved;
        if (!job.arrived.empty()) std::filesystem::rename(job.arrived, ReceivedPath(job.info), moved);
        if (!job.arrived.empty() && !moved) {
            // Opened to append, because truncating would lose the bytes that are already there.
            // Advance needs the stream to close and test it.
            job.received = std::make_shared<std::ofstream>(ReceivedPath(job.info), std::ios::binary | std::ios::app);
            job.writeError = std::make_shared<std::atomic<int>>(job.received->is_open() ? 0 : errno);
            job.transfer = std::make_shared<engine::HttpTransfer>(engine::HttpTransfer{.request = std::move(request)});
            // No request is sent; the next Advance finds the transfer over and goes on from there.
            job.transfer->done = true;
            return;
        }
        job.arrived.clear();
        // Cleared so that an older error is not taken for the reason why the file did not open.
        errno = 0;
        job.received = std::make_shared<std::ofstream>(ReceivedPath(job.info), std::ios::binary | std::ios::trunc);
        // A file that cannot be made fails the download as a write that fails does, with the reason.
        job.writeError = std::make_shared<std::atomic<int>>(job.received->is_open() ? 0 : errno);
        // Shares the stream and the error with the job and holds no reference to it, so a late
        // call after RemoveDownload still finds both alive.
        request.onBody = [file = job.received, writeError = job.writeError](std::string_view bytes) {
            if (!file->is_open()) return false;
            errno = 0;
            file->write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            if (!file->good()) *writeError = errno;
            return file->good();
        };
    }
    job.transfer = engine::Http::Start(std::move(request));
}

// Called once a frame until it answers true. The job's own fields tell how far it has come: no
// transfer, a transfer not done, a check under way, or a check over.
bool DownloadComponent::Advance(Job& job) {
    auto& events = Registry::Get<EventComponent>();
    if (!job.transfer) {
        Start(job);
        events.Fire(DownloadStartEventArgs{job.info});
        return false;
    }

    engine::HttpResponse& response = job.transfer->response;
    if (const std::int64_t length = response.bodyLength; response.Ok() && length > job.info.CurrentLength) {
        // If 1000 bytes were known and 3000 are there now, 2000 are recorded and CurrentLength
        // becomes 3000 before the event copies it.
        m_arrivals.emplace_back(engine::Time::Realtime(), length - std::exchange(job.info.CurrentLength, length));
        events.Fire(DownloadUpdateEventArgs{job.info});
    }
    if (!job.transfer->done) return false;

    if (!job.checking && response.Ok() && job.fileCheck) {
        errno = 0;
        // Closing flushes the last bytes, so a full disk may show only here. The errno of an
        // earlier failed write is kept. Without a good stream no check starts, and the job fails
        // below.
        job.received->close();
        if (!job.received->good() && *job.writeError == 0) *job.writeError = errno;
        if (job.received->good())
            job.checking = engine::Background::Run([check = job.fileCheck, received = ReceivedPath(job.info),
                                                    checked = CheckedPath(job.info)] { check(received, checked); });
    } else if (!job.checking && response.Ok() && job.check) {
        // Moved into a string that the job and the check share, so the bytes outlive a job removed
        // during the check.
        job.bytes = std::make_shared<std::string>(std::move(response.body));
        job.checking = engine::Background::Run([check = job.check, bytes = job.bytes] { check(*bytes); });
        return false;
    }
    // A failed transfer has no check and goes straight on to be reported.
    if (job.checking && !job.checking->done) return false;

    try {
        // A download that the disk had no room for fails as such, whatever the transfer made of its end.
        if (job.writeError) base::ThrowIfDiskFull(*job.writeError);
        if (!response.Ok()) throw std::runtime_error(response.error);
        if (job.fileCheck && !job.checking) throw std::runtime_error("The download could not be written.");
        if (job.checking && !job.checking->error.empty()) throw std::runtime_error(job.checking->error);
        // Until it answers true the job stays in its slot, and the next frame comes back to this
        // line with the check already done.
        if (job.then && !job.then(CheckedPath(job.info))) return false;
        // Dropped before the rename, so that whatever the function holds, such as an open file, is
        // let go first.
        job.then = {};
        // Inside the try, so a failed write or rename is reported as a failed download, and
        // success is fired only with the file in place.
        Install(job);
        events.Fire(DownloadSuccessEventArgs{job.info});
    } catch (const std::exception& error) {
        events.Fire(DownloadFailureEventArgs{job.info, error.what()});
    }
    // After a success only the received file is left, as the checked one was renamed away.
    if (job.fileCheck) RemoveParts(job);
    return true;
}

void DownloadComponent::Install(const Job& job) {
    // A job that had a check wrote its result to bytes; without one the body was never moved out
    // of the response.
    if (!job.fileCheck)
        return base::WriteFile(job.info.DownloadPath, job.bytes ? *job.bytes : job.transfer->response.body);
    // Both paths are in the same folder, so the rename copies nothing and replaces the old file
    // whole.
    std::filesystem::rename(CheckedPath(job.info), job.info.DownloadPath);
}

void DownloadComponent::RemoveParts(const Job& job) {
    // Closed first, since Windows does not delete a file that is still open here.
    if (job.received) job.received->close();
    std::error_code ignored;
    std::filesystem::remove(ReceivedPath(job.info), ignored);
    std::filesystem::remove(CheckedPath(job.info), ignored);
}

} // namespace framework
