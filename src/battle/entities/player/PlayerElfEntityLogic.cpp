/*
 * Sets up the elf that accompanies the hero: its collider, firing point, looks and movement.
 * OnInit finds the parts of the template, and OnShow attaches the elf to the hero and applies the
 * skin of the current run. Its collider is a trigger, which reports contact without pushing, and
 * an enemy it touches has its own collider disabled.
 */
#include "battle/entities/player/PlayerElfEntityLogic.h"

#include "battle/entities/enemy/EnemyEntityLogic.h"
#include "battle/entities/managers/EntityManagers.h"
#include "battle/entities/managers/PlayerManager.h"
#include "battle/entities/player/PlayerBehaviours.h"
#include "battle/entities/player/PlayerEntityLogic.h"
#include "battle/rules/data/BattleRoleData.h"
#include "config/content/AvatarTables.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/constants/BattleConstants.h"
#include "shell/constants/Layer.h"
#include "shell/util/AnimationUtil.h"

namespace battle {

using namespace shell::BusinessConstants;

base::Vec3 PlayerElfEntityLogic::FirePoint() const {
    // A template without a "firepoint" node fires from the elf's own position.
    return _firePointTrans ? _firePointTrans->Position() : Position();
}

void PlayerElfEntityLogic::OnInit(const base::Any& userData) {
    CustomEntityLogicBase::OnInit(userData);
    SetColliderLayer(Layer::Player());
    SetColliderTrigger(true);
    _firePointTrans = GetNode()->FindDescendant("firepoint");
    if (auto* renderer = GetComponentInChildren<engine::SpriteRenderer>()) {
        renderer->sortingOrder = RenderOrder::PlayerElf;
        // Stays null if the template has no sprite renderer or no animator beside it, which OnShow
        // checks before it sets the skin.
        _elfAnimator = renderer->GetComponent<engine::Animator>();
    }
}

void PlayerElfEntityLogic::OnShow(const base::Any& userData) {
    CustomEntityLogicBase::OnShow(userData);
    // The hero must already be there when the elf is shown. Otherwise it gets no ElfMoveBehaviour,
    // and nothing here tries again later in the same showing.
    if (const PlayerEntityLogic* player = Entities().Player->PlayerEntity)
        AddBehaviour<ElfMoveBehaviour>(player->GetNode());
    if (const config::AvatarConfig* skin = RoleData().ElfAvatarConfig; skin && _elfAnimator)
        shell::Util::SetAnimController(_elfAnimator, skin->AnimatorName);
}

void PlayerElfEntityLogic::OnTriggerEnter(engine::Collider& other) {
    if (auto* enemy = other.GetComponent<EnemyEntityLogic>()) enemy->DisableCollider();
}

} // namespace battle
