/*
 * Shows health by clipping the filling of a bar from the right and keeps it up to date by
 * listening to the character's CurHp. The base class registers when the bar is shown and
 * unregisters when it is hidden, with m_barData as the link to the character in between. The
 * hero's bar adds a number that flashes red, and the enemy's bar fires an event once health runs
 * out.
 */
#include "battle/entities/player/BarEntities.h"

#include "battle/rules/events/BattleEvents.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Label.h"
#include "framework/event/EventComponent.h"
#include "shell/constants/BattleConstants.h"
#include "startup/launch/GameEntry.h"

namespace battle {

namespace RenderOrder = shell::BusinessConstants::RenderOrder;

std::shared_ptr<BarEntityData> BarEntityData::Create(std::string assetName) {
    return CreateCustomEntityData<BarEntityData>(std::move(assetName));
}

void ShaderBarEntityLogicBase::OnInit(const base::Any& userData) {
    CustomEntityLogicBase::OnInit(userData);
    base::Deref(GetNode()->Child(0)->GetComponent<engine::SpriteRenderer>()).sortingOrder = RenderOrder::BarBg;
    _barSpriteRenderer = GetNode()->Child(1)->GetComponent<engine::SpriteRenderer>();
    _barSpriteRenderer->sortingOrder = RenderOrder::BarContent;
}

void ShaderBarEntityLogicBase::OnShow(const base::Any& userData) {
    CustomEntityLogicBase::OnShow(userData);
    m_barData = userData.Shared<BarEntityData>();
    if (!Character()) return;
    // Drawn once at once, so that the bar is right before the first change is heard.
    UpdateMaterialProperty();
    Character()->CurHp.Register(this, &ShaderBarEntityLogicBase::OnHpChange);
}

void ShaderBarEntityLogicBase::OnHide(bool isShutdown, const base::Any& userData) {
    CustomEntityLogicBase::OnHide(isShutdown, userData);
    // Character() goes through m_barData, so this must happen before the pointer is dropped, or
    // the listener would stay registered.
    if (Character()) Character()->CurHp.Unregister(this, &ShaderBarEntityLogicBase::OnHpChange);
    m_barData = nullptr;
    // Nothing clipped means a full bar, so no old damage is left on it for the next showing.
    _barSpriteRenderer->clipRight = 0;
}

void ShaderBarEntityLogicBase::OnHpChange(int, int) {
    UpdateMaterialProperty();
}

void ShaderBarEntityLogicBase::UpdateMaterialProperty() {
    if (!Character()) return;
    const auto max = static_cast<float>(Character()->MaxHealth.Value());
    // This is the lost share: with 50 of 200 left, (200 - 50) / 200 clips 0.75 and a quarter stays
    // visible. The clamp keeps health above the maximum at a full bar and health below zero at an
    // empty one.
    _barSpriteRenderer->clipRight = base::Clamp01((max - static_cast<float>(Character()->CurHp.Value())) / max);
}

void PlayerBarEntityLogic::OnInit(const base::Any& userData) {
    ShaderBarEntityLogicBase::OnInit(userData);
    _hpText = GetComponentInChildren<engine::Label>();
    _hpText->sortingOrder = RenderOrder::BarText;
}

void PlayerBarEntityLogic::OnShow(const base::Any& userData) {
    ShaderBarEntityLogicBase::OnShow(userData);
    _hpText->SetText(Character() ? Character()->CurHp.ToString() : "");
}

void PlayerBarEntityLogic::OnHpChange(int current, int last) {
    ShaderBarEntityLogicBase::OnHpChange(current, last);
    // Not `current`: first aid may have healed him again by the time this hears of the blow.
    if (Character()) _hpText->SetText(Character()->CurHp.ToString());
    // Healing changes the number without the flash.
    if (current < last) TextFade();
}

void PlayerBarEntityLogic::TextFade() {
    constexpr float kSeconds = 0.2f;
    // A second blow within the 0.4 seconds would otherwise leave two sequences pulling at the same
    // colour.
    m_fade.Kill();
    m_fade = engine::Sequence::Create(_hpText)
                 .Append(engine::Tween::Color(_hpText, {1, 0, 0, 1}, kSeconds))
                 .Append(engine::Tween::Color(_hpText, base::kWhite, kSeconds));
}

void EnemyBarEntityLogic::OnShow(const base::Any& userData) {
    ShaderBarEntityLogicBase::OnShow(userData);
    // The enemy may have died or gone between the request for the bar and its showing. The base
    // class registered only just now, so the change to zero would not be heard any more.
    if (Character() && (Character()->IsDie || !m_barData->CharacterEntity)) Close();
}

void EnemyBarEntityLogic::OnHpChange(int current, int last) {
    ShaderBarEntityLogicBase::OnHpChange(current, last);
    if (current <= 0) startup::GameEntry::Event()->Fire(EnemyHealthBarHideEvent::Create(Id()));
}

} // namespace battle
