// Queues web requests by priority and hands each to the next free agent. Outcomes are queued events.
#pragma once

#include "base/Ref.h"
#include "framework/FrameworkComponent.h"
#include "framework/net/WebRequestAgentHelperBase.h"

#include <deque>

namespace framework {

struct WebRequestSuccessEventArgs {
    int SerialId = 0;
    std::string WebRequestUri;
    std::string WebResponseBytes;
    base::Any UserData;
};

struct WebRequestFailureEventArgs {
    int SerialId = 0;
    std::string WebRequestUri;
    std::string ErrorMessage;
    base::Any UserData;
};

// A GET, unless it has a form or a body.
struct WebRequest {
    std::string uri;
    std::optional<engine::HttpFields> form = {};
    std::optional<std::string> postData = {};
    std::string tag = {};
    int priority = 0;
    base::Any userData = {};
};

class WebRequestComponent : public FrameworkComponent {
public:
    // Requests wait until there is an agent.
    void AddAgent(WebRequestAgentHelperBase* helper);

    // Answers the serial id, from 1 up.
    int AddWebRequest(WebRequest request);
    // No event is fired for it from here on. False if it is over already.
    bool RemoveWebRequest(int serialId);

protected:
    void Update() override;

private:
    struct Job {
        int serialId;
        WebRequest request;
    };
    struct Agent {
        base::Ref<WebRequestAgentHelperBase> helper;
        std::optional<Job> job = {};
    };

    template <class EventArgs>
    void Finish(size_t agent, const std::string& outcome);

    std::vector<Agent> m_agents;
    std::deque<Job> m_waiting;
    int m_lastSerialId = 0;
};

} // namespace framework
