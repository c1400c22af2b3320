// Builds layouts written in a test, with the real theme. Its sprites need not exist: a missing one draws as a
// rectangle.
#pragma once

#include "engine/layout/LayoutLibrary.h"
#include "engine/layout/Prefab.h"
#include "engine/widgets/Flow.h"
#include "engine/window/Screen.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SourceTree.h"

namespace tests {

class LayoutFixture : public EngineTest {
protected:
    engine::Node* Build(std::string_view xml) {
        root = engine::Prefab::Parse(xml, "test.xml", library)->Instantiate(Ui());
        Step();
        return root;
    }

    engine::Node* Find(std::string_view name) { return &base::Deref(root->FindDescendant(name)); }
    template <class T>
    T& Get(std::string_view name) {
        return base::Deref(Find(name)->GetComponent<T>());
    }

    // In whole screen pixels from the top left: x, y, width, height.
    std::vector<int> RectOf(const engine::Node* node) {
        const base::Rect rect = engine::Screen::RectOf(&base::Deref(node));
        return {base::RoundToInt(rect.x), base::RoundToInt(engine::Screen::kHeight - rect.Max().y),
                base::RoundToInt(rect.width), base::RoundToInt(rect.height)};
    }
    std::vector<int> RectOf(std::string_view name) { return RectOf(Find(name)); }

    engine::LayoutLibrary library = engine::LayoutLibrary::FromFolder(SourceContent());
    base::Ref<engine::Node> root;
};

} // namespace tests
