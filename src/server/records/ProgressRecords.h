// How far the player has come: chapters, challenges, patrol, tasks, sign-in and rank targets.
#pragma once

#include "server/records/Record.h"
#include "server/records/TupleList.h"

namespace server {

// The list is replaced whole by UpdateDataFromJson, while the two ints can also be changed by the
// adding and subtracting merges.
struct UserChapter {
    int challenging = 0;
    int distance = 0;
    std::vector<int> chapter_box;
    VORLEK_FIELDS(challenging, distance, chapter_box)
};

struct Idle {
    std::vector<std::int64_t> energy_purchase_stamps;
    // A 64-bit field is not an int to the adding and subtracting merges: they log it and leave it,
    // whereas rewards_stamp next to it does take part.
    std::int64_t rewards_start = 0;
    int rewards_stamp = 0;
    int purchase_times = 0;
    int saved_purchase_times = 0;
    // ServerTimestamp counts milliseconds, so divide its value by 1000 before comparing the two.
    int energy_update = 0; // when energy last regenerated, in seconds
    std::vector<int> canteen_meal;
    // Replaced whole by a merge, so a change has to carry the rewards that should stay.
    TripleList rewards;
    VORLEK_FIELDS(energy_purchase_stamps, rewards_start, rewards_stamp, purchase_times, saved_purchase_times,
                  energy_update, canteen_meal, rewards)
};

struct Challenge {
    int id = 0;
    int user_id = 0;
    std::vector<int> stage_cleared;
    std::vector<int> stage_award;
    VORLEK_FIELDS(id, user_id, stage_cleared, stage_award)
};

// Has the same fields as Challenge but in another order, and is a separate type; copy between them
// by field name, not by position.
struct ChapterChallenge {
    int user_id = 0;
    std::vector<int> stage_cleared;
    std::vector<int> stage_award;
    int id = 0;
    VORLEK_FIELDS(user_id, stage_cleared, stage_award, id)
};

// The counters and claimed rows of one task type.
struct Task {
    int id = 0;
    // The five counters pair up with the five done lists below by prefix. A change of daily_times
    // 2 sent to UpdateDataFromJsonOnlyAddInt turns 3 into 5, but a done list sent the same way is
    // logged and left as it was.
    int daily_times = 0;
    int weekly_times = 0;
    int monthly_times = 0;
    int total_times = 0;
    int seven_times = 0;
    int user_id = 0;
    std::string task_type;
    std::vector<int> daily_done;
    std::vector<int> weekly_done;
    std::vector<int> monthly_done;
    std::vector<int> total_done;
    // ContainsInSevenDone searches this list alone; an id found only in total_done does not count,
    // and an empty list gives false.
    std::vector<int> seven_done;
    VORLEK_FIELDS(id, daily_times, weekly_times, monthly_times, total_times, seven_times, user_id, task_type,
                  daily_done, weekly_done, monthly_done, total_done, seven_done)

    bool ContainsInSevenDone(int taskId) const { return Contains(seven_done, taskId); }
};

// The task points and opened chests of one period.
struct TaskIntegral {
    std::string time_type;
    std::vector<int> stage_award;
    int user_id = 0;
    int id = 0;
    // An int, so points can be added by a merge; stage_award beside it can only be replaced.
    int points = 0;
    VORLEK_FIELDS(time_type, stage_award, user_id, id, points)
};

struct Signing {
    int id = 0;
    int user_id = 0;
    // GetFeildValue matches the exact type: asking for sign_times with an int default finds it,
    // while a 64-bit default logs a type mismatch and is returned itself.
    int sign_times = 0;
    // Kept as text, so it needs parsing before any date arithmetic, and the adding merges refuse
    // it.
    std::string last_sign;
    std::vector<int> accumulate_done;
    std::string last_server_sign;
    std::vector<int> new_server_done;
    VORLEK_FIELDS(id, user_id, sign_times, last_sign, accumulate_done, last_server_sign, new_server_done)
};

struct RoleParams {
    int id = 0;
    int total_login = 0;
    int continuity_login = 0;
    int user_id = 0;
    // Text, unlike the two login counters above, which are ints and can be added to.
    std::string last_login;
    int equipment_quality = 0;
    int equipment_level = 0;
    int all_equipment_quality = 0;
    VORLEK_FIELDS(id, total_login, continuity_login, user_id, last_login, equipment_quality, equipment_level,
                  all_equipment_quality)
};

struct DailyParams {
    int user_id = 0;
    // A string tag, so a comparison must match its spelling and case exactly.
    std::string params_type;
    int points = 0;
    int id = 0;
    VORLEK_FIELDS(user_id, params_type, points, id)
};

struct Advertisement {
    int user_id = 0;
    int advertisement_id = 0;
    // Adding a sent 1 to a held 2 gives 3, while UpdateDataFromJson with the same 1 sets it to 1;
    // the choice of merge depends on whether a total or a difference was sent.
    int times = 0;
    int id = 0;
    VORLEK_FIELDS(user_id, advertisement_id, times, id)
};

// A rank target that someone on this server has reached.
struct Milestone {
    int area = 0;
    int user_id = 0;
    int head_icon = 0;
    int rank_target_id = 0;
    std::string rank_type;
    int id = 0;
    std::string name;
    // A string here, although head_icon is an int and AttributeAvatar holds its head_frame as an
    // int. Reading it by name with an int default logs a type mismatch and gives the default.
    std::string head_frame;
    std::string done_data;
    VORLEK_FIELDS(area, user_id, head_icon, rank_target_id, rank_type, id, name, head_frame, done_data)
};

// The rank targets whose reward this player has claimed.
struct RankTarget {
    int user_id = 0;
    int area = 0;
    int id = 0;
    // Holds several ids where Milestone has one. A merge overwrites the list, so a change must
    // include the ids already claimed.
    std::vector<int> rank_target_ids;
    VORLEK_FIELDS(user_id, area, id, rank_target_ids)
};

} // namespace server
