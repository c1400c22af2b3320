// What the system round the game lends it: a clipboard and a browser. The Display holds one set: the desktop's own
// when there is a window, and without one a clipboard that the engine keeps to itself and no browser. A test or a
// scripted run may put a set of its own in place (Device::UseServices), so that no real browser ever starts.
#pragma once

#include "base/Delegate.h"

#include <memory>
#include <string>

namespace engine {

class DeviceServices {
public:
    virtual ~DeviceServices() = default;

    virtual std::string Clipboard() = 0;
    // False when the text did not reach the clipboard.
    virtual bool SetClipboard(const std::string& text) = 0;
    // Hands a web address to the browser. `failed` is called, at once or in a later frame, when nothing opened it.
    virtual void OpenUrl(const std::string& url, base::Action<> failed) = 0;
    // Once a frame, while the engine runs in real time.
    virtual void Poll() {}

    // A clipboard of the engine's own, and nothing that opens an address.
    static std::unique_ptr<DeviceServices> StandIn();
    // The window system's clipboard, and the desktop's opener of addresses. Needs a window.
    static std::unique_ptr<DeviceServices> Desktop();
};

} // namespace engine
