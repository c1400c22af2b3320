/*
 * Each call tallies afresh how many of each card the run may still be offered, then draws them one
 * by one by weight. Negative and other cards come from separate pools, taken in turn unless the
 * flags leave the negative ones out. The run is only read: a drawn card counts against later calls
 * once it has been recorded there as held or as lying in the scene.
 */
#include "battle/rules/generation/CardDataGenerator.h"

#include "base/Random.h"
#include "battle/rules/data/BattleRoleData.h"
#include "battle/rules/generation/Draws.h"
#include "config/content/CardTables.h"
#include "config/loading/GameTables.h"

#include <algorithm>

namespace battle::CardDataGenerator {
namespace {

using config::CardConfig;

// A pool that gives only rejected cards this many times in a row counts as dry.
constexpr int kMaxDraws = 9;

int HeldCount(const BattleRoleData& run, int cardId) {
    return static_cast<int>(std::ranges::count(run.CurrentCard, cardId, &CardConfig::Id));
}

bool Suits(const BattleRoleData& run, const CardConfig& card) {
    // A 0 in UnlockCard, ExclusionCard or EquipmentId means no such condition. A card tied to a
    // weapon needs the weapon's merge config in the run, the weapon among the active ones, and a
    // level of at least UnlockEquipmentLevel.
    if (card.UnlockCard != 0 && HeldCount(run, card.UnlockCard) == 0) return false;
    if (card.ExclusionCard != 0 && HeldCount(run, card.ExclusionCard) > 0) return false;
    const int weapon = card.EquipmentId;
    return weapon == 0 ||
           (run.GetWeaponMergeConfig(weapon) && std::ranges::count(run.OutsideActiveWeapon, weapon) > 0 &&
            base::ValueOr(run.OutsideWeaponLevel, weapon) >= card.UnlockEquipmentLevel);
}

// The cards of one call.
class Deal {
public:
    Deal(const BattleRoleData& run, bool allowDuplicate) : m_allowDuplicate(allowDuplicate) {
        for (const CardConfig* card : config::Tb().TbCard->DataList()) {
            // Cards held and cards lying in the scene both count against MaxAmount: with a maximum
            // of 3, one held and one in the scene, 1 is left.
            const int left = card->MaxAmount - HeldCount(run, card->Id) - base::ValueOr(run.SceneExistCard, card->Id);
            if (left > 0 && Suits(run, *card)) m_left[card->Id] = left;
        }
    }

    std::vector<int> cards;

    bool Draw(bool negative) {
        config::WeightList pool;
        for (const auto& [id, left] : m_left)
            if (const CardConfig& card = config::Tb().TbCard->Get(id); card.IsNegative == negative)
                AddWeight(pool, card.Weights, id);

        for (int draws = 0; draws < kMaxDraws && !pool.empty(); ++draws) {
            const int id = DrawWeighted(pool);
            // Turns down the 0 that DrawWeighted gives when the weights come to less than 1, and a
            // repeat within this call where repeats are not allowed. A card turned down stays in
            // the pool, hence the limit on draws.
            if (!m_left.contains(id) || (!m_allowDuplicate && std::ranges::count(cards, id) > 0)) continue;
            cards.push_back(id);
            if (--m_left[id] == 0) m_left.erase(id);
            // Suits knows only the cards already held, so a card that the new one excludes is
            // struck out here for the rest of the call.
            m_left.erase(config::Tb().TbCard->Get(id).ExclusionCard);
            return true;
        }
        return false;
    }

private:
    bool m_allowDuplicate;
    base::OrderedMap<int, int> m_left; // how many more of each card may be given
};

std::vector<int> Generate(int requireAmount, int flag) {
    Deal deal(RoleData(), flag & FlagAllowDuplicate);
    const bool mixed = !(flag & FlagExcludeNegative);
    bool negative = mixed && base::Rng().Value() >= 0.5f;
    // The next door prefers the other kind than the one just given, also when that came from the fallback.
    while (std::ssize(deal.cards) < requireAmount) {
        if (deal.Draw(negative))
            negative = mixed && !negative;
        else if (!mixed || !deal.Draw(!negative))
            break;
    }
    return deal.cards;
}

} // namespace

Generator GetGenerator() {
    return Generate;
}

} // namespace battle::CardDataGenerator
