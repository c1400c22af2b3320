// The secrets that the server shares with the clients of one home folder, in a file that only their user can read.
#pragma once

#include <filesystem>
#include <string>

namespace backend {

struct Secrets {
    /// Makes them on the first run. Throws if the file is there but unreadable.
    static Secrets LoadOrCreate(const std::filesystem::path& home);

    bool IsOrderPassword(std::string_view given) const;

    std::string orderPassword;
};

} // namespace backend
