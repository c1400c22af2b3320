// The player snapshot: read whole at login and at every full fetch, then kept current by the data blocks, which share
// their records with it. MainSceneData owns it. Include a record's own header to look inside it; to read or write the
// snapshot as JSON, use ReadUserInfo.
#pragma once

#include "base/Json.h"
#include "server/records/Main.h"
#include "server/records/Record.h"

namespace server {

// Declarations are enough here because a shared pointer, and a vector of them, can be a member
// while its target is incomplete. Creating a record or reading its fields needs the full type.
// Main is not among them because its header is included above.
struct Advertisement;
struct Alliance;
struct AllianceRoot;
struct Attribute;
struct Avatar;
struct ChapterChallenge;
struct DailyParams;
struct Equipment;
struct EquipmentCell;
struct Fund;
struct Hero;
struct Idle;
struct Invite;
struct InviteState;
struct Item;
struct Lotto;
struct Mail;
struct Market;
struct Milestone;
struct OnSale;
struct RankTarget;
struct Recharge;
struct RecievedPublicMail;
struct RmbGift;
struct RoleParams;
struct Signing;
struct Spirit;
struct Talent;
struct Task;
struct TaskIntegral;
struct Template;
struct UserChapter;
struct Weapon;

// Copying the snapshot copies pointers, not records, so both copies see a change made inside a
// record. Putting a new pointer in one holder does not reach the others, which keep the old
// record. The single records start as null and must be tested before use, whereas the lists start
// empty and can be walked at once.
struct UserInfo {
    std::vector<std::string> achievement_task;
    Records<Advertisement> advertisement;
    std::shared_ptr<AllianceRoot> allianceRoot;
    std::shared_ptr<Alliance> alliance;
    std::shared_ptr<Attribute> attribute;
    Records<Avatar> avatar;
    Records<DailyParams> daily_params;
    Records<Task> task;
    Records<TaskIntegral> task_integral;
    Records<Equipment> equipment;
    Records<EquipmentCell> equipmentCell;
    // The trailing underscore is needed because template is a C++ keyword.
    Records<Template> template_;
    Records<Item> item;
    std::shared_ptr<Market> market;
    Records<Mail> mail;
    std::shared_ptr<RecievedPublicMail> received_public_mail;
    std::shared_ptr<Main> main;
    Records<OnSale> on_sale;
    // Plain strings, not Permit records. Like achievement_task, title and use_item, this list is
    // copied by value and is not shared with a copy of the snapshot.
    std::vector<std::string> permit;
    std::shared_ptr<Recharge> recharge;
    std::shared_ptr<RoleParams> role_params;
    std::shared_ptr<Signing> sign;
    std::vector<std::string> title;
    std::vector<std::string> use_item;
    Records<Lotto> lotto;
    Records<Invite> invite;
    std::shared_ptr<InviteState> invite_state;
    Records<Fund> fund;
    Records<RmbGift> rmb_gift;
    Records<Milestone> milestone;
    std::shared_ptr<ChapterChallenge> chapter_challenge;
    Records<Talent> talent;
    std::shared_ptr<Spirit> spirit;
    Records<Weapon> weapon;
    std::shared_ptr<Idle> idle;
    std::shared_ptr<UserChapter> user_chapter;
    std::shared_ptr<RankTarget> rank_target;
    Records<Hero> hero;
    int service_date = 0;
    VORLEK_FIELDS(achievement_task, advertisement, allianceRoot, alliance, attribute, avatar, daily_params, task,
                  task_integral, equipment, equipmentCell, template_, item, market, mail, received_public_mail, main,
                  on_sale, permit, recharge, role_params, sign, title, use_item, lotto, invite, invite_state, fund,
                  rmb_gift, milestone, chapter_challenge, talent, spirit, weapon, idle, user_chapter, rank_target, hero,
                  service_date)
};

// Reading has to fill the records, whose types are incomplete in this header. Declaring the
// function here lets a caller obtain a snapshot without including the header of each record.
std::shared_ptr<UserInfo> ReadUserInfo(const base::Json& json);

} // namespace server
