// An engine with the framework installed, over assets that the test makes up.
#pragma once

#include "engine/asset/Assets.h"
#include "framework/Framework.h"
#include "framework/FrameworkComponent.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace tests {

class FrameworkTest : public EngineTest {
protected:
    // A template of one bare node.
    static constexpr char kTemplate[] = R"(<Node name="thing"/>)";

    struct MadeUpAssets : engine::AssetSource {
        std::map<std::string, std::string> files;
        mutable std::map<std::string, int> reads;

        bool Has(const std::string& path) const override { return files.contains(path); }
        std::optional<std::string> Read(const std::string& path) const override {
            ++reads[path];
            return Has(path) ? std::optional(files.at(path)) : std::nullopt;
        }
    };

    FrameworkTest() {
        framework::Install(*root, {.editorResources = true});
        engine::Assets::SetSource(assets);
    }
    // While the derived fixture is still there for the hooks that this runs.
    void TearDown() override { engine.Shutdown(); }

    template <class T>
    static T& Get() {
        return framework::Registry::Get<T>();
    }

    // What the test's hooks have noted since the last call.
    static std::string Trace() { return std::exchange(base::Static<Notes>().text, {}); }

    engine::Node* root = engine::Node::Create("Framework");
    std::shared_ptr<MadeUpAssets> assets = std::make_shared<MadeUpAssets>();

public:
    static void Note(const std::string& note) {
        std::string& text = base::Static<Notes>().text;
        text += (text.empty() ? "" : " ") + note;
    }

private:
    struct Notes {
        std::string text;
    };
};

} // namespace tests
