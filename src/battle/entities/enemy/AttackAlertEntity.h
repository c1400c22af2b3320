// The red area that fills up on the track before an enemy strikes there. AttackAlertManager shows and hides it.
#pragma once

#include "battle/entities/base/CustomEntityLogicBase.h"

namespace engine {
class Animator;
}

namespace battle {

// The way in which the blow sweeps the area.
enum class ERangeDirection { UpToDown, LeftToRight, RightToLeft };

class AttackAlertEntityData : public CustomEntityDataBase {
public:
    static std::shared_ptr<AttackAlertEntityData> Create(std::string assetName);

    base::Rect AlertArea;
    ERangeDirection Direction = ERangeDirection::UpToDown;
    float AttackTime = 0;
};

class AttackAlertEntityLogic : public CustomEntityLogicBase {
protected:
    void OnInit(const base::Any& userData) override;
    void OnShow(const base::Any& userData) override;

private:
    engine::Animator* _animator = nullptr;
    base::Vec2 _spriteRawSize{1};
};

} // namespace battle
