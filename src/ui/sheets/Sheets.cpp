/*
 * Puts a question on a canvas of its own and hands the caller a task, which stays pending until
 * Accept or Decline passes the player's choice to Answer.
 */
#include "ui/sheets/Sheets.h"

#include "engine/asset/Assets.h"
#include "engine/layout/Prefab.h"
#include "engine/render/Canvas.h"
#include "engine/widgets/Label.h"

namespace ui {

base::Task<bool> Sheet::Ask(std::string_view layout, std::string headline, std::string detail) {
    constexpr int kAboveEveryForm = 30000;
    const auto prefab = engine::Assets::Load<engine::Prefab>(engine::Assets::PathOf("Prefab", layout));
    engine::Node* canvas = engine::Node::Create("Sheet");
    canvas->AddComponent<engine::Canvas>()->sortingOrder = kAboveEveryForm;

    // The layout's root must carry the Sheet component, with both labels bound.
    auto* sheet = base::Deref(prefab).Instantiate(canvas)->GetComponent<Sheet>();
    sheet->m_Txt_Headline->SetText(std::move(headline));
    sheet->m_Txt_Detail->SetText(std::move(detail));
    return sheet->m_answer.GetTask();
}

void Sheet::Accept() {
    Answer(true);
}

void Sheet::Decline() {
    Answer(false);
}

void Sheet::Answer(bool accepted) {
    // The parent is the canvas that Ask made, so it goes together with the layout.
    engine::Destroy(GetNode()->Parent());
    m_answer.SetResult(accepted);
}

base::Task<bool> AskTestPayment(std::string product, std::string price) {
    return Sheet::Ask("TestPayment", std::move(product), std::move(price));
}

} // namespace ui
