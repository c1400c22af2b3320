/*
 * Ties a module to its enemy through two borrowed pointers, set in OnCreate and nulled in Clear.
 */
#include "battle/entities/enemy/ModuleBase.h"

#include "battle/entities/enemy/EnemyEntityLogic.h"
#include "engine/time/Time.h"

namespace battle {

void ModuleBase::Clear() {
    EnemyLogic = nullptr;
    EnemyData = nullptr;
}

void ModuleBase::OnCreate(EnemyEntityLogic* logic, EnemyEntityData* data) {
    EnemyLogic = logic;
    EnemyData = data;
}

// Only for enemies that have a logic row.
const config::EnemyLogicConfig& ModuleBase::Row() const {
    return base::Deref(base::Deref(EnemyData).EnemyLogic);
}

base::Task<> ModuleBase::Wait(float seconds) {
    // 1.2504 seconds become 1250 milliseconds, and so 1.25.
    return engine::Time::Delay(static_cast<float>(base::ToInt(seconds * 1000)) / 1000);
}

} // namespace battle
