// The wave that the hero's blade throws. It has no weapon: its numbers are the run's WaveNormalizedAttr.
#pragma once

#include "battle/entities/bullets/BulletEntityLogic.h"

namespace battle {

class PlayerWaveBulletEntityLogic : public BulletEntityLogic {
protected:
    void OnInit(const base::Any& userData) override;
    void OnShow(const base::Any& userData) override;
    virtual void Split(base::Vec2 direction, base::Vec3 pos);

private:
    void OnHitSplit(CharacterEntityLogicBase* damageEnemy);

    float _waveSpeed = 0;
};

} // namespace battle
