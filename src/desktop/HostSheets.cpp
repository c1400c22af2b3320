/*
 * Shows a sheet on a canvas above the game and turns the player's click into the result of the
 * task that Ask returned.
 */
#include "desktop/HostSheets.h"

#include "engine/asset/Assets.h"
#include "engine/layout/Prefab.h"
#include "engine/render/Canvas.h"
#include "engine/time/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "ui/widgets/UIButtonSuper.h"

namespace desktop {

base::Task<bool> HostSheet::Ask(std::string_view layout, std::string headline, std::string detail) {
    constexpr int kAboveEveryForm = 30000;
    const auto prefab = engine::Assets::Load<engine::Prefab>(engine::Assets::PathOf("Prefab", layout));
    engine::Node* canvas = engine::Node::Create("Host");
    canvas->AddComponent<engine::Canvas>()->sortingOrder = kAboveEveryForm;

    auto* sheet = base::Deref(prefab).Instantiate(canvas)->GetComponent<HostSheet>();
    sheet->m_Txt_Headline->SetText(std::move(headline));
    sheet->m_Txt_Detail->SetText(std::move(detail));
    return sheet->m_answer.GetTask();
}

void HostSheet::Accept() {
    Answer(true);
}

void HostSheet::Decline() {
    Answer(false);
}

void HostSheet::Answer(bool accepted) {
    // The parent is the canvas that Ask made, so the sheet goes with it. Destroyed objects are
    // freed at the end of a frame, so m_answer can still be set after this.
    engine::Destroy(GetNode()->Parent());
    m_answer.SetResult(accepted);
}

void AdCountdown::Update() {
    // Unscaled time, so a paused game does not hold up the ad. After 1.5 of the 3 seconds the bar
    // stands at 0.5.
    m_watched += engine::Time::UnscaledDelta();
    m_Slider_Watched->SetValue(m_watched / kSeconds);
    m_Btn_SkipAd->GetNode()->SetActive(m_watched < kSeconds);
    m_Btn_FinishAd->GetNode()->SetActive(m_watched >= kSeconds);
}

} // namespace desktop
