// The framework with the game's asset and web services on top, and a server that is a table of replies.
#pragma once

#include "engine/net/InProcessTransport.h"
#include "engine/net/Network.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/AwaitableExtensions.h"
#include "startup/web/TolvWebRequestAgentHelper.h"
#include "tests/framework/FrameworkTest.h"

namespace startup {

class ServiceTest : public tests::FrameworkTest {
protected:
    static inline const std::string kHost = "https://host/";

    ServiceTest() {
        auto transport = std::make_unique<engine::InProcessTransport>();
        transport->onRequest = [this](const engine::HttpRequest& request) {
            requests.push_back(request);
            const std::string name = request.url.substr(kHost.size());
            for (const std::string& key : {request.method + " " + name, name})
                if (replies.contains(key)) return replies.at(key);
            return engine::HttpResponse{404};
        };
        engine::Network::Install(std::move(transport));
        TolvWebRequestAgentHelper::Install(*GameEntry::WebRequest());
        AwaitableExtensions::SubscribeEvent();
    }

    template <class T>
    T Await(const base::Task<T>& task) {
        for (int frame = 0; frame < 20 && task.IsPending(); ++frame)
            Step();
        return task.Result();
    }

    // By what follows the host, with or without the method and a blank before it.
    std::map<std::string, engine::HttpResponse> replies;
    std::vector<engine::HttpRequest> requests;
};

} // namespace startup
