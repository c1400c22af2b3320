// A fixture that plays the whole client, with the packed content and the local server in process. A test fails if the
// engine caught an exception that it did not announce in `expectedExceptions`, or if an asset was missing.
#pragma once

#include "base/Json.h"
#include "tools/drive/Driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tests {

class ClientTest : public ::testing::Test {
protected:
    explicit ClientTest(drive::DriverOptions options = {}) : driver(std::move(options)) {}
    ~ClientTest() override;

    // Runs commands of docs/driver.md, one a line, and answers the last reply. Throws at the first that fails.
    base::Json Play(std::string_view script);

    // The first label at or below what Driver::Find finds. Throws if that is not shown.
    static std::string TextOf(std::string_view query);
    // What the toasts on the screen say, oldest first.
    static std::vector<std::string> Toasts();
    // Writes `text` on lines down the whole screen, under every popup, as a screen that a popup opens over may have it.
    void WriteLinesBehind(std::string_view text);

    drive::Driver driver;
    int expectedExceptions = 0;
};

} // namespace tests
