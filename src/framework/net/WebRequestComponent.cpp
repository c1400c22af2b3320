/*
 * Keeps waiting requests in a deque sorted by priority and, on each update, gives free agents one
 * job apiece from its front. An agent is busy as long as its job is set. The helper's two events
 * lead back to Finish, which clears the job and fires the outcome, so the agent is free again by
 * the next update.
 */
#include "framework/net/WebRequestComponent.h"

#include "framework/event/EventComponent.h"

namespace framework {

template <class EventArgs>
void WebRequestComponent::Finish(size_t agent, const std::string& outcome) {
    // The job is taken out before anything else runs, so a helper that reports twice, or after its
    // request was removed, finds none and fires nothing.
    const std::optional<Job> job = std::exchange(m_agents[agent].job, std::nullopt);
    if (!job) return;
    Registry::Get<EventComponent>().Fire(EventArgs{job->serialId, job->request.uri, outcome, job->request.userData});
    m_agents[agent].helper->Reset();
}

void WebRequestComponent::AddAgent(WebRequestAgentHelperBase* helper) {
    const size_t agent = m_agents.size();
    m_agents.push_back({helper});
    // The handlers hold the agent's index, not its address, because a later push_back may move the
    // agents.
    helper->WebRequestAgentHelperComplete.Add(
        {this, [=, this](const std::string& bytes) { Finish<WebRequestSuccessEventArgs>(agent, bytes); }});
    helper->WebRequestAgentHelperError.Add(
        {this, [=, this](const std::string& message) { Finish<WebRequestFailureEventArgs>(agent, message); }});
}

int WebRequestComponent::AddWebRequest(WebRequest request) {
    // Stops at the first job of strictly lower priority, so equals stay in order of arrival: with
    // 5, 3, 3 waiting, a 4 goes second and another 3 goes last.
    const auto place =
        std::ranges::find_if(m_waiting, [&](const Job& job) { return job.request.priority < request.priority; });
    m_waiting.insert(place, {++m_lastSerialId, std::move(request)});
    return m_lastSerialId;
}

bool WebRequestComponent::RemoveWebRequest(int serialId) {
    for (auto& [helper, job] : m_agents) {
        if (!job || job->serialId != serialId) continue;
        // Cleared before the helper is reset, so that an outcome reported during the reset has no
        // job to end.
        job.reset();
        helper->Reset();
        return true;
    }
    return std::erase_if(m_waiting, [&](const Job& job) { return job.serialId == serialId; }) > 0;
}

void WebRequestComponent::Update() {
    for (auto& [helper, job] : m_agents) {
        if (job || !helper || m_waiting.empty()) continue;
        job = std::move(m_waiting.front());
        m_waiting.pop_front();
        // A copy, since a helper that fails at once ends the job.
        const WebRequest request = job->request;
        if (request.postData)
            helper->Request(request.uri, *request.postData, {{}, request.userData});
        else
            helper->Request(request.uri, {request.form, request.userData});
    }
}

} // namespace framework
