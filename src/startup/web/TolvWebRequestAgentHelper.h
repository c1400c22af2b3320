// Carries out the framework's web requests. Headers come as the caller's user data, an engine::HttpFields. A body
// shaped like {"code": ..., "msg": ...} is a failure unless its code is 200. Certificates are checked by the engine.
#pragma once

#include "base/Fields.h"
#include "framework/net/WebRequestAgentHelperBase.h"

namespace engine {
struct HttpTransfer;
}

namespace framework {
class WebRequestComponent;
}

namespace startup {

struct NetData {
    int code = 0;
    std::string msg;

    static constexpr bool kIgnoreKeyCase = true;
    VORLEK_FIELDS(code, msg);
};

class TolvWebRequestAgentHelper : public framework::WebRequestAgentHelperBase {
public:
    // Gives the component that many agents with this helper.
    static void Install(framework::WebRequestComponent& webRequests, int agentCount = 4);

    void Request(const std::string& webRequestUri, const framework::WebRequestInfo& userData) override;
    void Request(const std::string& webRequestUri, const std::string& postData,
                 const framework::WebRequestInfo& userData) override;
    void Reset() override;
    void Dispose();

protected:
    void Update() override;
    void OnDestroy() override { Dispose(); }

private:
    // `contentType` applies unless the caller's headers name one.
    void Send(engine::HttpRequest request, const base::Any& userData, std::string_view contentType);

    std::shared_ptr<engine::HttpTransfer> m_transfer;
    bool m_Disposed = false;
};

} // namespace startup
