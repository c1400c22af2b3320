/*
 * Spends and collects whatever the player can between runs by sending server commands directly,
 * without the screens. Each chore goes through Try, which works on a copy of the player and keeps
 * it only if the command is accepted, so the chores need not work out beforehand what is
 * affordable or due. Accepted commands are counted, and the loops repeat until a whole round adds
 * none.
 */
#include "tools/drive/Chores.h"

#include "backend/commands/Families.h"
#include "backend/state/Strength.h"
#include "config/content/EquipmentTables.h"
#include "config/content/ItemTables.h"
#include "config/content/LevelTables.h"
#include "config/content/MarketTables.h"
#include "config/content/ProgressTables.h"
#include "config/content/SocialTables.h"
#include "config/content/TaskTables.h"
#include "config/global/FunctionTables.h"
#include "tools/drive/Game.h"

namespace drive {
namespace {

using namespace backend;
using base::Json;

constexpr int kGearChest = 1, kWeaponLottery = 3;
constexpr int kFreeGold = 1, kForgeStones = 4;
constexpr int kGemPackage = 2;

class Chores {
public:
    explicit Chores(Command& visit) : m_visit(visit), m_tables(visit.tables), m_player(visit.player) {}

    // Spending completes tasks, and their rewards can be spent in turn.
    void DoAll() {
        Upkeep(m_visit);
        // Starting from -1 guarantees a first round. If that round takes the count from 0 to 12
        // and the second leaves it at 12, the loop ends after two.
        for (int before = -1; std::exchange(before, m_steps) != m_steps;) {
            Claim();
            OpenChests();
            Dress();
            SetGems();
            Grow();
        }
    }

private:
    // False, and nothing has changed, if the server refuses or the outcome is not wanted.
    bool Try(const char* name, Json body = Json::object(), const std::function<bool(const Player&)>& wanted = {}) {
        // The command works on this copy, so m_player still holds the old state while `wanted`
        // judges the new one. Only a Refusal counts as a no; other exceptions pass through to the
        // caller.
        Player changed = m_player;
        Command command(m_visit.world, changed, std::move(body));
        try {
            m_commands.at(name)(command);
        } catch (const Refusal&) {
            return false;
        }
        if (wanted && !wanted(changed)) return false;
        m_player = std::move(changed);
        ++m_steps;
        return true;
    }

    // The grade must strictly rise. If equal were enough, two equal pieces could replace each
    // other for ever, each swap would count as a step, and DoAll would not come to rest.
    void TryIfStronger(const char* name, Json body) {
        const auto grade = [this](const Player& player) { return StrengthOf(m_visit.world, player).grade; };
        Try(name, std::move(body), [&](const Player& changed) { return grade(changed) > grade(m_player); });
    }

    // Offers each id in the table and leaves it to the server to refuse those that are not due.
    template <class Table>
    void TryEveryRow(const char* name, const char* idMember, const Table& table) {
        for (const auto* row : table.DataList())
            Try(name, {{idMember, row->Id}});
    }

    // The client keeps these doors shut; the server does not.
    bool IsUnlocked(std::string_view feature) const {
        const auto& rows = m_tables.TbFunctionShow->DataList();
        // The feature needs a row in the table, as the result is dereferenced unchecked. With an
        // UnlockValue of 5, chapter 4 is too early and chapter 5 will do.
        return m_player.main.chapter >= (*FindBy(rows, &config::FunctionShowConfig::Func, feature))->UnlockValue;
    }

    void Claim() {
        Try("level_upgrade");
        Try("signing_award");
        Try("signing_accumulate_award", {{"day", m_player.sign.sign_times}});
        Try("purchase_market_goods", {{"goods_id", kFreeGold}, {"amount", 1}});
        // The loop runs over a copy because a successful Try replaces the whole of m_player, lists
        // included, which would leave the iterators dangling. The other loops over the player's
        // lists copy them for the same reason.
        for (const Mail& mail : std::vector(m_player.mail))
            Try("receive_mail", {{"mail_id", mail.id}});
        TryEveryRow("receive_public_mail", "mail_id", *m_tables.TbPublicMail);
        TryEveryRow("chapter_box_award", "award_id", *m_tables.TbChapterBox);
        TryEveryRow("task_done", "task_id", *m_tables.TbTask);
        TryEveryRow("task_integral_done", "award_id", *m_tables.TbTaskIntegral);
        if (IsUnlocked("idle")) Try("receive_idle_rewards");
        if (IsUnlocked("canteen")) Try("receive_meal", {{"timestamp", 0}, {"batch", true}});
        // The item type doubles as the name of the feature that unlocks it.
        for (const PaidItem& held : std::vector(m_player.paid_item)) {
            if (!IsUnlocked(held.item_type)) continue;
            if (held.item_type == "fund") Try("get_fund_award_batch", {{"fund_type", held.item_id}});
            if (held.item_type == "permit") Try("get_permit_award_batch", {{"permit_id", held.item_id}});
            if (held.item_type == "monthly_gift") Try("get_monthly_gift_award", {{"gift_id", held.item_id}});
        }
    }

