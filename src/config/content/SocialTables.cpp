/*
 * Builds an invite stage's reward list from its numbered InviteReward and InviteAmount columns.
 */
#include "config/content/SocialTables.h"

#include "config/ConfigUtil.h"

namespace config {

RewardList TbInvite::GetItemList(const InviteConfig& config) const {
    return ConfigUtil::Get<int, int>(config, PropertyName::InviteReward, PropertyName::InviteAmount);
}

} // namespace config
