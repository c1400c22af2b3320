// The club, its members and the pages of the club search.
#pragma once

#include "server/records/Record.h"

namespace server {

// Members are named twice, in the declaration and in VORLEK_FIELDS, so adding or renaming one
// means changing both. This applies to each record here.
struct Alliance {
    int alliance_id = 0;
    std::string name;
    int level = 0;
    int area = 0;
    int captain = 0;
    std::string captain_name;
    // set_join_threshold sends its value under the key "threshold", not under this name.
    int join_threshold = 0;
    int fund = 0;
    int boss_damage = 0;
    int current_life = 0;
    std::string notice;
    int bonus = 0;
    VORLEK_FIELDS(alliance_id, name, level, area, captain, captain_name, join_threshold, fund, boss_damage,
                  current_life, notice, bonus)
};

// Each technology is a member of its own and not an element of a list, so a sixth would need a new
// member and a new entry below.
struct Technology {
    int technology_1 = 0;
    int technology_2 = 0;
    int technology_3 = 0;
    int technology_4 = 0;
    int technology_5 = 0;
    VORLEK_FIELDS(technology_1, technology_2, technology_3, technology_4, technology_5)
};

// One member's state in the club.
struct UserAllianceParams {
    int id = 0;
    int user_id = 0;
    int alliance_id = 0;
    // The club's name is also held in Alliance::name. Nothing here ties the two together, so a
    // rename has to reach both.
    std::string alliance_name;
    std::vector<int> bonus_stage_award;
    // The member's own figure; Alliance has a boss_damage of its own for the club.
    int boss_damage = 0;
    std::vector<int> boss_stage_award;
    int boss_times = 0;
    int business_times = 0;
    int contribution = 0;
    int contribution_history = 0;
    // A list of integer lists. The type does not fix the length of an inner list, so check it
    // before indexing.
    std::vector<std::vector<int>> daily_purchased;
    std::vector<std::vector<int>> weekly_purchased;
    int fund = 0;
    int grade = 0;
    // Member calls its counterpart head_icon, so the two records cannot be matched name by name.
    int head = 0;
    int head_frame = 0;
    int last_boss = 0;
    int donate_times = 0;
    int last_exit = 0;
    int last_join = 0;
    int last_login = 0;
    int level = 0;
    int position = 0;
    int spell = 0;
    Technology technology;
    std::string user_name;
    int last_update = 0;
    VORLEK_FIELDS(id, user_id, alliance_id, alliance_name, bonus_stage_award, boss_damage, boss_stage_award, boss_times,
                  business_times, contribution, contribution_history, daily_purchased, weekly_purchased, fund, grade,
                  head, head_frame, last_boss, donate_times, last_exit, last_join, last_login, level, position, spell,
                  technology, user_name, last_update)
};

// The names tell nothing of the two numbers, and as both are int, swapping them would go unnoticed
// by the compiler.
struct ProfitShare {
    int Item1 = 0;
    int Item2 = 0;
    VORLEK_FIELDS(Item1, Item2)
};

// id and business_id are separate numbers; take care which of them a lookup uses.
struct AllianceBusiness {
    int alliance_id = 0;
    int business_id = 0;
    int id = 0;
    int profit = 0;
    int sort_weight = 0;
    std::vector<ProfitShare> profit_detail;
    VORLEK_FIELDS(alliance_id, business_id, id, profit, sort_weight, profit_detail)
};

struct Member {
    int business_times = 0;
    int contribution_history = 0;
    int grade = 0;
    int head_icon = 0;
    int head_frame = 0;
    int last_login = 0;
    int level = 0;
    int position = 0;
    int user_id = 0;
    std::string user_name;
    VORLEK_FIELDS(business_times, contribution_history, grade, head_icon, head_frame, last_login, level, position,
                  user_id, user_name)
};

// All that the client knows of the club.
struct AllianceRoot {
    // The member has the name of its type, hence the server:: in front. Until data has been read
    // the pointer holds a default club with alliance_id 0, so a pointer that is not null does not
    // yet prove membership. Copying the root copies the pointer, and both roots then share one
    // record.
    std::shared_ptr<server::Alliance> Alliance = std::make_shared<server::Alliance>(); // null outside a club
    Records<AllianceBusiness> Alliance_Business;
    std::shared_ptr<UserAllianceParams> Alliance_Params = std::make_shared<UserAllianceParams>();
    Records<Member> Members;
    bool Captain_Miss = false;
    VORLEK_FIELDS(Alliance, Alliance_Business, Alliance_Params, Members, Captain_Miss)

    static constexpr bool kIgnoreKeyCase = true;
};

// A club in a search page.
struct AllianceItemData {
    int alliance_id = 0;
    std::string name;
    int level = 0;
    int captain = 0;
    std::string captain_name;
    int join_threshold = 0;
    std::string notice;
    // A search result carries the number of members only, as it has no member list to count.
    int member_amount = 0;
    VORLEK_FIELDS(alliance_id, name, level, captain, captain_name, join_threshold, notice, member_amount)
};

struct SearchAllianceData {
    // A default record says that more pages follow, so an empty summary alone does not mark the
    // end of the search.
    bool bool_last_page = false;
    // Starts at 1, unlike the other integers here, which start at 0.
    int current_last = 1;
    Records<AllianceItemData> summary;
    VORLEK_FIELDS(bool_last_page, current_last, summary)
};

} // namespace server
