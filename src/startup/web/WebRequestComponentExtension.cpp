/*
 * Looks the framework's components up afresh on each call, builds addresses with a query, and runs
 * a GET that ends in one of two callbacks.
 */
#include "startup/web/WebRequestComponentExtension.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/net/Http.h"
#include "engine/net/Url.h"
#include "framework/BaseComponent.h"
#include "startup/runtime/Logger.h"

namespace startup {

framework::BaseComponent* WebRequestComponentExtension::BaseComponent() {
    return framework::Registry::Find<framework::BaseComponent>();
}

framework::WebRequestComponent* WebRequestComponentExtension::GetResourceManager() {
    auto* manager = framework::Registry::Find<framework::WebRequestComponent>();
    // Absence is logged only while a BaseComponent is registered; without one, null comes back
    // with no message.
    if (!manager && BaseComponent()) Logger::Fatal("Web request manager is invalid.");
    return manager;
}

std::string WebRequestComponentExtension::JointUrl(const std::string& url,
                                                   const std::optional<engine::HttpFields>& param) {
    return param ? url + "?" + engine::EncodeQuery(*param) : url;
}

// The parameters are taken by value because the coroutine suspends at the download: references to
// the caller's temporaries would dangle by the time a callback runs.
base::Task<> HttpUtil::HttpGetRequest(std::string url, base::Action<const std::string&> succCallback,
                                      base::Action<> failCallback) {
    const engine::HttpResponse response = co_await engine::Http::Get(url);
    if (response.Ok()) co_return succCallback(std::string(base::WithoutByteOrderMark(response.body)));
    failCallback();
    base::LogLine(base::LogLevel::Error, response.error);
}

} // namespace startup
