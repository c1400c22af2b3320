/*
 * Queues requests for floating texts and releases them one by one over their targets.
 * CreatShootText fills waitShootTextGroup; Update first moves the texts already shown and destroys
 * the finished ones, then takes the next request when its countdown has run out. InstanceShootText
 * builds the node from the loaded templates, and Advance does all the motion, scaling and fading,
 * its result telling Update whether the text lives on.
 */
#include "ui/overlay/ShootText.h"

#include "engine/layout/Prefab.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/time/Time.h"
#include "startup/runtime/AssetUtility.h"
#include "startup/runtime/AwaitableExtensions.h"
#include "startup/runtime/Logger.h"
#include "ui/Controls.h"
#include "ui/overlay/DepthSortedRoot.h"

namespace ui {
namespace {

using engine::Time;
using engine::Tween;

// By TextMoveType.
constexpr float kDirections[][2] = {{0, 0},   {0, 1}, {0, -1}, {-1, 0}, {1, 0}, {-1, 1},
                                    {-1, -1}, {1, 1}, {1, -1}, {-1, 0}, {1, 0}};

// The target needs a Collider: its bounds give the text both its size and its starting point.
base::Rect BoundsOf(const engine::Node& target) {
    return base::Deref(target.GetComponent<engine::Collider>()).Bounds();
}

// The point is projected from depth 0, whatever the target's own z.
base::Vec2 OnScreen(base::Vec2 worldPoint) {
    return base::Deref(ShootText::ShootTextCamera()).WorldToScreenPoint({worldPoint, 0});
}

base::Task<engine::PrefabPtr> LoadTemplate(const std::string& name) {
    return startup::AwaitableExtensions::LoadAssetAsync<engine::Prefab>(
        startup::AssetUtility::UI::GetUIPrefabAsset("UIShootText/" + name));
}

} // namespace

void ShootTextItem::SetInfo(ShootTextInfo request) {
    info = std::move(request);
    // The delay counts from when the text appears, not from when it was queued.
    moveStartTime = Time::Now() + info.delayMoveTime;
}

void ShootTextItem::ChangeScale(float factor) {
    // Scales the child, because OnStart animates the scale of the node itself; the two multiply
    // instead of overwriting each other.
    GetNode()->Child(0)->SetLocalScale(factor);
}

void ShootTextItem::ChangeAlpha(float alpha) {
    GetNode()->GetOrAddComponent<engine::CanvasGroup>()->alpha = alpha;
}

void ShootTextItem::OnStart() {
    const auto sequence = engine::Sequence::Create(this);
    // Reads info, so SetInfo has to come before OnStart. Normal grows from 0.7 to 1; other types
    // swell to 1.3 and then settle at 1.
    if (info.animationType == TextAnimationType::Normal)
        GetNode()->SetLocalScale({0.7f, 0.7f, 1});
    else
        sequence.Append(Tween::Scale(GetNode(), {1.3f, 1.3f, 1}, 0.7f));
    sequence.Append(Tween::Scale(GetNode(), 1, 1));
}

void ShootText::CreatShootText(ShootTextInfo info) {
    // A refused request is dropped, not kept for later.
    if (!IsAllowAddShootText()) return startup::Logger::Info("数量过多不能添加!!!");
    waitShootTextGroup.push_back(std::move(info));
}

void ShootText::CreatShootText(std::string content, engine::Node* target) {
    // Copies the current settings into the request, so changing them later leaves queued texts as
    // they were.
    CreatShootText({std::move(content), textAnimationType, textMoveType, DelayMoveTime,
                    initializedVerticalPositionOffset, initializedHorizontalPositionOffset, textShowComponentType,
                    target});
}

void ShootText::ClearShootText() {
    // Only texts already shown are destroyed; waiting requests stay queued.
    for (const auto& text : std::exchange(handleShootTextGroup, {}))
        if (text) engine::Destroy(text->GetNode());
}

engine::Node* ShootText::ShootTextRootTrans() {
    return UIExtension::GetShootTextRoot()->GetNode();
}

engine::Camera* ShootText::ShootTextCamera() {
    return ShootTextRoot::CurBaseCamera();
}

float ShootText::ModelInScreenHigh(const engine::Node& target) {
    const base::Rect bounds = BoundsOf(target);
    return OnScreen(bounds.Max()).y - OnScreen(bounds.Min()).y;
}

void ShootText::OnStart() {
    updateCreatTempTime = updateCreatTime = updateCreatDefualtTime;
    LoadTemplates();
}

void ShootText::Update() {
    for (const auto& text : handleShootTextGroup)
        if (text && !Advance(*text)) engine::Destroy(text->GetNode());
    std::erase(handleShootTextGroup, nullptr);

    const bool isAccelerate = std::ssize(waitShootTextGroup) >= accelerateThresholdValue;
    // The interval is divided again on each frame the backlog lasts: with a factor of 2, 0.2
    // becomes 0.1, then 0.05. It returns to the default once the queue is below the threshold.
    updateCreatTime = isAccelerate ? updateCreatTime / accelerateFactor : updateCreatDefualtTime;
    // The countdown stands still while CanInstanceShootText refuses.
    if (!CanInstanceShootText() || (updateCreatTempTime -= Time::Delta()) > 0) return;
    // Restarted even when nothing waits, so a request made after a pause may still wait up to one
    // interval.
    updateCreatTempTime = updateCreatTime;
    if (waitShootTextGroup.empty()) return;
    const ShootTextInfo next = std::move(waitShootTextGroup.front());
    waitShootTextGroup.pop_front();
    // If the target has gone in the meantime, the request is discarded and its turn is used up.
    if (next.cacheTranform) InstanceShootText(next);
}

base::Task<> ShootText::LoadTemplates() {
    m_container = co_await LoadTemplate("ShootText_Pure");
    m_textTemplate = co_await LoadTemplate("Text_ShootText");
    m_imageTemplate = co_await LoadTemplate("Image_ShootText");
}

// Needs the container and the template for its content type to be loaded, as they are used here
// without a check.
void ShootText::InstanceShootText(const ShootTextInfo& info) {
    engine::Node* node = m_container->Instantiate(ShootTextRootTrans());
    engine::Node& row = *node->Child(0);
    if (info.textShowComponentType == TextShowComponentType::Image)
        BuildNumber(info.content, row);
    else
        SetText(GetNewTextObj(row), info.content);

    auto* text = node->GetOrAddComponent<ShootTextItem>();
    text->SetInfo(info);
    UIExtension::GetShootTextRoot()->AddShootText(node);
    handleShootTextGroup.emplace_back(text);
    // Places, scales and fades the text at once, so it is not left at the template's position
    // until the next Update.
    Advance(*text);
}

void ShootText::BuildNumber(const std::string& content, engine::Node& row) const {
    for (const char character : content) {
        // Works character by character: "-15" uses shoottext_minus, shoottext_1 and shoottext_5.
        const std::string glyph = character == '+' ? "plus" : character == '-' ? "minus" : std::string(1, character);
        SetSpriteByName(GetNewImageObj(row), "shoottext_" + glyph);
    }
}

engine::Label* ShootText::GetNewTextObj(engine::Node& row) const {
    return m_textTemplate->Instantiate(&row)->GetComponent<engine::Label>();
}

engine::Image* ShootText::GetNewImageObj(engine::Node& row) const {
    return m_imageTemplate->Instantiate(&row)->GetComponent<engine::Image>();
}

bool ShootText::Advance(ShootTextItem& text) const {
    const ShootTextInfo& info = text.info;
    // A text whose target is gone ends at once, since there are no bounds left to follow.
    if (!info.cacheTranform) return false;
    const float height = ModelInScreenHigh(*info.cacheTranform);

    // Until the delay is over fadeCurveTime does not advance, so the text waits over its target
    // without using up its life.
    if (Time::Now() >= text.moveStartTime) {
        const auto [x, y] = kDirections[static_cast<int>(info.moveType)];
        // Speed is in target heights: at speed 1, a target 200 pixels high moves the text 200
        // pixels per unit of time.
        text.moveOffset += height * Time::Delta() * base::Vec2(x * horizontalMoveSpeed, y * verticalMoveSpeed);
        // Relies on the parabola types standing last in TextMoveType, just as kDirections relies
        // on its order.
        if (info.moveType >= TextMoveType::LeftParabola)
            text.moveOffset.y += ParabolaLift(text.fadeCurveTime / moveLifeTime);
        text.fadeCurveTime += Time::Delta();
    }

    const base::Rect bounds = BoundsOf(*info.cacheTranform);
    // Taken anew each frame, so the text follows a moving target while moveOffset adds its own
    // path in pixels.
    const base::Vec2 start(bounds.Center().x + info.initializedHorizontalPositionOffset,
                           bounds.Max().y + info.initializedVerticalPositionOffset);
    text.GetNode()->SetPosition(engine::Screen::ToUiWorld(OnScreen(start) + text.moveOffset));
    // A target 150 pixels high gives 1.5 times shootTextScaleFactor.
    text.ChangeScale(height / 100 * shootTextScaleFactor);
    text.ChangeAlpha(1 - base::Clamp01(text.fadeCurveTime / moveLifeTime));
    return text.fadeCurveTime < moveLifeTime;
}

float ShootText::ParabolaLift(float shareOfLife) const {
    // Without this guard the subtraction below would wrap round for an empty curve.
    if (shootParabolaCure.empty()) return 0;
    const std::size_t last = shootParabolaCure.size() - 1;
    // The keys are evenly spaced over the life: with 5 keys, a share of 0.6 gives place 2.4, which
    // is 0.4 of the way from key 2 to key 3. At a share of 1 the min keeps the second index on the
    // last key.
    const float place = base::Clamp01(shareOfLife) * static_cast<float>(last);
    const auto key = static_cast<std::size_t>(place);
    return base::Lerp(shootParabolaCure[key], shootParabolaCure[std::min(key + 1, last)],
                      place - static_cast<float>(key));
}

} // namespace ui
