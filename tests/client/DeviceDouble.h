// A clipboard and a browser that take notes, put in place of the engine's own for the rest of the test.
#pragma once

#include "engine/window/DeviceServices.h"
#include "engine/window/Screen.h"

#include <vector>

namespace tests {

class DeviceDouble final : public engine::DeviceServices {
public:
    // The engine owns it; it lives as long as the client.
    static DeviceDouble& Install() {
        auto device = std::make_unique<DeviceDouble>();
        DeviceDouble& installed = *device;
        engine::Device::UseServices(std::move(device));
        return installed;
    }

    std::string Clipboard() override { return clipboard; }
    bool SetClipboard(const std::string& text) override {
        if (clipboardWorks) clipboard = text;
        return clipboardWorks;
    }
    void OpenUrl(const std::string& url, base::Action<> failed) override {
        opened.push_back(url);
        if (!browserWorks) failed();
    }

    std::string clipboard;
    bool clipboardWorks = true;
    std::vector<std::string> opened;
    bool browserWorks = true;
};

} // namespace tests
