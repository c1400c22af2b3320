// Everything the server knows of one player: one document in the database, loaded for a command and saved after it.
// Handlers change it freely. What the client is told is worked out from it afterwards (Snapshot.h).
#pragma once

#include "backend/state/Records.h"

#include <algorithm>

namespace backend {

/// What the client never sees.
struct Ledger {
    int last_record_id = 0;
    int last_seen = 0;
    int worshiped_times = 0;
    int invited_by = 0;
    std::vector<std::string> redeemed_codes;
    WornAvatars worn;
    Awards doubling; ///< The last run's award, until it is doubled or another run starts.
    Counts monthly_purchased;
    std::string counted_run; ///< The client's mark of the last run whose result counted, and what it brought.
    Awards counted_awards;
    VORLEK_FIELDS(last_record_id, last_seen, worshiped_times, invited_by, redeemed_codes, worn, doubling,
                  monthly_purchased, counted_run, counted_awards)
};

struct Player {
    Main main;
    std::vector<Item> item;
    std::vector<Equipment> equipment;
    std::vector<EquipmentCell> equipment_cell;
    std::vector<Template> template_;
    std::vector<Avatar> avatar;
    std::vector<Talent> talent;
    std::vector<Weapon> weapon;
    std::vector<Hero> hero;
    Spirit spirit;
    UserChapter user_chapter;
    Idle idle;
    ChapterChallenge chapter_challenge;
    std::vector<Task> task;
    std::vector<TaskIntegral> task_integral;
    Signing sign;
    std::vector<DailyParams> daily_params;
    std::vector<Advertisement> advertisement;
    std::vector<OnSale> on_sale;
    std::vector<Lotto> lotto;
    std::vector<RmbGift> rmb_gift;
    Market market;
    std::vector<PaidItem> paid_item;
    Recharge recharge;
    std::vector<Mail> mail;
    ReceivedPublicMail received_public_mail;
    RankTarget rank_target;
    InviteState invite_state;
    AllianceParams alliance_params;
    Ledger ledger;
    VORLEK_FIELDS(main, item, equipment, equipment_cell, template_, avatar, talent, weapon, hero, spirit, user_chapter,
                  idle, chapter_challenge, task, task_integral, sign, daily_params, advertisement, on_sale, lotto,
                  rmb_gift, market, paid_item, recharge, mail, received_public_mail, rank_target, invite_state,
                  alliance_params, ledger)

    int NewRecordId() { return ++ledger.last_record_id; }

    // Out of line, so that the JSON code for all of the above is compiled once.
    static Player FromText(std::string_view text);
    base::Json ToJson() const;
};

/// The record whose `field` equals `key`, or null.
template <class List, class Field, class Key>
auto* FindBy(List& list, Field field, const Key& key) {
    const auto found = std::ranges::find(list, key, field);
    return found == std::ranges::end(list) ? nullptr : &*found;
}

/// The same, but adds the record if it is missing.
template <class Record, class Field, class Key>
Record& Ensure(std::vector<Record>& list, Field Record::* field, const Key& key) {
    if (Record* found = FindBy(list, field, key)) return *found;
    list.emplace_back().*field = key;
    return list.back();
}

inline int& CountOf(Counts& counts, int id) {
    return Ensure(counts, &Counts::value_type::first, id).second;
}

inline bool Holds(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

} // namespace backend
