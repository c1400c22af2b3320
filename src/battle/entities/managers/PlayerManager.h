// Shows the hero, his elf, the form he transforms into and the fence, and tells everybody else where they are.
#pragma once

#include "base/Math.h"
#include "base/Task.h"
#include "battle/entities/managers/IEntityManagerLite.h"

namespace battle {

enum class EPlayMode;
class CustomEntityDataBase;
class FenceEntityLogic;
class PlayerElfEntityLogic;
class PlayerEntityData;
class PlayerEntityLogic;

class PlayerManager : public IEntityManagerLite {
public:
    // Each is null unless shown. A dead hero stays shown.
    EntityRef<PlayerEntityLogic> PlayerEntity;
    EntityRef<PlayerElfEntityLogic> PlayerElf;
    EntityRef<FenceEntityLogic> Fence;
    // Of the hero last spawned.
    std::shared_ptr<PlayerEntityData> PlayerData;

    // Zero without the hero, or the elf.
    base::Vec3 PlayerPos() const;
    base::Vec3 PlayerCenter() const;
    base::Vec3 FirePoint() const;
    bool CheckPosIsPlayerFront(base::Vec3 position) const;

    // These fail if the show does, and are dropped when the fight ends.
    base::Task<> SpawnPlayerEntityLogic(base::Vec3 position, EPlayMode playMode);
    base::Task<> SpawnPlayerElf();
    base::Task<> PreloadPlayerTransform();
    base::Task<> SpawnFence();
    static int GetElfAssetId();

    void PlayerTransformStart();
    void PlayerTransformEnd() { SetPlayerSkinVisible(true); }
    void SetPlayerSkinVisible(bool visible);
    void HideAllPlayer();

    bool IsTypeMatch(const framework::EntityLogic& logic) const override;
    void OnDisable() override;

private:
    std::shared_ptr<CustomEntityDataBase> CreateTransformData() const;

    base::Scope m_fight;
};

} // namespace battle
