/*
 * Builds the fixed table that leads from a state key to the block class and method that take its
 * value. Each row holds the class's type, a function that creates the block and a function that
 * calls one handler, so the code that delivers a value can work through DataBlock without knowing
 * the concrete class. To deliver one, look up the key, get the block of the row's type and pass
 * that block and the JSON value to the row's handle. The table is built once, shared by all
 * callers and not changed afterwards.
 */
#include "server/routing/ChildDataMap.h"

#include "playerdata/growth/AttributeServerData.h"
#include "playerdata/growth/AvatarServerData.h"
#include "playerdata/growth/EquipmentCellServerData.h"
#include "playerdata/growth/EquipmentServerData.h"
#include "playerdata/growth/HeroServerData.h"
#include "playerdata/growth/SpiritServerData.h"
#include "playerdata/growth/TalentServerData.h"
#include "playerdata/growth/TemplateServerData.h"
#include "playerdata/growth/WeaponServerData.h"
#include "playerdata/growth/WearableServerData.h"
#include "playerdata/progress/ChallengeServerData.h"
#include "playerdata/progress/ChapterChallengeServerData.h"
#include "playerdata/progress/DailyParamsServerData.h"
#include "playerdata/progress/IdleServerData.h"
#include "playerdata/progress/MilestoneServerData.h"
#include "playerdata/progress/RankTargetServerData.h"
#include "playerdata/progress/RoleParamsServerData.h"
#include "playerdata/progress/ServiceDateServerData.h"
#include "playerdata/progress/SigningServerData.h"
#include "playerdata/progress/TaskIntegralServerData.h"
#include "playerdata/progress/TaskServerData.h"
#include "playerdata/progress/UserChapterServerData.h"
#include "playerdata/shop/LottoServerData.h"
#include "playerdata/shop/MarketServerData.h"
#include "playerdata/shop/OnSaleServerData.h"
#include "playerdata/shop/PaidItemServerData.h"
#include "playerdata/shop/RechargeServerData.h"
#include "playerdata/shop/RmbGiftServerData.h"
#include "playerdata/social/AchievementTaskServerData.h"
#include "playerdata/social/AdvertisementServerData.h"
#include "playerdata/social/AllianceServerData.h"
#include "playerdata/social/BlackMarketServerData.h"
#include "playerdata/social/InviteServerData.h"
#include "playerdata/social/MailServerData.h"
#include "playerdata/social/ReceivedPublicMailServerData.h"
#include "server/routing/ItemServerData.h"
#include "server/routing/MainServerData.h"

