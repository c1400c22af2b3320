// The pack tool knows no classes, so this is where a misspelt class, field, handler or control in any layout shows.
#include "app/Wiring.h"
#include "base/Files.h"
#include "engine/asset/Assets.h"
#include "engine/layout/LayoutElement.h"
#include "engine/layout/Prefab.h"
#include "tests/support/EngineTest.h"

namespace tests {
namespace {

using EveryLayoutTest = EngineTest;

TEST_F(EveryLayoutTest, FitsItsClassesAndFindsItsAssets) {
    const std::filesystem::path packed = engine.Options().contentDirectory / "editor";
    engine::Assets::SetSource(engine::Assets::Folder(packed));
    app::RegisterGame();

    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(packed)) {
        if (entry.path().extension() != ".prefab") continue;
        ++checked;
        try {
            engine::Prefab::Parse(base::ReadFile(entry.path()).value(), entry.path().string())->Check();
        } catch (const engine::LayoutError& error) {
            ADD_FAILURE() << error.what();
        }
    }
    EXPECT_GT(checked, 0);
    EXPECT_THAT(engine::Assets::Missing(), testing::IsEmpty());
}

} // namespace
} // namespace tests
