// What the application decides for one launch, beside the packed settings. It lives as long as the client.
#pragma once

#include "base/Context.h"

#include <string>

namespace startup {

struct LaunchOptions {
    // Whose content the client asks the content server for: "Android", "IOS", "MacOS" or "Windows64".
    std::string platform = "Android";
    // When set, it stands in for the source addresses of the packed settings.
    std::string contentServer;

    static LaunchOptions& Current() { return base::Static<LaunchOptions>(); }
};

} // namespace startup
