// The player's main record: identity, progress and currencies. The main block owns it and the snapshot shares it.
#pragma once

#include "server/records/Record.h"

namespace server {

struct Main : BaseResponseData {
    std::string password;
    int money = 0;
    int vip_deadline = 0;
    int jade = 0;
    int life_span = 0;
    std::string channel;
    int id = 0; // the player id
    int exp = 0;
    int title = 0;
    int area = 0; // the server number
    int level = 0;
    int main_line = 0;
    std::string uuid;
    int talent_point = 0;
    std::string secret;
    int honor = 0;
    int energy = 0;
    int survival_time = 0;
    std::string name;
    int vip = 0;
    int gender = 0;
    int last_update = 0;
    int create_stamp = 0;
    int monthly_reset = 0;
    int age_enum = 0;
    std::string openid;
    std::string union_id;
    int chapter = 0; // the highest chapter reached
    int daily_reset = 0;
    int weekly_reset = 0;
    int achievement = 0;
    VORLEK_FIELDS(password, money, vip_deadline, jade, life_span, channel, id, exp, title, area, level, main_line, uuid,
                  talent_point, secret, honor, energy, survival_time, name, vip, gender, last_update, create_stamp,
                  monthly_reset, age_enum, openid, union_id, chapter, daily_reset, weekly_reset, achievement)
};

} // namespace server