namespace server {

using namespace playerdata;

namespace {

// Makes one table row. The handler is a template argument rather than a function parameter, so the
// lambdas below need no capture and can convert to the plain function pointers of Route. Each pair
// of class and handler gets its own instantiation: the one for ItemServerData and _award yields a
// handle that calls _award and nothing else. A handler must be accessible from here, return void
// and take a const Json reference, or its row does not compile.
template <class Block, void (Block::*Handler)(const base::Json&)>
std::pair<std::string, ChildDataMap::Route> Key(const char* key) {
    // The return type is spelled out because make_shared gives a pointer to Block, and a lambda
    // returning that would not convert to Route's create pointer. Each call makes a new block.
    const auto create = []() -> std::shared_ptr<DataBlock> { return std::make_shared<Block>(); };
    // The cast is not checked at run time. It holds only when the block passed in is of the row's
    // own type, so handle must be paired with the block found by that type; with another block the
    // behaviour is undefined. The value is passed on untested, so a null reaches the handler,
    // which has to deal with it.
    const auto handle = [](DataBlock& block, const base::Json& value) { (static_cast<Block&>(block).*Handler)(value); };
    return {key, {typeid(Block), create, handle}};
}

} // namespace

const base::OrderedMap<std::string, ChildDataMap::Route>& ChildDataMap::ChildMaps() {
// Turns the handler's name into the key as well, so the two cannot drift apart: renaming a method
// here also renames the state key it answers to. Where a key cannot be a method name, the row
// calls Key directly, as for "template", a C++ keyword, whose method is template_.
#define VORLEK_ROUTE(Block, handler) Key<Block, &Block::handler>(#handler)
    // A function-local static is built on the first call and lives until the program ends, so
    // references and pointers to its rows stay valid. A class may have many rows, as
    // MailServerData has for both "mail" and "public_mail", but a key should appear once. The
    // blocks are made in the order of the rows, so do not sort them for looks.
    static const base::OrderedMap<std::string, Route> routes{
        VORLEK_ROUTE(MainServerData, main),
        VORLEK_ROUTE(MainServerData, _cost),
        VORLEK_ROUTE(MainServerData, _main),
        VORLEK_ROUTE(MainServerData, _main_to),
        VORLEK_ROUTE(MainServerData, _energy),
        VORLEK_ROUTE(ItemServerData, item),
        VORLEK_ROUTE(ItemServerData, _award),
        VORLEK_ROUTE(ItemServerData, _new_award),
        VORLEK_ROUTE(ItemServerData, _item_cost),
        VORLEK_ROUTE(ItemServerData, _package_item_cost),
        VORLEK_ROUTE(ItemServerData, _item),
        VORLEK_ROUTE(WingServerData, wing),
        VORLEK_ROUTE(WingServerData, _wing),
        VORLEK_ROUTE(WingServerData, _wing_wear),
        VORLEK_ROUTE(MountServerData, mount),
        VORLEK_ROUTE(MountServerData, _mount),
        VORLEK_ROUTE(MountServerData, _mount_wear),
        VORLEK_ROUTE(EquipmentServerData, equipment),
        VORLEK_ROUTE(EquipmentServerData, _equipment),
        VORLEK_ROUTE(AttributeServerData, attribute),
        VORLEK_ROUTE(AttributeServerData, _attribute),
        VORLEK_ROUTE(RmbGiftServerData, rmb_gift),
        VORLEK_ROUTE(RmbGiftServerData, _rmb_gift),
        VORLEK_ROUTE(BlackMarketServerData, black_market),
        VORLEK_ROUTE(BlackMarketServerData, _black_market),
        VORLEK_ROUTE(RechargeServerData, recharge),
        VORLEK_ROUTE(RechargeServerData, _recharge),
        VORLEK_ROUTE(LottoServerData, lotto),
        VORLEK_ROUTE(LottoServerData, _lotto),
        VORLEK_ROUTE(ChallengeServerData, challenge),
        VORLEK_ROUTE(ChallengeServerData, _challenge),
        VORLEK_ROUTE(TalentServerData, talent),
        VORLEK_ROUTE(TalentServerData, _talent),
        VORLEK_ROUTE(SigningServerData, sign),
        VORLEK_ROUTE(SigningServerData, _signing),
        VORLEK_ROUTE(DailyParamsServerData, daily_params),
        VORLEK_ROUTE(DailyParamsServerData, _daily_params),
        VORLEK_ROUTE(ReceivedPublicMailServerData, received_public_mail),
        VORLEK_ROUTE(ReceivedPublicMailServerData, _received_public_mail),
        VORLEK_ROUTE(MailServerData, mail),
        VORLEK_ROUTE(MailServerData, public_mail),
        VORLEK_ROUTE(MailServerData, _mails),
        VORLEK_ROUTE(MailServerData, _mail),
        VORLEK_ROUTE(MailServerData, _mail_modify),
        VORLEK_ROUTE(MailServerData, _mail_clear),
        VORLEK_ROUTE(TaskServerData, task),
        VORLEK_ROUTE(TaskServerData, _task),
        VORLEK_ROUTE(TaskIntegralServerData, task_integral),
        VORLEK_ROUTE(TaskIntegralServerData, _task_integral),
        VORLEK_ROUTE(RoleParamsServerData, role_params),
        VORLEK_ROUTE(RoleParamsServerData, _role_params),
        VORLEK_ROUTE(AchievementTaskServerData, achievement_task),
        VORLEK_ROUTE(AchievementTaskServerData, _achievement_task),
        VORLEK_ROUTE(OnSaleServerData, on_sale),
        VORLEK_ROUTE(OnSaleServerData, _on_sale),
        VORLEK_ROUTE(MarketServerData, market),
        VORLEK_ROUTE(MarketServerData, _market),
        VORLEK_ROUTE(AdvertisementServerData, advertisement),
        VORLEK_ROUTE(AdvertisementServerData, _advertisement),
        VORLEK_ROUTE(EquipmentCellServerData, equipment_cell),
        VORLEK_ROUTE(EquipmentCellServerData, _equipment_cell),
        Key<TemplateServerData, &TemplateServerData::template_>("template"),
        VORLEK_ROUTE(TemplateServerData, _template),
        VORLEK_ROUTE(ChapterChallengeServerData, chapter_challenge),
        VORLEK_ROUTE(ChapterChallengeServerData, _chapter_challenge),
        VORLEK_ROUTE(WeaponServerData, weapon),
        VORLEK_ROUTE(WeaponServerData, _weapon),
        VORLEK_ROUTE(IdleServerData, idle),
        VORLEK_ROUTE(IdleServerData, _idle),
        VORLEK_ROUTE(IdleServerData, _energy_update),
        VORLEK_ROUTE(UserChapterServerData, user_chapter),
        VORLEK_ROUTE(UserChapterServerData, _user_chapter),
        VORLEK_ROUTE(AllianceServerData, alliance),
        VORLEK_ROUTE(AllianceServerData, _alliance),
        VORLEK_ROUTE(AllianceServerData, _members),
        VORLEK_ROUTE(AllianceServerData, _alliance_member),
        VORLEK_ROUTE(AllianceServerData, _alliance_member_change),
        VORLEK_ROUTE(AllianceServerData, _alliance_member_add),
        VORLEK_ROUTE(AllianceServerData, _alliance_member_minus),
        VORLEK_ROUTE(AllianceServerData, _captain_miss),
        VORLEK_ROUTE(AllianceServerData, _alliance_params),
        VORLEK_ROUTE(AllianceServerData, _alliance_business),
        VORLEK_ROUTE(SpiritServerData, spirit),
        VORLEK_ROUTE(SpiritServerData, _spirit),
        VORLEK_ROUTE(AvatarServerData, avatar),
        VORLEK_ROUTE(AvatarServerData, _avatar),
        VORLEK_ROUTE(PaidItemServerData, paid_item),
        VORLEK_ROUTE(PaidItemServerData, _paid_item),
        VORLEK_ROUTE(MilestoneServerData, milestone),
        VORLEK_ROUTE(RankTargetServerData, rank_target),
        VORLEK_ROUTE(RankTargetServerData, _rank_target),
        VORLEK_ROUTE(ServiceDateServerData, service_date),
        VORLEK_ROUTE(HeroServerData, hero),
        VORLEK_ROUTE(HeroServerData, _hero),
        VORLEK_ROUTE(InviteServerData, invite_state),
        VORLEK_ROUTE(InviteServerData, invite),
        VORLEK_ROUTE(InviteServerData, _invite_state),
        VORLEK_ROUTE(InviteServerData, _invite),
    };
#undef VORLEK_ROUTE
    return routes;
}

// Matches the whole key, so "item" and "_item" lead to different rows. An unknown key gives null,
// which the caller must test before using the route. The pointer refers into the shared table and
// is not to be freed.
const ChildDataMap::Route* ChildDataMap::Find(const std::string& key) {
    return base::Find(ChildMaps(), key);
}

} // namespace server
