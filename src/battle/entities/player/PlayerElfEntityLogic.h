// The elf that hovers behind the hero and carries some of his weapons. An enemy that reaches it has been passed, and
// is out of the fight.
#pragma once

#include "battle/entities/base/CustomEntityLogicBase.h"
#include "engine/physics/Collider.h"

namespace engine {
class Animator;
}

namespace battle {

class PlayerElfEntityLogic : public CustomEntityLogicBase, public engine::ContactListener {
public:
    base::Vec3 FirePoint() const;

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void OnInit(const base::Any& userData) override;
    void OnShow(const base::Any& userData) override;

private:
    base::Ref<engine::Node> _firePointTrans;
    base::Ref<engine::Animator> _elfAnimator;
};

} // namespace battle
