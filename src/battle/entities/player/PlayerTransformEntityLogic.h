// The form that the hero takes for a few seconds after the transformation door. It rides on him, gets ready, fires for
// as long as its row says, and hides itself. A cowboy shoots at every "shot" of its clips; a chicken breathes one
// flame.
#pragma once

#include "base/Delegate.h"
#include "battle/entities/base/FsmBehaviour.h"
#include "battle/rules/damage/AttackInfo.h"

namespace config {
struct HeroConfig;
}
namespace engine {
class Animator;
}

namespace battle {

class PlayerTransformEntityLogic : public CustomEntityLogicBase {
public:
    // Times are milliseconds.
    bool HadReturnCameraView = false;
    int AttackTimer = 0;

    int AttackDuration() const;
    float CameraReturnTime() const;
    engine::Animator& Skeleton() const;
    // Passes of the present clip; -1 without one.
    float AnimProgress() const;

protected:
    void OnInit(const base::Any& userData) override;
    void OnShow(const base::Any& userData) override;
    void OnHide(bool isShutdown, const base::Any& userData) override;

private:
    AttackInfo SetAttackInfo() const;
    void HandleEvent(const std::string& name);
    void FireOnce();
    void FireBullet();
    void FireFlameBullet();

    std::vector<base::Ref<engine::Node>> _firePoints;
    AttackInfo _attackInfo;
    std::string _bulletAssetName;
    const config::HeroConfig* _transformConfig = nullptr;
    base::Ref<engine::Animator> m_skeleton;
};

using TransFsm = framework::Fsm<PlayerTransformEntityLogic>;

class TransBase : public EntityStateBase<PlayerTransformEntityLogic> {
public:
    explicit TransBase(std::string animationName, bool isLoop = false)
        : AnimationName(std::move(animationName)), IsLoop(isLoop) {}

    std::string AnimationName;
    bool IsLoop;

protected:
    void OnEnter(TransFsm& fsm) override;

    base::Action<> _onStartAction;
};

class TransReady : public TransBase {
public:
    using TransBase::TransBase;

protected:
    void OnUpdate(TransFsm& fsm, float elapseSeconds, float realElapseSeconds) override;
};

class TransAttack : public TransBase {
public:
    TransAttack(std::string animationName, base::Action<> onStart);

protected:
    void OnUpdate(TransFsm& fsm, float elapseSeconds, float realElapseSeconds) override;
};

class TransDead : public TransBase {
public:
    using TransBase::TransBase;
};

} // namespace battle
