/*
 * Hands out, refills and recycles the weapon icons, keyed by entity id. A spawn opens a request in
 * m_requests and runs LoadItem, which takes an idle icon or instantiates a new one and files it by
 * whether the weapon has a cooldown. Releasing an id ends its request and puts its icon back in
 * the idle pool, from which later spawns draw. Clear releases the requested ids and then destroys
 * the pooled icons.
 */
#include "battle/ui/hud/BattleColdDownManager.h"

#include "battle/entities/weapons/WeaponEntityLogicBase.h"
#include "battle/rules/data/WeaponBase.h"
#include "battle/ui/hud/UIBattleForm.h"
#include "config/content/WeaponTables.h"
#include "engine/layout/Prefab.h"
#include "startup/runtime/AssetUtility.h"
#include "startup/runtime/AwaitableExtensions.h"
#include "startup/runtime/Logger.h"
#include "ui/Controls.h"

namespace battle {
namespace {

const std::string kTemplateName = "ColdDownItem";

} // namespace

void ColdDownItem::Init(engine::Node* parent, const WeaponEntityLogicBase* weapon, float coldDownTime) {
    GetNode()->SetParent(parent);
    GetNode()->SetActive(true);
    if (const auto& attribute = weapon->WeaponAttr; attribute && attribute->MergeConfig)
        for (engine::Image* image : {m_IconImg.Get(), m_ProgressBarImg.Get()})
            ui::SetSpriteByName(image, attribute->MergeConfig->Icon);
    UpdateColdDown(coldDownTime);
}

void ColdDownItem::UpdateColdDown(float coldDownTime) {
    // Without this an earlier drain would go on writing fillAmount against the new one.
    engine::Tween::KillAllOf(m_ProgressBarImg);
    m_ProgressBarImg->fillAmount = coldDownTime > 0 ? 1 : 0;
    // Linear easing makes the fill the share of time left: one second into a four-second cooldown
    // it stands at 0.75.
    if (coldDownTime > 0) engine::Tween::Fill(m_ProgressBarImg, 0, coldDownTime).SetEase(engine::Ease::Linear);
}

void ColdDownItem::Hide() {
    GetNode()->SetActive(false);
}

bool BattleColdDownManager::SpawnColdDownItem(WeaponEntityLogicBase* weaponEntityLogicBase, float coldDownTime,
                                              int entityId) {
    if (!weaponEntityLogicBase) {
        startup::Logger::Error("weaponEntityLogicBase is null");
        return false;
    }
    const auto* screen = ui::UIExtension::GetUI<UIBattleForm>(ui::EUIFormId::UIBattleForm);
    if (!screen) return false;
    LoadItem(m_requests[entityId], screen->ColdDownTransform(), weaponEntityLogicBase, coldDownTime, entityId);
    // True means that the request has been made, not that an icon exists; a failed load is only
    // logged.
    return true;
}

base::Task<> BattleColdDownManager::LoadItem(base::Owner request, base::Ref<engine::Node> parent,
                                             base::Ref<WeaponEntityLogicBase> weapon, float coldDownTime,
                                             int entityId) {
    ColdDownItem* item = TakeIdleItem();
    if (!item) {
        engine::PrefabPtr prefab;
        try {
            prefab = co_await startup::AwaitableExtensions::LoadAssetAsync<engine::Prefab>(
                startup::AssetUtility::UI::GetAsyncItemsAsset(kTemplateName));
        } catch (const std::exception&) {
            startup::Logger::Error("prefabPath:" + kTemplateName + " is null");
        }
        // The screen or the weapon may have gone during the load, so both references are checked
        // after the wait.
        if (!prefab || !parent || !weapon) co_return;
        item = prefab->InstantiateInactive(parent)->GetComponent<ColdDownItem>();
    }
    // An id has at most one icon per map. If emplace finds one, it stays, and the item just
    // obtained, still inactive, goes to the idle pool.
    if ((coldDownTime > 0 ? _UsingColdDownItems : _UsingNoColdDownItems).emplace(entityId, item).second)
        item->Init(parent, weapon, coldDownTime);
    else
        _ReuseColdDownItems.emplace_back(item);
}

ColdDownItem* BattleColdDownManager::TakeIdleItem() {
    // Icons destroyed elsewhere read as null and must go before back() is used.
    std::erase(_ReuseColdDownItems, nullptr);
    if (_ReuseColdDownItems.empty()) return nullptr;
    ColdDownItem* item = _ReuseColdDownItems.back();
    _ReuseColdDownItems.pop_back();
    return item;
}

void BattleColdDownManager::UpdateColdDown(int entityId, float coldDownTime) {
    // Only cooldown icons are searched, so an id still loading or without a cooldown is left
    // alone.
    const auto found = _UsingColdDownItems.find(entityId);
    if (found != _UsingColdDownItems.end() && found->second) found->second->UpdateColdDown(coldDownTime);
}

void BattleColdDownManager::ReleaseColdDown(int entityId) {
    // Without this a load in flight could still add an icon for the released id.
    m_requests.erase(entityId);
    for (Icons* icons : {&_UsingColdDownItems, &_UsingNoColdDownItems}) {
        const auto entry = icons->extract(entityId);
        if (!entry || !entry.mapped()) continue;
        entry.mapped()->Hide();
        _ReuseColdDownItems.push_back(entry.mapped());
    }
}

void BattleColdDownManager::Clear() {
    // The battle screen may be opened again, and must not show this run's weapons.
    while (!m_requests.empty())
        ReleaseColdDown(m_requests.begin()->first);
    // The icons in use have been moved to the pool by now, so this one pass reaches them too.
    for (const ColdDownItem* item : std::exchange(_ReuseColdDownItems, {}))
        if (item) engine::Destroy(item->GetNode());
}

std::shared_ptr<ColdDownSpawnEvent> ColdDownSpawnEvent::Create(int weaponEntityId, int) {
    auto event = base::Acquire<ColdDownSpawnEvent>();
    event->WeaponEntityId = weaponEntityId;
    return event;
}

} // namespace battle
