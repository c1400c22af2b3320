// HTTP requests. They run side by side and complete in a later frame, refused ones too. Redirects are not followed,
// certificates are always verified, and plain HTTP is for loopback only.
#pragma once

#include "base/Task.h"
#include "engine/net/Transport.h"

namespace engine {

class Http {
public:
    // Never throws: the response says how it went. The request is still made if nobody waits for it any more.
    static base::Task<HttpResponse> Send(HttpRequest request);
    static base::Task<HttpResponse> Get(std::string url);
    // The same, for a caller that follows the progress or may abort.
    static std::shared_ptr<HttpTransfer> Start(HttpRequest request);
};

} // namespace engine
