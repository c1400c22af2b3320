// Conveniences over the framework's web requests, and a plain GET beside them.
#pragma once

#include "base/Task.h"
#include "framework/net/WebRequestComponent.h"

namespace framework {
class BaseComponent;
}

namespace startup {

struct WebForm {
    engine::HttpFields fields;
};

struct PostData {
    std::string bytes;
};

namespace WebRequestComponentExtension {

// Null when there is none.
framework::BaseComponent* BaseComponent();
// The component that queues the requests. Its absence is logged as fatal.
framework::WebRequestComponent* GetResourceManager();

namespace detail {
inline void Apply(framework::WebRequest& request, WebForm form) {
    request.form = std::move(form.fields);
}
inline void Apply(framework::WebRequest& request, PostData data) {
    request.postData = std::move(data.bytes);
}
inline void Apply(framework::WebRequest& request, std::string tag) {
    request.tag = std::move(tag);
}
inline void Apply(framework::WebRequest& request, int priority) {
    request.priority = priority;
}
inline void Apply(framework::WebRequest& request, engine::HttpFields header) {
    request.userData = std::move(header);
}
} // namespace detail

// After the address come a WebForm or PostData, a tag and a priority, each optional, and then the headers as
// engine::HttpFields. Answers the request's serial id.
template <class... Parts>
int AddWebRequestWithHeader(std::string webRequestUri, Parts... parts) {
    framework::WebRequest request{std::move(webRequestUri)};
    (detail::Apply(request, std::move(parts)), ...);
    return base::Deref(GetResourceManager()).AddWebRequest(std::move(request));
}

// The address, "?" and the parameters, percent-encoded. Just the address without any.
std::string JointUrl(const std::string& url, const std::optional<engine::HttpFields>& param);

} // namespace WebRequestComponentExtension

namespace HttpUtil {

// Calls one of the two, once. The text comes without its byte-order mark.
base::Task<> HttpGetRequest(std::string url, base::Action<const std::string&> succCallback,
                            base::Action<> failCallback = {});

} // namespace HttpUtil
} // namespace startup
