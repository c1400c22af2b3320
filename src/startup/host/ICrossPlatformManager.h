// The calls that the client can make to its host, and the managers for the desktop and for web pages.
// A desktop has no host to call, and a page reacts to none of these calls, so both leave them unanswered.
#pragma once

#include <string>

namespace startup {

class ICrossPlatformManager {
public:
    virtual ~ICrossPlatformManager() = default;
    virtual void handelCamera() = 0;
    virtual void sdkLogin() = 0;
    virtual void sdkPay(const std::string& payData) = 0;
    virtual void clipboard(const std::string& copyText) = 0;
    virtual void syncDB() = 0;
};

class CrossPlatformManagerPC : public ICrossPlatformManager {
public:
    void handelCamera() override {}
    void sdkLogin() override {}
    void sdkPay(const std::string&) override {}
    void clipboard(const std::string&) override {}
    void syncDB() override {}
};

class CrossPlatformManagerWebGL : public CrossPlatformManagerPC {
public:
    // A hosting page supplies these. This build has no page, so each of them throws.
    static void SDKLogin();
    static void SDKPay(const std::string& payData);
    static void QQMusicPay(const std::string& payData);
    static void SyncDB();
    static void SDKCopyStr(const std::string& copyText);
};

} // namespace startup
