/*
 * Shows an item with its amount, fades the amount once the hero is past, and flies the item to him
 * when touched. OnShow takes the data that the later steps read. OnTriggerEnter marks it as
 * triggered, so that it is collected once, and starts a flight whose end fires
 * SceneItemTouchEvent. The item does not hide itself; OnHide drops the flight and blanks the text.
 */
#include "battle/entities/track/SceneItemEntity.h"

#include "base/Format.h"
#include "battle/entities/base/MoveBehaviours.h"
#include "battle/entities/managers/EffectManager.h"
#include "battle/entities/managers/EntityManagers.h"
#include "battle/entities/managers/PlayerManager.h"
#include "battle/entities/player/PlayerEntityLogic.h"
#include "battle/rules/events/BattleEvents.h"
#include "config/content/EntityTables.h"
#include "engine/render/Canvas.h"
#include "engine/widgets/Label.h"
#include "framework/event/EventComponent.h"
#include "shell/constants/AssetNames.h"
#include "shell/constants/Layer.h"
#include "shell/constants/SoundId.h"
#include "shell/managers/SoundManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "startup/launch/GameEntry.h"

namespace battle {
namespace {

using namespace shell::BusinessConstants;

constexpr float kLandingSeconds = 0.3f;
constexpr float kMagnetSpeed = 5;
// An item type without a row here is picked up without a sound of its own.
constexpr std::pair<config::BattleItemType, int> ItemSoundDict[] = {
    {config::BattleItemType::SilverCoin, SoundId::Effect::ItemGetSilverCoin},
    {config::BattleItemType::Potion, SoundId::Effect::ItemGetPotion},
};

// One of a thing needs no number.
std::string AmountText(const SceneItemEntityData& data) {
    using enum config::BattleItemEffectType;
    // ItemConfig has to be set before the show, since the text and the pickup sound both
    // dereference it.
    const config::BattleItemConfig& item = base::Deref(data.ItemConfig);
    switch (item.EffectType) {
    case Range: return data.RandomRangeValue == 1 ? "" : base::Format("x{0}", data.RandomRangeValue);
    case Percent: return base::Format("+{0:P0}", item.EffectValue);
    // EffectValue is compared with a tolerance, not exactly: 1.005 still counts as one and shows
    // nothing, while 3 gives "x3".
    case Fixed: return std::abs(item.EffectValue - 1) < 0.01f ? "" : base::Format("x{0}", item.EffectValue);
    default: return "";
    }
}

} // namespace

std::shared_ptr<SceneItemEntityData> SceneItemEntityData::Create(std::string assetName) {
    return CreateCustomEntityData<SceneItemEntityData>(std::move(assetName));
}

void SceneItemEntityLogic::OnInit(const base::Any& userData) {
    CustomEntityLogicBase::OnInit(userData);
    SetColliderLayer(Layer::SceneItem());
    // As a trigger the item does not block the hero, and a touch arrives in OnTriggerEnter.
    SetColliderTrigger(true);
    InitCanvasAndText();
}

void SceneItemEntityLogic::InitCanvasAndText() {
    _canvas = GetComponentInChildren<engine::Canvas>();
    if (_canvas) _textComponent = _canvas->GetComponentInChildren<engine::Label>();
}

void SceneItemEntityLogic::OnShow(const base::Any& userData) {
    CustomEntityLogicBase::OnShow(userData);
    _itemData = userData.Shared<SceneItemEntityData>();
    // Without data the item stays inert: OnTriggerEnter turns away every touch while _itemData is
    // null.
    if (!_itemData) return;
    if (_canvas) _canvas->sortingOrder = _itemData->RenderOrder();
    if (_textComponent) _textComponent->SetText(AmountText(*_itemData));
    if (_itemData->UseFlyAnim) AddBehaviour<MoveOnceBehaviour>(_itemData->FlyTargetPosition, kLandingSeconds);
}

void SceneItemEntityLogic::OnHide(bool isShutdown, const base::Any& userData) {
    CustomEntityLogicBase::OnHide(isShutdown, userData);
    // The flight's callback holds this and reads _itemData, so the flight must not run on into the
    // next show.
    m_flight = nullptr;
    ClearAmount();
}

void SceneItemEntityLogic::LateUpdate() {
    const PlayerEntityLogic* hero = Entities().Player->PlayerEntity;
    if (!_textComponent || !hero) return;
    const float below = hero->GetNode()->Position().y - _textComponent->GetNode()->Position().y;
    // At 0.7 below the hero this gives (1.0 - 0.7) / (1.0 - 0.4) = 0.5. An item still ahead has a
    // negative distance, and the clamp keeps it fully opaque.
    _textComponent->SetAlpha(std::clamp((kGoneBelow - below) / (kGoneBelow - kFadesBelow), 0.0f, 1.0f));
}

void SceneItemEntityLogic::ClearAmount() {
    if (_textComponent) _textComponent->SetText("");
}

void SceneItemEntityLogic::OnTriggerEnter(engine::Collider& other) {
    // The exchange tests and sets the mark in one step, so a second collider, or the same one
    // again, starts no second flight.
    if (!_itemData || std::exchange(_itemData->IsTriggered, true)) return;
    Entities().Effect->SpawnEffectByAssetName(EntityAsset::Effect::PickUp, Entities().Player->PlayerCenter(),
                                              EffectLifeTimeType::ReadFromAnimator);
    for (const auto& [type, sound] : ItemSoundDict)
        if (type == base::Deref(_itemData->ItemConfig).ItemType)
            shell::CustomGameEntry::Get<shell::SoundManager>()->PlaySound(sound, "SoundSceneItemGet");

    RemoveBehaviour<MoveOnceBehaviour>(); // Caught in the air: the two flights would fight over it.
    m_flight = MagnetAnim::Create(GetNode(), other.GetNode(), kMagnetSpeed);
    // Set before Play, so that even a flight that ends at once is reported. Position and data are
    // read on arrival, not at the touch, and must still be there then.
    m_flight->SetOnComplete([this] {
        startup::GameEntry::Event()->Fire(
            SceneItemTouchEvent::Create(Id(), Position(), _itemData->ItemConfig, _itemData->RandomRangeValue));
    });
    m_flight->Play();
}

} // namespace battle
