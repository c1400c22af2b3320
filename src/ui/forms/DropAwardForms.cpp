/*
 * Plays a burst of reward icons that scatter and then fly to a target. The animation form keeps a
 * copy of its data, launches the icons one after another from a timed sequence and loads each from
 * the asset-object component; the icon runs its own tweens and is recycled when it arrives. The
 * form announces the start and the end and closes on a timer, not on a count of arrived icons. The
 * try-out form opens it with preset data and logs both events.
 */
#include "ui/forms/DropAwardForms.h"

#include "base/Context.h"
#include "base/Random.h"
#include "startup/assets/AssetObjectComponent.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/AssetUtility.h"
#include "startup/runtime/EventName.h"
#include "startup/runtime/Logger.h"
#include "startup/runtime/MessengerInfo.h"
#include "ui/Controls.h"

namespace ui {
namespace {

using engine::Tween;
using startup::Logger;
using namespace startup::ATolvEventName;

constexpr auto kIconName = "UIDropAwardItem";
constexpr float kLaunchInterval = 0.02f;
constexpr float kLingerForEachIcon = 0.05f;

// A type of its own for base::Static to look up, which names the generator used for the scatter.
struct Scatter : base::Random {};

} // namespace

void UIDropAwardItem::Play(float radius, float duration, DropAwardType awardType, float itemSize,
                           base::Vec3 destination, base::Action<> finishAction) {
    if (!shell::BusinessConstants::Common::AwardTypeForResourcePathDic.Find(awardType))
        return Logger::Error("ImageName is null:");

    engine::Node* icon = m_Img_Item->GetNode();
    icon->SetSize(base::Vec2(itemSize));
    base::Random& random = base::Static<Scatter>();
    // With the default radius of 140 an icon stops 70 to 140 from the middle, so the middle itself
    // stays clear.
    const float distance = random.Range(radius / 2, radius);
    const auto angle = static_cast<float>(random.Range(0, 360));

    // For a duration of 0.8 s the icon grows to 1.3 while moving out until 0.4 s, shrinks to 1
    // until 0.6 s and reaches the destination at 1.0 s. The whole flight thus takes 1.25 times the
    // duration.
    engine::Sequence::Create(this)
        .Append(Tween::Scale(icon, 1.3f, duration / 2))
        .Join(Tween::LocalMove(icon, {distance * std::cos(angle), distance * std::sin(angle), 0}, duration / 2))
        .Append(Tween::Scale(icon, 1, duration / 4))
        .Append(Tween::LocalMove(icon, destination, duration / 2))
        .AppendCallback({this, [this, finishAction] {
                             // The order matters: the finish animation needs the icon still at its
                             // destination, ResetStatus moves it back and hides it, and
                             // finishAction comes last because it gives the object up for reuse.
                             PlayFinishAnimation();
                             ResetStatus();
                             finishAction();
                         }});
}

// Resets the image inside and not the icon's own node, whose place and scale PlayAnimationForItem
// sets.
void UIDropAwardItem::ResetStatus() {
    m_Img_Item->GetNode()->SetLocalPosition({0, 0, 0});
    m_Img_Item->GetNode()->SetLocalScale(0);
}

void UIDropAwardAnimationForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    _dropAwardAnimationData = UserData<DropAwardAnimationData>();
    // Seconds() and the messages dereference the data unchecked, so nothing that uses them may run
    // before this test.
    if (!_dropAwardAnimationData) return Logger::Error("Info is not AwardAnimationData Class:UIFormData");
    LoadItems(_dropAwardAnimationData->GetCount());
}