    // Keys and tickets first. Diamonds go to weapons and gear alike.
    void OpenChests() {
        const auto draw = [this](int pool) {
            return Try("super_lotto", {{"lotto_id", pool}, {"times", 1}, {"bool_advertisement", false}});
        };
        // The work is done in the condition: it draws until the tickets of this pool are gone or
        // the server refuses.
        for (const config::LottoConfig* pool : m_tables.TbLotto->DataList())
            while (m_visit.Owned(pool->ItemId) > 0 && draw(pool->Id)) {
            }
        const auto drawn = [this](int pool) { return Ensure(m_player.lotto, &Lotto::lotto_id, pool).total_times; };
        // An even total draws a weapon and an odd one gear, so the pools alternate as each draw
        // adds one: 3 and 4 make 7, hence gear, then 4 and 4 make 8, hence a weapon. The first
        // refusal ends it, whichever pool it came from.
        while (draw((drawn(kGearChest) + drawn(kWeaponLottery)) % 2 ? kGearChest : kWeaponLottery)) {
        }
        // One of each entry a round; a larger stack is used up over further rounds of DoAll, since
        // each use counts as a step.
        for (const Item& box : std::vector(m_player.item))
            Try("use_item", {{"item_id", box.item_id}, {"amount", 1}, {"choices", Json::array({Json::array({0, 1})})}});
    }

    // Wearing comes before recovering, or a better piece could be broken up before it was tried
    // on. The second copy is taken after the first loop, so it lists the package as the changes of
    // clothes left it.
    void Dress() {
        for (const Item& piece : std::vector(m_player.item))
            TryIfStronger("wear_equipment", {{"package_item_id", piece.id}});
        for (const Item& piece : std::vector(m_player.item))
            Try("recover_item", {{"package_item_id", piece.id}, {"amount", 1}});
    }

    void SetGems() {
        const int perMerge = m_visit.world.Basic("gem_compose_requirement");
        for (const Item& gem : std::vector(m_player.item)) {
            const config::ItemConfig* row = m_tables.TbItem->GetOrDefault(gem.item_id);
            if (!row || row->PackageClass != kGemPackage) continue;
            // Within a class the ids rise with the quality, and an empty socket holds 0.
            const auto& sockets =
                FindBy(m_player.equipment_cell, &EquipmentCell::equipment_class, row->EquipmentClass)->gems;
            // Sockets {7, 0, 5} give index 1, and among equals the first is taken. The index is
            // worked out before the next Try, which may replace the player that `sockets` refers
            // into.
            const auto poorest = std::ranges::min_element(sockets) - sockets.begin();
            TryIfStronger("gem_inlaid", {{"item_id", gem.item_id}, {"index", poorest}});
            // The parentheses make a list of perMerge equal ids; with 3 it is the same id three
            // times. Setting the gem was tried first, so merging gets what is left.
            Try("gem_compose", {{"item_ids", std::vector(perMerge, gem.item_id)}});
        }
    }

    // Each round takes at most one step of a kind per weapon, hero or piece, which spreads the
    // money instead of spending it all on the first.
    void Grow() {
        for (int before = -1; std::exchange(before, m_steps) != m_steps;) {
            for (const Weapon& weapon : std::vector(m_player.weapon))
                for (const char* step : {"weapon_upgrade", "weapon_break"})
                    Try(step, {{"weapon_id", weapon.weapon_id}});
            for (const Hero& hero : std::vector(m_player.hero))
                for (const char* step : {"hero_upgrade", "hero_break"})
                    Try(step, {{"hero_id", hero.hero_id}});
            // One talent a round, the first in table order that the server grants, so that the
            // other upgrades get their turn.
            for (const config::TalentConfig* talent : m_tables.TbTalent->DataList())
                if (Try("add_talent", {{"talent_id", talent->Id}})) break;
            for (const Equipment& piece : std::vector(m_player.equipment))
                Try("equipment_evolve", {{"equipment_class", piece.equipment_class}});
            for (const Avatar& skin : std::vector(m_player.avatar))
                Try("avatar_break", {{"avatar_type", skin.avatar_type}, {"avatar_id", skin.avatar_id}});
            StrengthenLowestSlot();
        }
    }

    // With stones from the market if that is all that is lacking.
    void StrengthenLowestSlot() {
        const auto level = [this](const Equipment& piece) {
            return FindBy(m_player.equipment_cell, &EquipmentCell::equipment_class, piece.equipment_class)
                ->strengthen_level;
        };
        if (m_player.equipment.empty()) return;
        // A copy, as it is still needed after Try may have replaced the player. Slots at 12, 9 and
        // 9 give the first of the two at 9.
        const Equipment piece = std::ranges::min(m_player.equipment, {}, level);
        const config::StrengthenConfig& step = *m_tables.TbStrengthen->GetConfig(piece.equipment_class, level(piece));
        if (Try("strengthen_equipment", {{"equipment_class", piece.equipment_class}, {"batch", false}}) || !step.Item1)
            return;
        // The purchase is kept only if the money left still pays for the step: if that costs 800,
        // ending with 820 is accepted and with 750 undone. It counts as a step, so Grow goes round
        // again and retries the strengthening.
        Try("purchase_market_goods", {{"goods_id", kForgeStones}, {"amount", 1}},
            [&](const Player& changed) { return changed.main.money >= step.ItemAmount1; });
    }

    Command& m_visit;
    const config::Tables& m_tables;
    // Refers to the player inside m_visit, so what Try stores here is also what the visit holds
    // when DoAll returns.
    Player& m_player;
    const Commands m_commands = AllCommands();
    // Only ever rises, by one for each command kept; DoAll and Grow both compare it to see whether
    // a round achieved anything.
    int m_steps = 0;
};

} // namespace

void DoChores(Driver& driver) {
    EditPlayer(driver, [](Command& visit) { Chores(visit).DoAll(); });
}

} // namespace drive
