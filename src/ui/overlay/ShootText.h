// Floating texts, such as "+12345", that appear one after another over a thing in the world, drift and fade. The
// manager owns its texts; they live under the ShootTextRoot. The target needs a collider, whose height scales them.
#pragma once

#include "base/Enum.h"
#include "base/Task.h"
#include "engine/layout/Reflect.h"

#include <deque>

namespace engine {
class Camera;
class Image;
class Label;
} // namespace engine

namespace ui {

VORLEK_ENUM(TextAnimationType, None, Normal, Burst);
VORLEK_ENUM(TextMoveType, None, Up, Down, Left, Right, LeftUp, LeftDown, RightUp, RightDown, LeftParabola,
            RightParabola);
// As a label, or as one picture for each character.
VORLEK_ENUM(TextShowComponentType, Text, Image);

struct ShootTextInfo {
    std::string content;
    TextAnimationType animationType = TextAnimationType::Normal;
    TextMoveType moveType = TextMoveType::Up;
    float delayMoveTime = 0;
    // From the top of the target's collider, in world units.
    float initializedVerticalPositionOffset = 0;
    float initializedHorizontalPositionOffset = 0;
    TextShowComponentType textShowComponentType = TextShowComponentType::Text;
    base::Ref<engine::Node> cacheTranform;
};

// One live text.
class ShootTextItem : public engine::Component {
public:
    void SetInfo(ShootTextInfo request);
    void ChangeScale(float factor);
    void ChangeAlpha(float alpha);

    ShootTextInfo info;
    float moveStartTime = 0;
    float fadeCurveTime = 0;
    // In pixels.
    base::Vec2 moveOffset;

protected:
    void OnStart() override;
};

class ShootText : public engine::Component {
    VORLEK_COMPONENT(ShootText, engine::Component);

public:
    int MaxWaitCount = 20;
    // From this many waiting requests on, the interval between texts is divided by the factor every frame.
    int accelerateThresholdValue = 10;
    float accelerateFactor = 2;
    float updateCreatDefualtTime = 0.2f;
    float moveLifeTime = 2;
    float shootTextScaleFactor = 0.6f;
    // In heights of the target a second.
    float verticalMoveSpeed = 0;
    float horizontalMoveSpeed = 10;
    // Pixels of lift a frame for the parabolas, at even steps of a text's life.
    std::vector<float> shootParabolaCure{6, 0, -6};
    // What the short CreatShootText uses.
    float DelayMoveTime = 0.3f;
    float initializedVerticalPositionOffset = 0.8f;
    float initializedHorizontalPositionOffset = 0;
    TextAnimationType textAnimationType = TextAnimationType::Normal;
    TextMoveType textMoveType = TextMoveType::Up;
    TextShowComponentType textShowComponentType = TextShowComponentType::Text;
    VORLEK_PROPERTIES(MaxWaitCount, accelerateThresholdValue, accelerateFactor, updateCreatDefualtTime, moveLifeTime,
                      shootTextScaleFactor, verticalMoveSpeed, horizontalMoveSpeed, shootParabolaCure, DelayMoveTime,
                      initializedVerticalPositionOffset, initializedHorizontalPositionOffset, textAnimationType,
                      textMoveType, textShowComponentType);

    // Refused, with a line in the log, while MaxWaitCount requests are waiting.
    void CreatShootText(ShootTextInfo info);
    void CreatShootText(std::string content, engine::Node* target);
    bool IsAllowAddShootText() const { return std::ssize(waitShootTextGroup) < MaxWaitCount; }
    // Once the templates are there.
    bool CanInstanceShootText() const { return m_container && m_textTemplate && m_imageTemplate; }
    // Destroys every live text.
    void ClearShootText();

    // Where the texts hang, and the camera that they are placed for.
    static engine::Node* ShootTextRootTrans();
    static engine::Camera* ShootTextCamera();
    // The height of the target's collider in pixels.
    static float ModelInScreenHigh(const engine::Node& target);

protected:
    void OnStart() override;
    void Update() override;
    void OnDisable() override { ClearShootText(); }

private:
    base::Task<> LoadTemplates();
    void InstanceShootText(const ShootTextInfo& info);
    void BuildNumber(const std::string& content, engine::Node& row) const;
    engine::Label* GetNewTextObj(engine::Node& row) const;
    engine::Image* GetNewImageObj(engine::Node& row) const;
    // False once the text has faded, or its target has gone.
    bool Advance(ShootTextItem& text) const;
    float ParabolaLift(float shareOfLife) const;

    std::deque<ShootTextInfo> waitShootTextGroup;
    std::vector<base::Ref<ShootTextItem>> handleShootTextGroup;
    engine::PrefabPtr m_container, m_textTemplate, m_imageTemplate;
    float updateCreatTime = 0;
    float updateCreatTempTime = 0;
};

} // namespace ui
