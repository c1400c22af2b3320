// The weapon icons on the battle screen. The weapons' cooldown behaviours ask for them, restart their fills and give
// them back. There is one manager for the life of the client; its icons last until the fight ends.
#pragma once

#include "base/Context.h"
#include "base/Task.h"
#include "engine/layout/Reflect.h"
#include "framework/event/EventComponent.h"

#include <map>

namespace battle {

class WeaponEntityLogicBase;

// An icon under a dark copy of itself that drains as the cooldown runs, in game time.
class ColdDownItem : public engine::Component {
    VORLEK_COMPONENT(ColdDownItem, engine::Component);

public:
    VORLEK_CONTROLS((engine::Image, m_ProgressBarImg), (engine::Image, m_IconImg));

    void Init(engine::Node* parent, const WeaponEntityLogicBase* weapon, float coldDownTime);
    void UpdateColdDown(float coldDownTime);
    void Hide();
};

class BattleColdDownManager : public base::Object {
public:
    static BattleColdDownManager& Instance() { return base::Static<BattleColdDownManager>(); }

    // False while the battle screen is not open. The first icons arrive in a later frame.
    bool SpawnColdDownItem(WeaponEntityLogicBase* weaponEntityLogicBase, float coldDownTime, int entityId);
    void UpdateColdDown(int entityId, float coldDownTime);
    // Also gives up an icon that is still loading.
    void ReleaseColdDown(int entityId);
    // For the icons of weapons without a cooldown, which may have several.
    int GetNoColdDownItemId() { return ++_uniqueNoColdItemId; }
    void Clear();

private:
    using Icons = std::map<int, base::Ref<ColdDownItem>>;

    base::Task<> LoadItem(base::Owner request, base::Ref<engine::Node> parent, base::Ref<WeaponEntityLogicBase> weapon,
                          float coldDownTime, int entityId);
    ColdDownItem* TakeIdleItem();

    std::vector<base::Ref<ColdDownItem>> _ReuseColdDownItems;
    Icons _UsingColdDownItems;
    Icons _UsingNoColdDownItems;
    int _uniqueNoColdItemId = 0;
    // By id, from the request to the release.
    std::map<int, base::Scope> m_requests;
};

struct ColdDownSpawnEvent : framework::GameEventArgs<ColdDownSpawnEvent> {
    static std::shared_ptr<ColdDownSpawnEvent> Create(int weaponEntityId, int unused = 0);
    void Clear() override {}

    int WeaponEntityId = 0;
};

} // namespace battle
