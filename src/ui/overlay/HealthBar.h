// A health bar on the interface that follows this component's node through the world. It shows after a hit and then
// fades. The bar itself is borrowed from the asset-object pool.
#pragma once

#include "base/Enum.h"
#include "engine/layout/Reflect.h"

#include <string>

namespace ui {

class HealthbarRoot;

// Fade speeds are in alpha a frame; 0 or less jumps.
struct OnHit {
    float fadeSpeed = 0.1f;
    float onHitAlpha = 1;
    float duration = 1;
};

struct AlphaSettings {
    float defaultAlpha = 0.7f, defaultFadeSpeed = 0.1f;
    float fullAplpha = 0, fullFadeSpeed = 0.1f;
    float nullAlpha = 0, nullFadeSpeed = 0.1f;
    OnHit onHit;
};

VORLEK_ENUM(HealthInfoAlignment, top, center, bottom);

class HealthBar : public engine::Component {
    VORLEK_COMPONENT(HealthBar, engine::Component);

public:
    // In pixels above the node.
    float yOffset = 50;
    // Whether the bar fades when it is further than drawDistance from the camera.
    bool DrawOFFDistance = false;
    float drawDistance = 10;
    bool showHealthInfo = true;
    HealthInfoAlignment healthInfoAlignment = HealthInfoAlignment::center;
    // In tenths of the bar's size.
    float healthInfoSize = 10;
    VORLEK_PROPERTIES(yOffset, DrawOFFDistance, drawDistance, showHealthInfo, healthInfoAlignment, healthInfoSize);

    AlphaSettings alphaSettings;

    // The template has a Slider, a CanvasGroup and a label named "HealthInfo".
    void OnInitialized(const std::string& templatePath, float maxHealth, float width, float height, float health);

    void SetCurrentHealth(float health) { curHealth = health; }
    float GetCurrentHealth() const { return curHealth; }
    float GetDefaultHealth() const { return defaultHealth; }
    // Gives the bar back once it has faded out at zero health.
    void HideHealthbar() { CanRemoveObject = true; }
    // Gives it back now.
    void ClearHealthBat();

    void SetDefaultAlpha(float alpha, float fadeSpeed);
    void SetFullAplpha(float alpha, float fadeSpeed);
    void SetNullAlpha(float alpha, float fadeSpeed);
    void SetAlphaHit(float fadeSpeed, float alpha, float duration) {
        alphaSettings.onHit = {fadeSpeed, alpha, duration};
    }

    bool OutDistance() const;
    bool IsVisible() const;
    // Puts `target` over that point of the world, raised by yOffset.
    void World2UI(base::Vec3 worldPosition, const engine::Node& parent, engine::Node& target) const;

protected:
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override { ClearHealthBat(); }

private:
    void TakeBar(engine::Node& bar, int serialId);
    void UpdateAlpha();
    void FadeTo(float alpha, float speed);
    void Arrange();

    float curHealth = 0, defaultHealth = 0, lastHealth = 0;
    float m_hitShownUntil = 0;
    base::Vec2 healthbarSize;
    base::Ref<engine::Node> m_bar;
    base::Ref<engine::Slider> healthVolume;
    base::Ref<engine::Label> healthInfo;
    base::Ref<engine::CanvasGroup> canvasGroup;
    base::Ref<HealthbarRoot> healthbarRoot;
    int m_SerialId = 0;
    bool CanRemoveObject = false, isCanvasFadeMoveFinish = false, IsToZero = false;
};

} // namespace ui
