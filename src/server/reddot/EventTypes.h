// The names of the events that follow a reply, which are also the triggers of the red dots. Each member's description
// is the name.
#pragma once

#include "base/Enum.h"

namespace server {

// State keys, commands and a few screen events.
VORLEK_ENUM(EFirstType, (Main = 1, "main"), (MainTo = 2, "main_to"), (Energy = 3, "energy"),
            (EnergyUpdate = 4, "energy_update"), (PurchaseMarketGoods = 5, "purchase_market_goods"),
            (Recharge = 6, "recharge"), (Signing = 7, "signing"), (ItemCost = 8, "item_cost"),
            (ChapterBoxAward = 9, "chapter_box_award"), (ChallengeAward = 10, "challenge_award"),
            (TaskIntegralDone = 11, "task_integral_done"), (TaskDone = 12, "task_done"),
            (ReceiveIdleRewards = 13, "receive_idle_rewards"),
            (IdleRewardsImmediately = 14, "idle_rewards_immediately"), (WeaponUpgrade = 15, "weapon_upgrade"),
            (WeaponBreak = 16, "weapon_break"), (AvatarWear = 17, "avatar_wear"), (AvatarBreak = 18, "avatar_break"),
            (Attribute = 19, "attribute"), (mail = 21, "mail"), (received_public_mail = 22, "received_public_mail"),
            (mail_modify = 23, "mail_modify"), (gem_inlaid = 101, "gem_inlaid"), (gem_compose = 102, "gem_compose"),
            (gem_uninstall = 103, "gem_uninstall"), (paid_item = 104, "paid_item"), (equipment = 105, "equipment"),
            (equipment_cell = 106, "equipment_cell"), (recover_item_batch = 107, "recover_item_batch"),
            (recover_item = 108, "recover_item"), (lock_item = 109, "lock_item"), (task = 110, "task"),
            (on_sale = 111, "on_sale"), (new_award = 112, "new_award"), (wear_equipment = 113, "wear_equipment"),
            (talent = 114, "talent"), (award = 115, "award"), (GetCharacterInfo = 201, "get_character_info"),
            (Weapon = 202, "weapon"), (Avatar = 203, "avatar"), (SuperLotto = 204, "super_lotto"),
            (ChapterChallenge = 205, "chapter_challenge"), (Advertisement = 206, "advertisement"), (Hero = 207, "hero"),
            test3 = 301, (SetAllianceNotice = 401, "set_alliance_notice"), (JoinAlliance = 402, "join_alliance"),
            (ChangeAllianceName = 403, "change_alliance_name"), (SetJoinThreshold = 404, "set_join_threshold"),
            (FireMember = 405, "fire_member"), (SetPosition = 406, "set_position"),
            (ChangeUserName = 407, "change_user_name"), (PurchaseCompensateEnergy = 408, "purchase_compensate_energy"),
            (GetUsersRankAward = 409, "get_users_rank_award"), (WorshipUser = 410, "worship_user"),
            (Alliance = 411, "alliance"), (AllianceParams = 412, "alliance_params"), (Idle = 413, "idle"),
            (TaskIntegral = 414, "task_integral"), (RankTarget = 415, "rank_target"), (Milestone = 416, "milestone"),
            (DailyParams = 417, "daily_params"), (ExChangeAward = 418, "exchange_award"),
            (CanLevelUp = 419, "CanLevelUp"), (OnPlusBtn = 420, "OnPlusBtn"), (OnMinusBtn = 421, "OnMinusBtn"),
            (ReceiveInviteStageAward = 422, "receive_invite_stage_award"), (Invite = 423, "invite"),
            (InviteState = 424, "invite_state"), (Cost = 515, "cost"));

// Fields of the main record.
VORLEK_ENUM(ESecondType, None = 0, (MainSubMoney = 1, "main#money"), (MainSubJade = 2, "main#jade"),
            (MainSubExp = 3, "main#exp"), (MainSubLevel = 4, "main#level"), (MainSubName = 5, "main#name"),
            (MainSubEnergy = 6, "main#energy"), (MainSubChapter = 7, "main#chapter"),
            (MainSubAchievement = 8, "main#achievement"));

// The item's id follows.
VORLEK_ENUM(ECustomSingleType, None = 0, (CusItemId = 1, "cus#item#id#"));

} // namespace server
