// A client test that fails if a secret of its run reached the log: the order password, a session token, or a token or
// code from the publisher's login.
#pragma once

#include "base/Text.h"
#include "engine/net/HttpMessage.h"
#include "shell/registry/GameConfig.h"

#include <gtest/gtest.h>

#include <set>

namespace tests {

template <class Test>
struct NoSecretsLogged : Test {
    using Test::Test;

    void TearDown() override {
        std::set<std::string> secrets{shell::GameConfig::Secret("order_password"),
                                      shell::GameConfig::Secret("store_login_token")};
        for (const engine::HttpRequest& request : this->requests)
            secrets.insert(engine::FindHeader(request.headers, "token").value_or(""));
        for (const base::Json& body : this->Posted("pre_channels_login"))
            secrets.insert({base::JsonText(body["login_param"]["token"]), base::JsonText(body["login_param"]["code"])});
        secrets.erase("");
        for (const std::string& secret : secrets)
            for (const std::string& line : this->logLines)
                EXPECT_FALSE(base::Contains(line, secret)) << line;
        Test::TearDown();
    }
};

} // namespace tests