void UIDropAwardAnimationForm::LoadItems(int count) {
    sendMessageForEventId(EVENT_AWARD_ANIMATION_START);
    const auto sequence = engine::Sequence::Create(this);
    for (int i = 0; i < count; ++i)
        sequence.AppendCallback({Showing(), this, &UIDropAwardAnimationForm::PlayAnimationForItem})
            .AppendInterval(kLaunchInterval);
    // By default 12 launches take 0.24 s and this wait is 12 * 0.05 + 0.8 = 1.4 s, so the form
    // closes after 1.64 s. The last icon starts at 0.22 s and flies for 1.0 s, which leaves about
    // 0.4 s for loading. A lower count or a longer duration shrinks that margin.
    sequence.AppendInterval(static_cast<float>(count) * kLingerForEachIcon + Seconds())
        .OnComplete({Showing(), [this] {
                         sendMessageForEventId(EVENT_AWARD_ANIMATION_END);
                         Close();
                     }});
}

void UIDropAwardAnimationForm::PlayAnimationForItem() {
    // The data and the duration are copied, so a load that finishes late still uses the values its
    // launch began with.
    const auto launch = [this, data = *_dropAwardAnimationData,
                         seconds = Seconds()](bool success, const startup::AssetObject& object, int serialId) {
        // A failed load just leaves one icon out; the closing timer does not depend on it.
        if (!success) return;
        engine::Node* icon = object.node;
        icon->SetParent(GetNode());
        // Scale 1 and no rotation line the icon's space up with the form's, apart from a shift of
        // one unit. That is why a point in the form's space can serve as the image's destination.
        icon->SetLocalScale(1);
        icon->SetLocalPosition({1, 1, 1});
        icon->SetLocalRotation(0);
        // Must come before Play: turning the icon on runs OnEnable, whose reset would otherwise
        // disturb the flight.
        icon->SetActive(true);
        // Without a target the icons head for a default-constructed point instead of a converted
        // one.
        const engine::Node* target = data.GetDesTransform();
        base::Deref(icon->GetComponent<UIDropAwardItem>())
            .Play(data.GetRadius(), seconds, data.GetAwardType(), data.GetItemSize(),
                  target ? GetNode()->InverseTransformPoint(target->Position()) : base::Vec3(),
                  [serialId] { startup::GameEntry::AssetObject()->RecycleAsset(serialId); });
    };
    startup::AssetObjectComponentExtension::LoadGameObject(startup::AssetUtility::UI::GetUIPrefabAsset(kIconName),
                                                           kIconName, {this, launch});
}

void UIDropAwardAnimationForm::sendMessageForEventId(std::uint32_t eventId) {
    const auto info = base::Acquire<startup::MessengerInfo>();
    // Listeners get a copy of the whole animation data, so they can tell which kind of award is
    // flying.
    info->param1 = *_dropAwardAnimationData;
    SendEvent(eventId, info);
}

// Static, so a burst can be started without this form being open.
void UIDropAwardForm::PlayDropAnimationByAnimationData(const DropAwardAnimationData& data) {
    UIExtension::OpenUI(EUIFormId::UIDropAwardAnimationForm, FormData(data));
}

void UIDropAwardForm::OnEnable() {
    // Both go into m_whileEnabled, which OnDisable clears; otherwise each enabling would add
    // another pair of log lines.
    m_whileEnabled.Add(EVENT_AWARD_ANIMATION_START, [] { Logger::Info("OnAwardAnimationStart"); });
    m_whileEnabled.Add(EVENT_AWARD_ANIMATION_END, [] { Logger::Info("OnAwardAnimationEnd"); });
}

// Only the type and the target are given, so the defaults hold: 12 icons of size 60, 800 ms and a
// radius of 140.
void UIDropAwardForm::Btn_TokenEvent() {
    PlayDropAnimationByAnimationData({DropAwardType::Token, m_Trans_Token});
}

void UIDropAwardForm::Btn_MoneyEvent() {
    PlayDropAnimationByAnimationData({DropAwardType::Money, m_Trans_money});
}

void UIDropAwardForm::Btn_JadeEvent() {
    const DropAwardAnimationData data(DropAwardType::Jade, m_Trans_Jade);
    PlayDropAnimationByAnimationData(data);
    UIExtension::OpenUI(EUIFormId::UIDialogForm, FormData(data));
}

void UIDropAwardForm::Btn_BackEvent() {
    Close();
}

} // namespace ui
