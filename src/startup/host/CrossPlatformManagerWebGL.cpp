#include "startup/host/ICrossPlatformManager.h"

#include <stdexcept>

namespace startup {
namespace {

[[noreturn]] void ThrowAbsent(const std::string& function) {
    throw std::runtime_error("'" + function + "' is supplied by a hosting page, and there is none.");
}

} // namespace

void CrossPlatformManagerWebGL::SDKLogin() {
    ThrowAbsent("SDKLogin");
}

void CrossPlatformManagerWebGL::SDKPay(const std::string&) {
    ThrowAbsent("SDKPay");
}

void CrossPlatformManagerWebGL::QQMusicPay(const std::string&) {
    ThrowAbsent("QQMusicPay");
}

void CrossPlatformManagerWebGL::SyncDB() {
    ThrowAbsent("SyncDB");
}

void CrossPlatformManagerWebGL::SDKCopyStr(const std::string&) {
    ThrowAbsent("SDKCopyStr");
}

} // namespace startup
