/*
 * When an enemy warms up, a range module writes the area of the coming blow into its RangeModule,
 * and the alert module reads that area when precast begins and shows a warning over it. The
 * destination modules instead turn a chosen target into a point to walk to. They look each other
 * up through EnemyLogic when needed and do nothing if a module is absent, so the area has to be
 * set before precast.
 */
#include "battle/entities/enemy/AimModules.h"

#include "base/Random.h"
#include "battle/entities/managers/AttackAlertManager.h"
#include "battle/entities/managers/EntityManagerUtil.h"
#include "battle/entities/managers/EntityManagers.h"
#include "battle/entities/managers/PlayerManager.h"
#include "config/content/EnemyTables.h"
#include "shell/constants/BattleConstants.h"
#include "startup/runtime/Logger.h"

namespace battle {

namespace Grid = shell::BusinessConstants::SpawnGrid;

ShownAlert::ShownAlert(const config::EnemyLogicConfig& row, base::Rect area, ERangeDirection direction) {
    const std::string* asset = EntityManagerUtil::AssetNameOf(row.AttackWaringId);
    // Leaving here keeps m_manager null, which tells the destructor that there is no alert to
    // hide.
    if (!asset || asset->empty()) {
        startup::Logger::Warning(base::Format("Enemy behaviour {0} has no warning to show.", row.Id));
        return;
    }
    m_manager = Entities().AttackAlert;
    m_id = m_manager->SpawnAlert(*asset, area, row.PrecastTime, direction);
}

ShownAlert::~ShownAlert() {
    if (m_manager) m_manager->TryHideAlertAsset(m_id);
}

void AttackAlertModule::OnEnterPrecast() {
    if (const auto* range = EnemyLogic->GetModule<RangeModule>())
        m_alert.emplace(Row(), range->RangeRect, range->Direction);
}

void AttackAlertModule::Clear() {
    RemoveAlert();
    ModuleBase::Clear();
}

// The height at which the enemy appears stays the top edge of its area, even if it moves later.
void SetRangeByGroundModule::OnEnemyShow() {
    m_topY = EnemyLogic->Position().y;
}

void SetRangeByGroundModule::OnEnemyPreWarm() {
    auto* range = EnemyLogic->GetModule<RangeModule>();
    if (!range) return;
    const int lanes = std::clamp(Row().HorizontalRange, 1, Grid::AreaWidth);
    // The upper bound is exclusive: with five lanes and a range of 2, the first lane is 0 to 3, so
    // the strip ends on the track.
    const int firstLane = base::Rng().Range(0, Grid::AreaWidth - lanes + 1);
    range->RangeRect = {Grid::PlayerMinX + Grid::ScaleWidth * float(firstLane), m_topY - Row().VerticalRange,
                        float(lanes) * Grid::ScaleWidth, Row().VerticalRange};
}

void SetRangeSlashModule::OnEnemyPreWarm() {
    SetRangeByGroundModule::OnEnemyPreWarm();
    // The base has just picked the lanes, and their centre decides the side; a centre at exactly 0
    // is swept from the right.
    if (auto* range = EnemyLogic->GetModule<RangeModule>())
        range->Direction =
            range->RangeRect.Center().x < 0 ? ERangeDirection::LeftToRight : ERangeDirection::RightToLeft;
}

void SetRangeLightningModule::OnEnemyPreWarm() {
    constexpr float kReach = 5;
    auto* range = EnemyLogic->GetModule<RangeModule>();
    if (!range) return;
    const base::Vec3 hero = Entities().Player->PlayerPos();
    const float enemyY = EnemyLogic->Position().y;
    const base::Vec2 size{float(Row().HorizontalRange) * Grid::ScaleWidth, Row().VerticalRange};
    // The centre follows the hero's height only between the enemy's and 5 below it: with the enemy
    // at 4 and the hero at -3, it is at -1. Half the size is taken off because a Rect starts at
    // its lower corner.
    const base::Vec2 corner = base::Vec2(hero.x, base::Clamp(hero.y, enemyY - kReach, enemyY)) - size / 2.0f;
    range->RangeRect = {corner.x, corner.y, size.x, size.y};
}

void SetDestinationMod::SetDestination(float fromPlayer, float fromFence) {
    auto* destination = EnemyLogic->GetModule<DestinationModule>();
    const auto* aim = EnemyLogic->GetModule<AttackTargetModule>();
    if (!destination || !aim || !aim->Target) return;
    const base::Vec3 target = aim->Target->Position(), self = EnemyLogic->Position();
    // For a player the point lies on the line back to the enemy: target (0, 0), enemy (0, 4) and
    // 0.8 give (0, 0.8). A fence is approached straight down the enemy's own column.
    if (aim->TargetType == ETargetType::Player)
        destination->Position = target + fromPlayer * base::Normalized(self - target);
    else if (aim->TargetType == ETargetType::Fence)
        destination->Position = {self.x, target.y + fromFence};
}

void SetDestinationOfRemoteMod::OnSetTarget() {
    SetDestination(Row().VerticalRange, Row().VerticalRange);
}

} // namespace battle
