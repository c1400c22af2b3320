/*
 * Builds one spawn record's row of entities across the track and keeps a list of the nodes that
 * are shown. Spawn picks a builder by the record's type, and each builder fills in its data before
 * Show hands it over. Nothing is listed at that point: OnEntitySpawned adds a node once its show
 * has succeeded. Entries can turn null later, and HideNode sweeps those out.
 */
#include "battle/entities/managers/NodeManager.h"

#include "base/Format.h"
#include "battle/entities/managers/EntityManagerUtil.h"
#include "battle/entities/track/NodeEntities.h"
#include "battle/rules/data/SpawnObject.h"
#include "config/content/CardTables.h"
#include "config/loading/GameTables.h"
#include "shell/constants/AssetNames.h"
#include "startup/runtime/EntityComponentExtension.h"
#include "startup/runtime/Logger.h"

namespace battle {
namespace {

using namespace shell::BusinessConstants;
using SpawnGrid::NodeWidthHalf;
using SpawnGrid::WorldWidth;
using startup::Logger;

template <class Logic>
void Show(const startup::EntityDataPtr& data, float x, float y) {
    data->Position = {x, y, 0};
    startup::EntityComponentExtension::ShowEntity<Logic>(EntityGroup::SceneItem, data);
}

// Evenly from one edge of the track to the other.
void SpawnWalls(float y, const std::vector<bool>& isEvil) {
    // The size counts walls, not gaps, so at least two are needed. Four walls, as for three cards,
    // stand at 0, 1/3, 2/3 and 1 of the width, shifted left by NodeWidthHalf.
    const float spacing = WorldWidth / static_cast<float>(isEvil.size() - 1);
    for (std::size_t i = 0; i < isEvil.size(); ++i) {
        const auto data =
            CustomEntityDataBase::Create(isEvil[i] ? EntityAsset::Node::WallEvil : EntityAsset::Node::Wall);
        Show<NodeWallEntityLogic>(data, spacing * static_cast<float>(i) - NodeWidthHalf, y);
    }
}

void SpawnStore(const SpawnObject& record) {
    const auto data = NodeChoiceEntityDataBase::Create(EntityAsset::Node::Store);
    data->DisplayWidth = WorldWidth;
    data->AreaIndex = record.AreaIndex;
    data->IsGuideStore = record.GuideType == SpawnObjectGuideType::StoreWeapon;
    Show<NodeShopEntityLogic>(data, 0, record.PositionY);
    SpawnWalls(record.PositionY, {false, false});
}

void SpawnCards(const SpawnObject& record) {
    const auto* detail = record.DetailAs<SpawnCardDetail>();
    // An empty list has to stop here, since the track's width is divided by the card count below.
    if (!detail || detail->Cards.empty()) return Logger::Error("无法生成技能卡牌，数据异常");

    const std::size_t count = detail->Cards.size();
    const float width = WorldWidth / static_cast<float>(count);
    // Card i stands between walls i and i + 1. If only the middle one of three cards is negative,
    // walls 1 and 2 turn evil while 0 and 3 stay plain.
    std::vector<bool> evilWalls(count + 1);
    for (std::size_t i = 0; i < count; ++i) {
        const config::CardConfig* card = config::Tb().TbCard->GetOrDefault(detail->Cards[i]);
        // An unknown card leaves a gap. The others keep their width and place, because both come
        // from the full count.
        if (!card) continue;
        if (card->IsNegative) evilWalls[i] = evilWalls[i + 1] = true;
        const auto data =
            NodeCardEntityData::Create(card->IsNegative ? EntityAsset::Node::CardNegative : EntityAsset::Node::Card);
        data->DisplayWidth = width;
        data->AreaIndex = record.AreaIndex;
        data->CardConfig = card;
        Show<NodeCardEntityLogic>(data, width * (static_cast<float>(i) + 0.5f) - NodeWidthHalf, record.PositionY);
    }
    // Comes after the loop, because a card can still turn the wall that it shares with the card
    // before it.
    SpawnWalls(record.PositionY, evilWalls);
}

void SpawnMoveDoor(const std::shared_ptr<SpawnObject>& record) {
    const auto data = MoveDoorEntityData::Create(EntityAsset::Node::TransDoor);
    data->SpawnContent = record;
    data->StartPos = {-SpawnGrid::ScaleWidth, record->PositionY, 0};
    data->EndPos = {SpawnGrid::ScaleWidth, record->PositionY, 0};
    Show<MoveDoorEntityLogic>(data, 0, record->PositionY);
}

} // namespace

void NodeManager::Spawn(const std::shared_ptr<SpawnObject>& spawnObject) {
    switch (spawnObject->Type) {
    case SpawnObjectType::Store: return SpawnStore(*spawnObject);
    case SpawnObjectType::Card: return SpawnCards(*spawnObject);
    case SpawnObjectType::Transform: return SpawnMoveDoor(spawnObject);
    default: Logger::Error(base::Format("无法处理的生成类型：{0}", spawnObject->Type));
    }
}

void NodeManager::HideNode(NodeEntityLogicBase* node) {
    startup::EntityComponentExtension::HideEntity(node);
    // Drops each reference that has gone null, not just the one for this node. A node whose
    // reference is still set stays listed until a later sweep.
    std::erase_if(_nodeEntityList, [](const auto& listed) { return !listed; });
}

void NodeManager::OnPlayerMarching(float playerY) {
    EntityManagerUtil::HideEntityByPlayerPosition(playerY, _nodeEntityList);
}

bool NodeManager::IsTypeMatch(const framework::EntityLogic& logic) const {
    return dynamic_cast<const NodeEntityLogicBase*>(&logic);
}

void NodeManager::OnEntitySpawned(const framework::ShowEntitySuccessEventArgs& args) {
    auto* node = EntityManagerUtil::ShownLogic<NodeEntityLogicBase>(args);
    if (!node) return Logger::Error("Node Entity Is Null");
    _nodeEntityList.emplace_back(node);
}

} // namespace battle
