// The enumerations that table columns are typed with. A file may hold a value that no member names; it is kept.
#pragma once

#include "base/Enum.h"

namespace config {

VORLEK_ENUM(EnemyStatus, (Normal, 0), (Boss, 1), (Warden, 2));
VORLEK_ENUM(EnemyActiveBehaviourType, (None, 0), (FireDownBullet, 1), (CureOtherUnit, 2), (FireAlertLighting, 3),
            (AttackContinuousArea, 4), (FireRandomTopBullet, 5), (ChainAttack, 6), (HorizontalAttack, 7),
            (MoveAndMelee, 8), (MoveAndFire, 9));
VORLEK_ENUM(EnemyHurtBehaviourType, (None, 0), (DropSilverCoin, 1));
VORLEK_ENUM(EffectPosition, (Center, 0), (Top, 1));
VORLEK_ENUM(BattleItemType, (Unknown, 0), (SilverCoin, 1), (Potion, 2), (GoldCoin, 3));
VORLEK_ENUM(BattleItemEffectType, (Unknown, 0), (Fixed, 1), (Percent, 2), (Range, 3));
VORLEK_ENUM(LottoType, (Market, 1), (Weapon, 2));
VORLEK_ENUM(EAvatarType, (character_skin, 0), (blade_skin, 1), (spirit_skin, 2), (mount_skin, 3), (head_icon, 4),
            (head_frame, 5), (title, 6));

} // namespace config
