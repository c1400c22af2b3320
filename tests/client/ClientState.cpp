/*
 * Takes a snapshot of the client's data blocks as one JSON object with a member per block, keyed
 * by the block's type name. ClientState names the blocks, StateOf runs Add over each of them, and
 * Add reads, normalises and stores one. The normalising lets two snapshots be compared with plain
 * equality, even when the same data arrived in another order.
 */
#include "tests/client/ClientState.h"

#include "base/Any.h"
#include "playerdata/growth/AttributeServerData.h"
#include "playerdata/growth/AvatarServerData.h"
#include "playerdata/growth/EquipmentCellServerData.h"
#include "playerdata/growth/EquipmentServerData.h"
#include "playerdata/growth/HeroServerData.h"
#include "playerdata/growth/SpiritServerData.h"
#include "playerdata/growth/TalentServerData.h"
#include "playerdata/growth/TemplateServerData.h"
#include "playerdata/growth/WeaponServerData.h"
#include "playerdata/progress/ChapterChallengeServerData.h"
#include "playerdata/progress/DailyParamsServerData.h"
#include "playerdata/progress/IdleServerData.h"
#include "playerdata/progress/RankTargetServerData.h"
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
#include "playerdata/social/AdvertisementServerData.h"
#include "playerdata/social/AllianceServerData.h"
#include "playerdata/social/InviteServerData.h"
#include "playerdata/social/MailServerData.h"
#include "playerdata/social/ReceivedPublicMailServerData.h"
#include "server/routing/ItemServerData.h"
#include "server/routing/MainServerData.h"

namespace tests {
namespace {

using base::Json;

// The unordered kind of document sorts its members, and with them the maps that keep their order of arrival.
template <class Block>
void Add(nlohmann::json& state) {
    nlohmann::json data = base::ToJson(server::Block<Block>().ReadData());
    // Item stacks get extra treatment: one that was used up to zero must compare equal to one that
    // was never there, and the mark for new items must not make a difference. Both steps come
    // before the sort, since a member still present would take part in the ordering. `get_ref`
    // throws if this block is not a JSON array.
    if constexpr (std::is_same_v<Block, server::ItemServerData>) {
        std::erase_if(data.get_ref<nlohmann::json::array_t&>(), [](const auto& stack) { return stack["amount"] == 0; });
        for (nlohmann::json& stack : data)
            stack.erase("isNew");
    }
    // Sorts only the outermost list, by the JSON library's own ordering of values. A list nested
    // inside an element keeps its order, so a difference in order there still shows up in a
    // comparison.
    if (data.is_array()) std::sort(data.begin(), data.end());
    state[base::TypeName(typeid(Block))] = std::move(data);
}

template <class... Blocks>
Json StateOf() {
    // Starts as null and becomes an object at the first member that Add stores. Its members are
    // kept sorted by key, so the order of the template arguments has no effect on the result.
    nlohmann::json state;
    (Add<Blocks>(state), ...);
    return state;
}

} // namespace

Json ClientState() {
    using namespace playerdata;
    // A block takes part in comparisons only if it is listed here. It must be readable through
    // server::Block and convertible by base::ToJson.
    return StateOf<server::MainServerData, server::ItemServerData, AttributeServerData, AvatarServerData,
                   EquipmentCellServerData, EquipmentServerData, HeroServerData, SpiritServerData, TalentServerData,
                   TemplateServerData, WeaponServerData, ChapterChallengeServerData, DailyParamsServerData,
                   IdleServerData, RankTargetServerData, SigningServerData, TaskIntegralServerData, TaskServerData,
                   UserChapterServerData, LottoServerData, MarketServerData, OnSaleServerData, PaidItemServerData,
                   RechargeServerData, RmbGiftServerData, AdvertisementServerData, AllianceServerData, InviteServerData,
                   MailServerData, ReceivedPublicMailServerData>();
}

} // namespace tests
