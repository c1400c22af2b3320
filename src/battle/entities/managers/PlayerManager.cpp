/*
 * Shows the hero and those around him, and answers questions about position from whatever is shown
 * at the moment. The spawn coroutines create data, wait for the show and then store the logic.
 * They run under m_fight, which OnDisable restarts to drop those still waiting. The transformed
 * form takes another path: PlayerTransformStart shows it without waiting and hides the hero's
 * skin, which stays hidden until SetPlayerSkinVisible turns it on again.
 */
#include "battle/entities/managers/PlayerManager.h"

#include "battle/entities/managers/EntityManagerUtil.h"
#include "battle/entities/player/PlayerElfEntityLogic.h"
#include "battle/entities/player/PlayerEntityLogic.h"
#include "battle/entities/player/PlayerTransformEntityLogic.h"
#include "battle/rules/data/BattleRoleData.h"
#include "config/content/AvatarTables.h"
#include "config/content/HeroTables.h"
#include "shell/constants/AssetNames.h"
#include "shell/util/Preloading.h"
#include "startup/runtime/AwaitableExtensions.h"
#include "startup/runtime/EntityComponentExtension.h"
#include "startup/runtime/Logger.h"

namespace battle {
namespace {

using namespace shell::BusinessConstants;

// Null if it was hidden again before the news came.
template <class Logic>
base::Task<Logic*> ShowAndWait(base::Owner /*fight*/, startup::EntityDataPtr data) {
    // Kept aside so that the entity can be looked up afresh after the wait. Casting a null result
    // gives null.
    const int id = data->Id();
    co_await startup::AwaitableExtensions::ShowEntityAsync(framework::EntityLogicType::Of<Logic>(), EntityGroup::Player,
                                                           data);
    co_return dynamic_cast<Logic*>(startup::EntityComponentExtension::GetGameEntity(id));
}

} // namespace

base::Vec3 PlayerManager::PlayerPos() const {
    return PlayerEntity ? PlayerEntity->Position() : base::Vec3(0);
}

base::Vec3 PlayerManager::PlayerCenter() const {
    return PlayerEntity ? PlayerEntity->Center() : base::Vec3(0);
}

base::Vec3 PlayerManager::FirePoint() const {
    return PlayerElf ? PlayerElf->FirePoint() : base::Vec3(0);
}

bool PlayerManager::CheckPosIsPlayerFront(base::Vec3 position) const {
    if (!PlayerEntity) return false;
    // The hero's own up, turned with him, so that front follows his heading and not the track. If
    // he stands unrotated at y 10, a point at y 12 gives 2 and is in front; one level with him
    // gives 0 and is not.
    const base::Vec2 up = base::Rotated({0, 1}, PlayerEntity->GetNode()->Rotation());
    return glm::dot(base::Vec2(position - PlayerPos()), up) > 0;
}

base::Task<> PlayerManager::SpawnPlayerEntityLogic(base::Vec3 position, EPlayMode playMode) {
    // Set before the wait, so PlayerData is already there while PlayerEntity may still be null.
    // Neither proves the other.
    PlayerData = PlayerEntityData::Create(EntityAsset::Player, EntityType::Player);
    PlayerData->Position = position;
    PlayerData->PlayMode = playMode;
    PlayerData->AttrDict = RoleData().PlayerAttributeDict;
    PlayerData->ApplyDataFromAttrDict();
    PlayerEntity = co_await ShowAndWait<PlayerEntityLogic>(m_fight, PlayerData);
}

int PlayerManager::GetElfAssetId() {
    const config::AvatarConfig* elf = RoleData().ElfAvatarConfig;
    // No elf avatar, or one whose entity id is 0, means the default elf.
    return elf && elf->BattleEntityId != 0 ? elf->BattleEntityId : EntityAsset::DefaultPlayerElf;
}

base::Task<> PlayerManager::SpawnPlayerElf() {
    // With no template the task ends at once and PlayerElf keeps what it held.
    if (const std::string* asset = EntityManagerUtil::AssetNameOf(GetElfAssetId()))
        PlayerElf = co_await ShowAndWait<PlayerElfEntityLogic>(m_fight, CustomEntityDataBase::Create(*asset));
}

base::Task<> PlayerManager::SpawnFence() {
    constexpr int kFenceHealth = 20;
    const auto data = CharacterEntityDataBase::Create(EntityAsset::Fence);
    // Both values are set so that the fence starts at full health, 20 of 20.
    data->MaxHealth.SetValue(kFenceHealth);
    data->CurHp.SetValue(kFenceHealth);
    Fence = co_await ShowAndWait<FenceEntityLogic>(m_fight, data);
}

std::shared_ptr<CustomEntityDataBase> PlayerManager::CreateTransformData() const {
    const config::HeroConfig* hero = RoleData().PlayerTransformConfig;
    const std::string* asset = hero ? EntityManagerUtil::AssetNameOf(hero->EntityId) : nullptr;
    if (!asset) {
        startup::Logger::Error(hero ? base::Format("无法加载变身资源，资源id：{0}", hero->EntityId)
                                    : "变身失败，缺少配置数据");
        return nullptr;
    }
    auto data = CustomEntityDataBase::Create(*asset);
    // The parent is the hero last spawned, or 0 if there has been none.
    data->SetParentEntityId(PlayerData ? PlayerData->Id() : 0);
    return data;
}

base::Task<> PlayerManager::PreloadPlayerTransform() {
    // Shows the same asset under a different logic class, so IsTypeMatch does not claim it as the
    // real form.
    if (const auto data = CreateTransformData()) co_await ShowAndWait<shell::AutoHideEntityLogic>(m_fight, data);
}

// The skin stays when there is no form to take its place: nothing would bring it back.
void PlayerManager::PlayerTransformStart() {
    const auto data = CreateTransformData();
    if (!data) return;
    SetPlayerSkinVisible(false);
    startup::EntityComponentExtension::ShowEntity<PlayerTransformEntityLogic>(EntityGroup::Player, data);
}

void PlayerManager::SetPlayerSkinVisible(bool visible) {
    if (PlayerEntity) PlayerEntity->SetSkinState(visible);
}

void PlayerManager::HideAllPlayer() {
    if (PlayerEntity) PlayerEntity->Close();
    if (PlayerElf) PlayerElf->Close();
}

bool PlayerManager::IsTypeMatch(const framework::EntityLogic& logic) const {
    // Compares exact classes, so a subclass of these would not match. The fence is not claimed,
    // although this manager shows it.
    const std::type_info& type = typeid(logic);
    return type == typeid(PlayerEntityLogic) || type == typeid(PlayerElfEntityLogic) ||
           type == typeid(PlayerTransformEntityLogic);
}

void PlayerManager::OnDisable() {
    // Comes first, so that no waiting spawn can fill PlayerEntity again after it is cleared.
    m_fight.Restart();
    PlayerEntity = nullptr;
}

} // namespace battle
