/*
 * Borrows a bar from the pool, keeps it over the node and fades it according to health.
 * OnInitialized stores the values and starts the load; until TakeBar receives the bar, m_bar is
 * null and both update methods return at once. FixedUpdate moves the bar and its slider, while
 * Update settles the health, notes hits, fades, lays out and finally gives the bar back if that
 * was asked for and the last fade is over.
 */
#include "ui/overlay/HealthBar.h"

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/time/Time.h"
#include "engine/widgets/Slider.h"
#include "startup/assets/AssetObjectComponent.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/Logger.h"
#include "ui/Controls.h"
#include "ui/overlay/DepthSortedRoot.h"

namespace ui {

using engine::Screen;
using engine::Time;

void HealthBar::OnInitialized(const std::string& templatePath, float maxHealth, float width, float height,
                              float health) {
    // Replaces the whole struct, so alpha settings made before this call are lost and have to be
    // made after it.
    alphaSettings = {.defaultAlpha = 0};
    // lastHealth starts at the maximum, so a bar that begins at 80 of 100 counts as just hit and
    // shows at first.
    defaultHealth = lastHealth = maxHealth;
    curHealth = health;
    healthbarSize = {width, height};
    const auto onLoaded = [this](bool success, const startup::AssetObject& bar, int serialId) {
        success ? TakeBar(*bar.node, serialId) : startup::Logger::Error("加载血条预制体失败");
    };
    startup::AssetObjectComponentExtension::LoadGameObject(templatePath, "HealthBar", {this, onLoaded});
}

void HealthBar::TakeBar(engine::Node& bar, int serialId) {
    // An earlier bar must go back before m_SerialId is overwritten, as recycling needs its own id.
    ClearHealthBat();
    m_bar = &bar;
    m_SerialId = serialId;
    healthbarRoot = UIExtension::GetHealthbarRoot();
    healthbarRoot->AddHealthBar(&bar);
    bar.SetName(base::Format("HealthBar - {0}", serialId));
    bar.SetParent(healthbarRoot->GetNode());
    // Out of sight until the next fixed step places it.
    bar.SetLocalPosition({-1000, -1000, 0});
    bar.SetLocalRotation(0);
    bar.SetActive(true);

    healthVolume = bar.GetComponentInChildren<engine::Slider>();
    healthInfo = base::Deref(bar.Find("HealthInfo")).GetComponent<engine::Label>();
    canvasGroup = bar.GetOrAddComponent<engine::CanvasGroup>();
    healthVolume->SetValue(1);
    canvasGroup->alpha = alphaSettings.fullAplpha;
    canvasGroup->interactable = canvasGroup->blocksRaycasts = false;
    CanRemoveObject = isCanvasFadeMoveFinish = IsToZero = false;
}

void HealthBar::ClearHealthBat() {
    // Emptying m_bar first makes a repeated call do nothing, as when OnDestroy follows an explicit
    // clear.
    engine::Node* bar = std::exchange(m_bar, nullptr);
    if (!bar) return;
    if (healthbarRoot) healthbarRoot->RemoveHealthBar(bar);
    if (const auto& pool = startup::GameEntry::AssetObject()) pool->RecycleAsset(m_SerialId);
}

void HealthBar::SetDefaultAlpha(float alpha, float fadeSpeed) {
    alphaSettings.defaultAlpha = alpha;
    alphaSettings.defaultFadeSpeed = fadeSpeed;
}

void HealthBar::SetFullAplpha(float alpha, float fadeSpeed) {
    alphaSettings.fullAplpha = alpha;
    alphaSettings.fullFadeSpeed = fadeSpeed;
}

void HealthBar::SetNullAlpha(float alpha, float fadeSpeed) {
    alphaSettings.nullAlpha = alpha;
    alphaSettings.nullFadeSpeed = fadeSpeed;
}

bool HealthBar::OutDistance() const {
    const engine::Node* camera = HealthbarRoot::CurBaseCameraTrans();
    // Only depth along z counts, and a node behind the camera gives a negative difference, which
    // is normally within range.
    return DrawOFFDistance && camera && GetNode()->Position().z - camera->Position().z > drawDistance;
}

bool HealthBar::IsVisible() const {
    return m_bar && base::Rect::FromCorners({0, 0}, Screen::Size()).Contains(Screen::PointOf(m_bar));
}

void HealthBar::World2UI(base::Vec3 worldPosition, const engine::Node& parent, engine::Node& target) const {
    const engine::Camera* camera = HealthbarRoot::CurBaseCamera();
    if (!camera) return;
    // The offset is added after projection, so the bar is raised by the same number of pixels at
    // any distance.
    const base::Vec2 screenPoint = base::Vec2(camera->WorldToScreenPoint(worldPosition)) + base::Vec2(0, yOffset);
    target.SetLocalPosition({Screen::ToLocal(&parent, screenPoint), 0});
}

void HealthBar::FixedUpdate() {
    if (!m_bar) return;
    World2UI(GetNode()->Position(), *healthbarRoot->GetNode(), *m_bar);
    const float share = base::Clamp01(curHealth / defaultHealth);
    // The slider moves by at most the time delta per step, so a drop from 1 to 0.4 slides instead
    // of jumping.
    healthVolume->SetValue(base::MoveTowards(healthVolume->Value(), share, Time::Delta()));
}

void HealthBar::Update() {
    if (!m_bar) return;
    // Clamped before the comparison below, so further damage at zero health is no new hit.
    curHealth = std::max(curHealth, 0.0f);
    // Health above the maximum raises it: 120 of 100 becomes 120 of 120.
    defaultHealth = std::max(defaultHealth, curHealth);
    healthInfo->SetText(showHealthInfo ? base::Format("{0} / {1}", curHealth, defaultHealth) : "");
    // Any change counts as a hit, healing included, and restarts the time for which the bar is
    // shown.
    if (std::exchange(lastHealth, curHealth) != curHealth) m_hitShownUntil = Time::Now() + alphaSettings.onHit.duration;
    UpdateAlpha();
    Arrange();
    if (CanRemoveObject && isCanvasFadeMoveFinish) ClearHealthBat();
}

void HealthBar::UpdateAlpha() {
    const AlphaSettings& settings = alphaSettings;
    if (OutDistance() || !IsVisible()) {
        FadeTo(settings.defaultFadeSpeed > 0 ? 0 : 1, settings.defaultFadeSpeed);
    } else if (curHealth >= defaultHealth && curHealth > 0) {
        FadeTo(settings.fullAplpha, settings.fullFadeSpeed);
    } else if (curHealth > 0) {
        FadeTo(Time::Now() < m_hitShownUntil ? settings.onHit.onHitAlpha : settings.defaultAlpha,
               settings.onHit.fadeSpeed);
    } else if (settings.nullFadeSpeed <= 0 || healthVolume->Value() <= 0) {
        // Reached once the slider has run empty, or at once if the fade is set to jump. The exact
        // comparison needs MoveTowards to land on its target.
        FadeTo(settings.nullAlpha, settings.nullFadeSpeed);
        isCanvasFadeMoveFinish = canvasGroup->alpha == settings.nullAlpha;
    } else if (!std::exchange(IsToZero, true)) {
        // The killing blow: the player gets to see the bar run empty.
        canvasGroup->alpha = settings.onHit.onHitAlpha;
    }
}

void HealthBar::FadeTo(float alpha, float speed) {
    canvasGroup->alpha = speed > 0 ? base::MoveTowards(canvasGroup->alpha, alpha, speed) : alpha;
}

void HealthBar::Arrange() {
    const base::Vec2 textSize = healthbarSize * healthInfoSize / 10.0f;
    // Half the bar plus half the text, so that their edges touch: a bar 10 high with text 5 high
    // gives 7.5. The array below must follow the order of HealthInfoAlignment.
    const float clear = healthbarSize.y + (textSize.y - healthbarSize.y) / 2;
    const float heights[] = {clear, 0, -clear};
    m_bar->SetSize(healthbarSize);
    healthInfo->GetNode()->SetSize(textSize);
    healthInfo->GetNode()->SetAnchoredPosition({0, heights[static_cast<int>(healthInfoAlignment)]});
}

} // namespace ui
