// How loads and updates report back. Every callback is optional.
#pragma once

#include "base/Any.h"
#include "base/Delegate.h"
#include "base/Enum.h"
#include "engine/asset/Assets.h"

#include <cstdint>

namespace framework {

VORLEK_ENUM(LoadResourceStatus, Success, NotExist, AssetError);

struct LoadAssetCallbacks {
    // Asset name, asset, duration in seconds, user data.
    base::Action<const std::string&, const engine::Asset&, float, const base::Any&> success = {};
    // Asset name, status, error message, user data.
    base::Action<const std::string&, LoadResourceStatus, const std::string&, const base::Any&> failure = {};
};

struct LoadBytesCallbacks {
    // File address, bytes, duration in seconds, user data.
    base::Action<const std::string&, const std::string&, float, const base::Any&> success = {};
    // File address, error message, user data.
    base::Action<const std::string&, const std::string&, const base::Any&> failure = {};
};

enum class CheckVersionListResult { Updated, NeedUpdate };

struct UpdateVersionListCallbacks {
    // Download path, download address.
    base::Action<const std::string&, const std::string&> success = {};
    // Download address, error message.
    base::Action<const std::string&, const std::string&> failure = {};
};

// How much of a group of packs is on the device.
struct ResourceGroup {
    std::string Name;
    int TotalCount = 0;
    int ReadyCount = 0;
    std::int64_t TotalCompressedLength = 0;
    std::int64_t ReadyCompressedLength = 0;
    // Of the packs that are not ready, those that came whole before beside their places, as to a launch killed before
    // they were checked: they are checked and installed from there, and not fetched again.
    std::int64_t ArrivedCompressedLength = 0;
    // What the missing packs take on the disk once installed, and the largest of them as they come, as many as
    // download at once: each lies there both ways until it is installed.
    std::int64_t MissingLength = 0;
    std::int64_t InFlightCompressedLength = 0;
    // What the records that install them take: the list of the new content, and its trial.
    std::int64_t InstallLength = 0;
    // Every pack came, but the disk had no room for the records: what was installed stays, in use.
    bool DiskFull = false;
    // Every pack came, but the records could not be written for another reason, as a file in their way: what was
    // installed stays, in use, and a later launch installs the update from the packs that came.
    bool InstallFailed = false;

    bool Ready() const { return ReadyCount >= TotalCount; }
    // The room on the disk that fetching and installing the missing packs needs at most at once.
    std::int64_t RoomToFetch() const { return MissingLength + InFlightCompressedLength + InstallLength; }
};

// Moved count, removed count, update count, total length, total compressed length.
using CheckResourcesCompleteCallback = base::Action<int, int, int, std::int64_t, std::int64_t>;
// The group, and whether all of it arrived.
using UpdateResourcesCompleteCallback = base::Action<const ResourceGroup&, bool>;

} // namespace framework
