// Downloads addresses to files, a few at a time. A file is replaced in one step, and only by a whole download that has
// passed its check, so a failure or a kill leaves the old copy as it was. Folders are made as needed.
//
// The check may unpack a large file, so it runs away from the main thread (engine/work/Background.h), and the download
// ends in a later frame. What of a check needs the main thread runs there after it, a step a frame.
#pragma once

#include "framework/FrameworkComponent.h"
#include "framework/net/DownloadEvents.h"

#include <atomic>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <list>

namespace engine {
struct BackgroundJob;
struct HttpTransfer;
} // namespace engine

namespace framework {

class DownloadComponent : public FrameworkComponent {
public:
    // Sees the bytes before they are written and may change them. Throwing fails the download with that message. It
    // runs on a thread of its own: it may use the bytes and what it holds by value, and nothing else, and logs nothing.
    using Check = std::function<void(std::string& bytes)>;
    // The same for a file too large to hold: it sees the download as the file `received`, and writes what is to take
    // the old copy's place to `checked`, reading and writing in pieces.
    using FileCheck = std::function<void(const std::filesystem::path& received, const std::filesystem::path& checked)>;
    // What follows a FileCheck that passed, on the main thread: called once a frame with the file that it wrote, until
    // it answers that it is done. Throwing fails the download with that message.
    using MainThreadCheck = std::function<bool(const std::filesystem::path& checked)>;

    // So many downloads are under way at once; the rest wait their turn.
    static constexpr int kDownloadsAtOnce = 3;

    // More than any file that ships, for a download whose length nobody lists; a few of them at once still fit in a
    // phone's memory.
    static constexpr std::int64_t kUnlistedLength = std::int64_t{64} << 20;

    // A file listed shorter than this comes in 30 seconds even at 2.2 KB a second, so it has the deadline of a small
    // answer: a peer that trickles it in does not hold the launch for minutes.
    static constexpr std::int64_t kSmallListedLength = std::int64_t{64} << 10;

    // Answers the serial id, from 1 up. A download that goes past `maxLength` bytes fails as soon as it does: pass the
    // listed length of a listed file. A file listed shorter than `kSmallListedLength` also fails once the request's
    // timeout has passed in all; a longer or unlisted one fails on a stall only, so a large file on a slow line is
    // never cut short.
    int AddDownload(std::string downloadPath, std::string downloadUri, base::Any userData = {}, Check check = {},
                    std::int64_t maxLength = kUnlistedLength);
    // The same for a file that may be too large to hold, such as a pack: it goes to the disk as it comes, beside its
    // place, and `check` reads it from there, and then `then`. Only what they pass takes the old copy's place. Where
    // `arrived` names such a file that came whole before, as to a launch killed before it was checked, that file is
    // checked in place of a fetch.
    int AddFileDownload(std::string downloadPath, std::string downloadUri, base::Any userData, FileCheck check,
                        std::int64_t maxLength, MainThreadCheck then = {}, std::filesystem::path arrived = {});
    // The files beside `downloadPath` that a download to the disk left there as they came, whole or not.
    static std::vector<std::filesystem::path> PartsBeside(const std::filesystem::path& downloadPath);
    // The same for a file that nobody lists but somebody waits on, such as a version file: it is held to the small
    // bound of engine/net, 4 MiB, and has the deadline of a small answer.
    int AddUnlistedDownloadWithDeadline(std::string downloadPath, std::string downloadUri, base::Any userData = {},
                                        Check check = {});
    // No further event is fired for it. False if it is over already.
    bool RemoveDownload(int serialId);
    // Bytes a second, over the last second.
    float CurrentSpeed() const;

protected:
    void Update() override;

private:
    struct Job {
        DownloadEventArgs info;
        Check check;
        std::int64_t maxLength;
        bool hasDeadline; // As the request's.
        FileCheck fileCheck = {};
        MainThreadCheck then = {};
        std::shared_ptr<std::ofstream> received = {};      // What has come, for a download to the disk.
        std::shared_ptr<std::atomic<int>> writeError = {}; // The errno of a write of it that failed.
        std::shared_ptr<engine::HttpTransfer> transfer = {};
        std::shared_ptr<std::string> bytes = {}; // Once the transfer is over, while they are checked.
        std::shared_ptr<const engine::BackgroundJob> checking = {};
        std::filesystem::path arrived = {}; // What came whole before, checked in place of a fetch.
    };

    // Answers whether the job is over.
    bool Advance(Job& job);
    void Start(Job& job);
    // Puts a whole download that passed its check in place.
    static void Install(const Job& job);
    static void RemoveParts(const Job& job);

    std::list<Job> m_jobs;
    std::deque<std::pair<double, std::int64_t>> m_arrivals; // When, and how many bytes.
    int m_lastSerialId = 0;
};

} // namespace framework
