// The enumerations that table columns are typed with. A file may hold a value that no member names; it is kept.
#pragma once

#include "base/Enum.h"

namespace config {

VORLEK_ENUM(EnemyStatus, Normal, Boss, Warden);
VORLEK_ENUM(EnemyActiveBehaviourType, None, FireDownBullet, CureOtherUnit, FireAlertLighting, AttackContinuousArea,
            FireRandomTopBullet, ChainAttack, HorizontalAttack, MoveAndMelee, MoveAndFire);
VORLEK_ENUM(EnemyHurtBehaviourType, None, DropSilverCoin);
VORLEK_ENUM(EffectPosition, Center, Top);
VORLEK_ENUM(BattleItemType, Unknown, SilverCoin, Potion, GoldCoin);
VORLEK_ENUM(BattleItemEffectType, Unknown, Fixed, Percent, Range);
VORLEK_ENUM(LottoType, Market = 1, Weapon = 2);
VORLEK_ENUM(EAvatarType, character_skin, blade_skin, spirit_skin, mount_skin, head_icon, head_frame, title);

} // namespace config
