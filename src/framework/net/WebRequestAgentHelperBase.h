// Carries out one web request at a time for WebRequestComponent. The game supplies the class.
#pragma once

#include "base/Any.h"
#include "base/Delegate.h"
#include "engine/net/HttpMessage.h"
#include "engine/scene/Component.h"

namespace framework {

struct WebRequestInfo {
    std::optional<engine::HttpFields> Form = {};
    base::Any UserData = {};
};

class WebRequestAgentHelperBase : public engine::Component {
public:
    // Each request ends in one of these: with the response's bytes, or with an error message.
    base::Event<const std::string&> WebRequestAgentHelperComplete;
    base::Event<const std::string&> WebRequestAgentHelperError;

    // A GET, or a POST of the form if there is one.
    virtual void Request(const std::string& webRequestUri, const WebRequestInfo& userData) = 0;
    virtual void Request(const std::string& webRequestUri, const std::string& postData,
                         const WebRequestInfo& userData) = 0;
    // Drops the request in flight.
    virtual void Reset() = 0;
};

} // namespace framework
