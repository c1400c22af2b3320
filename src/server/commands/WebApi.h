// Every server command, as a method of the same name. A component that lives for the whole process.
//
//     server::Api().hero_upgrade(heroId, {this, &HeroPage::OnUpgraded});
//
// `ok` gets the reply's data once its state changes have been applied; the replies of game-server commands are held
// back and applied in the server's order. `fail` gets the whole reply, after the toast of its code. A command that is
// lost on the way calls `fail` twice and may then still call `ok`, so bind both to whoever must be alive to hear them.
#pragma once

#include "config/Enums.h"
#include "server/records/RequestRecords.h"
#include "server/transport/HttpRequestManager.h"

namespace server {

struct PreloginData;
struct ServerListData;
struct VersionData;

class WebApi : public framework::FrameworkComponent {
public:
    using Text = const std::string&;
    using IntLists = std::optional<std::vector<std::vector<int>>>;

    void DownloadServerListData(std::string url, base::Action<std::shared_ptr<ServerListData>> ok,
                                base::Action<> fail = {});
    void DownloadVersionData(std::string url, base::Action<std::shared_ptr<VersionData>> ok, base::Action<> fail = {});

    // The account and the session.
    void SDKlogin(const PreloginData& preloginData, int area, Reply ok = {}, Reply fail = {});
    void pre_channels_login(Text access_token, Text code, Text package_id, Reply ok = {}, Reply fail = {});
    void cache_cross_world_dialog(Reply ok = {}, Reply fail = {});
    void channels_login(Text uuid, int area, Text channel, Text openid, Text union_id, Text age_enum, Reply ok = {},
                        Reply fail = {});
    void get_character_info(Text info_type, Reply ok = {}, Reply fail = {});
    void update_resource(Reply ok = {}, Reply fail = {});
    void report_exception(Text exception, Reply ok = {}, Reply fail = {});

    // Chapters, patrol, stamina, sign-in and tasks.
    void chapter_start(Reply ok = {}, Reply fail = {});
    // `run` marks the run, so that the server counts its result once however often it is sent. No toast: the
    // settlement says what became of the result.
    void chapter_statement(int chapter, int distance, bool status, int kill_monster, int kill_warden, int kill_boss,
                           int money, Text run, Reply ok = {}, Reply fail = {});
    void chapter_statement_award_multiply(bool bool_advertisement, Reply ok = {}, Reply fail = {});
    void chapter_box_award(int award_id, Reply ok = {}, Reply fail = {});
    void challenge_succeed(bool status, int challenge_id, int kill_monster, int kill_warden, int kill_boss,
                           Reply ok = {}, Reply fail = {});
    void challenge_award(int award_id, Reply ok = {}, Reply fail = {});
    void receive_idle_rewards(Reply ok = {}, Reply fail = {});
    void idle_rewards_immediately(bool bool_advertisement, Reply ok = {}, Reply fail = {});
    void receive_meal(int timestamp, bool batch, Reply ok = {}, Reply fail = {});
    void purchase_energy(bool bool_advertisement, Reply ok = {}, Reply fail = {});
    void purchase_compensate_energy(int amount, Reply ok = {}, Reply fail = {});
    void signing_award(Reply ok = {}, Reply fail = {});
    void signing_accumulate_award(int day, Reply ok = {}, Reply fail = {});
    void task_done(int task_id, Reply ok = {}, Reply fail = {});
    void task_integral_done(int award_id, Reply ok = {}, Reply fail = {});
    void level_upgrade(Reply ok = {}, Reply fail = {});
    void main_line_challenge(bool status, int mainLine, int survivalTime, IntLists awards, int kill_monster,
                             int kill_boss, Reply ok = {}, Reply fail = {});
    void main_line_start(Reply ok = {}, Reply fail = {});
    void main_line_phase_award(int award_id, Reply ok = {}, Reply fail = {});
    void receive_main_line_rewards(Reply ok = {}, Reply fail = {});
    void main_line_rewards_immediately(Reply ok = {}, Reply fail = {});
    void month_signing(int day, bool reissue, Reply ok = {}, Reply fail = {});
    void task_progress_increases(Text task_progress_type, int times, Reply ok = {}, Reply fail = {});
    void receive_achievement_task_award(int task_id, Reply ok = {}, Reply fail = {});
    void seven_target_award(int task_id, Reply ok = {}, Reply fail = {});
    void domain_upgrade(bool batch, int building_id, Reply ok = {}, Reply fail = {});

    // Talents, equipment, gems, skins, weapons, heroes, mounts and wings.
    void add_talent(int talent_id, Reply ok = {}, Reply fail = {});
    void wear_equipment(int package_item_id, Reply ok = {}, Reply fail = {});
    void strengthen_equipment(int equipment_class, bool batch, Reply ok = {}, Reply fail = {});
    void strengthen_equipment_batch(Reply ok = {}, Reply fail = {});
    void equipment_evolve(int equipment_class, Reply ok = {}, Reply fail = {});
    void change_equipment_lines(int equipment_class, Reply ok = {}, Reply fail = {});
    void confirm_equipment_lines(int equipment_class, bool confirm, Reply ok = {}, Reply fail = {});
    void recover_item(int package_item_id, int amount, Reply ok = {}, Reply fail = {});
    void recover_item_batch(IntList package_item_ids, Reply ok = {}, Reply fail = {});
    void lock_item(int package_item_id, bool use_lock, Text type, Reply ok = {}, Reply fail = {});
    void switch_template(int template_id, Reply ok = {}, Reply fail = {});
    void gem_compose(IntList item_ids, Reply ok = {}, Reply fail = {});
    void gem_inlaid(int item_id, int index, Reply ok = {}, Reply fail = {});
    void gem_uninstall(int equipment_class, int index, Reply ok = {}, Reply fail = {});
    void gem_rebuild(int item_id, Reply ok = {}, Reply fail = {});
    void avatar_wear(config::EAvatarType avatar_type, int avatar_id, Reply ok = {}, Reply fail = {});
    void avatar_break(config::EAvatarType avatar_type, int avatar_id, Reply ok = {}, Reply fail = {});
    void weapon_upgrade(int weapon_id, Reply ok = {}, Reply fail = {});
    void weapon_break(int weapon_id, Reply ok = {}, Reply fail = {});
    void hero_upgrade(int hero_id, Reply ok = {}, Reply fail = {});
    void hero_break(int hero_id, Reply ok = {}, Reply fail = {});
    void hero_wear(int hero_id, Reply ok = {}, Reply fail = {});
    void use_item(int item_id, int amount, IntLists choices, Reply ok = {}, Reply fail = {});
    void wear_mount(int mount_id, int replace_mount_id, Reply ok = {}, Reply fail = {});
    void mount_upgrade_star(int mount_id, int replace_mount_id, Reply ok = {}, Reply fail = {});
    void wear_wing(int wing_id, int replace_wing_id, Reply ok = {}, Reply fail = {});
    void wing_upgrade_star(int wing_id, int replace_wing_id, Reply ok = {}, Reply fail = {});
    void strengthen_package_equipment(int package_item_id, bool batch, Reply ok = {}, Reply fail = {});
    void compose_wear_equipment(int equipment_class, IntList package_item_ids, Reply ok = {}, Reply fail = {});
    void compose_package_equipment(int package_item_id, IntList package_item_ids, bool use_wear_equipment,
                                   Reply ok = {}, Reply fail = {});
    void compose_equipment_batch(std::optional<std::vector<ComposeWearEquipment>> worn,
                                 std::optional<std::vector<ComposePackageEquipment>> packed, Reply ok = {},
                                 Reply fail = {});
    void recover_strengthen_equipment(int equipment_class, Reply ok = {}, Reply fail = {});
    void recover_strengthen_package_equipment(int package_item_id, Reply ok = {}, Reply fail = {});
    void decompose_wear_equipment(int equipment_class, Reply ok = {}, Reply fail = {});
    void decompose_package_equipment(int package_item_id, Reply ok = {}, Reply fail = {});

    // The store, paid offers and orders.
    void purchase_market_goods(int goods_id, int amount, bool bool_advertisement, Reply ok = {}, Reply fail = {});
    void purchase_on_sale(int goods_index, int times, bool bool_advertisement, Reply ok = {}, Reply fail = {});
    void super_lotto(int lotto_id, int times, bool bool_advertisement, Reply ok = {}, Reply fail = {});
    void get_fund_award_batch(int fund_type, Reply ok = {}, Reply fail = {});
    void get_permit_award_batch(int permit_id, Reply ok = {}, Reply fail = {});
    void purchase_permit_exp(int permit_id, int amount, Reply ok = {}, Reply fail = {});
    void get_monthly_gift_award(int gift_id, Reply ok = {}, Reply fail = {});
    void first_recharge_award(int award_id, Reply ok = {}, Reply fail = {});
    void recharge_order(Text password, int jade_id, Text orderNum, int money, Text order_id, Reply ok = {},
                        Reply fail = {});
    void pre_recharge_order(Text openid, Text channel, Text uuid, Reply ok = {}, Reply fail = {});
    void query_order_info(Text order_id, Reply ok = {}, Reply fail = {});
    void purchase_goods(int goods_id, Reply ok = {}, Reply fail = {});
    void get_fund_award(int step, int fund_id, int ids, Reply ok = {}, Reply fail = {});
    void get_permit_award(int permit_id, int step, Reply ok = {}, Reply fail = {});
    void get_vip_gift_award(Reply ok = {}, Reply fail = {});

    // Mail, rankings, the club and the profile.
    void receive_mail(int mail_id, Reply ok = {}, Reply fail = {});
    void receive_public_mail(int mail_id, Reply ok = {}, Reply fail = {});
    void delete_mail_batch(int mail_type, Reply ok = {}, Reply fail = {});
    void receive_mail_batch(int mail_type, Reply ok = {}, Reply fail = {});
    void users_rank_by_grade(Reply ok = {}, Reply fail = {});
    void users_rank_by_chapter(Reply ok = {}, Reply fail = {});
    void users_rank_by_weapon(Reply ok = {}, Reply fail = {});
    void users_rank_by_alliance(Reply ok = {}, Reply fail = {});
    void get_users_rank_award(int rank_award_id, Reply ok = {}, Reply fail = {});
    void view_user(int user_id, Reply ok = {}, Reply fail = {});
    void worship_user(int user_id, Reply ok = {}, Reply fail = {});
    void create_alliance(Text alliance_name, Reply ok = {}, Reply fail = {});
    void search_alliance(int page_index, Reply ok = {}, Reply fail = {});
    void query_alliance_by_name(Text alliance_name, Reply ok = {}, Reply fail = {});
    void change_alliance_name(Text alliance_name, Reply ok = {}, Reply fail = {});
    void set_alliance_notice(Text notice, Reply ok = {}, Reply fail = {});
    void set_join_threshold(int threshold, Reply ok = {}, Reply fail = {});
    void exit_alliance(Reply ok = {}, Reply fail = {});
    void join_alliance(int alliance_id, Reply ok = {}, Reply fail = {});
    void fire_member(int member_id, int position, Reply ok = {}, Reply fail = {});
    void set_position(int member_id, int position, Reply ok = {}, Reply fail = {});
    void donate_resource(int donate_id, Reply ok = {}, Reply fail = {});
    void apply_for_captain(Reply ok = {}, Reply fail = {});
    void upgrade_alliance_technology(Text technology_id, bool batch, Reply ok = {}, Reply fail = {});
    void fight_alliance_boss(std::uint64_t damage, bool batch, Reply ok = {}, Reply fail = {});
    void receive_alliance_boss_reward(int award_type, Reply ok = {}, Reply fail = {});
    void exchange_award(int goods_id, int amount, bool bool_advertisement, Reply ok = {}, Reply fail = {});
    void change_user_name(Text name, Reply ok = {}, Reply fail = {});
    void get_coupon(Text coupon_id, Reply ok = {}, Reply fail = {});
    void receive_invite_stage_award(int award_id, Reply ok = {}, Reply fail = {});
    void users_rank_by_mount(Reply ok = {}, Reply fail = {});
    void get_alliance_info(int alliance_id, Reply ok = {}, Reply fail = {});
    void set_user_init(Text name, Reply ok = {}, Reply fail = {});
    void apply_invite(Text invite_coupon, Reply ok = {}, Reply fail = {});

    // Where every command's outcome arrives.
    void OnRequestSucc(int httpCode, const base::Json& response, const Reply& succCallback, const Reply& failCallback,
                       bool isNeedShowDialog_failed, bool isNeedShowDialog_succeed);
    // The order of the replies cannot be kept, as a command's outcome will not come. The replies held back are dropped
    // unapplied. A player who waits for one of them is told that the connection was lost and taken to the login, which
    // brings the server's state anew; one who asked for none of them, being idle, reading or chatting, stays where they
    // are and is told so when they next ask the server for something.
    void GiveUpQueue() { ExecuteAllIncremental(true); }
    // Tells the player that the connection was lost, and takes them to the login.
    void TellConnectionLost();

private:
    enum class Route { Game, GameWithoutToast, Control };

    // Replies that may arrive while another is missing, before the queue is given up.
    static constexpr int retryResponseMaxCount = 10;

    static base::Json Body(std::initializer_list<std::pair<const char*, base::Json>> members);
    // A null body is sent as zero bytes.
    void Post(const char* api, const base::Json& body, const Reply& ok, const Reply& fail, Route route = Route::Game);

    void IncrementalQueue(const base::Json& response, const Reply& succCallback, bool isNeedShowDialog_succeed);
    static void AddToResponsePool(const base::Json& response, const PostRequestQueueData& request,
                                  const Reply& succCallback);
    void ExecuteAllIncremental(bool forceInit);
    static void checkNotEnqueueApiOrConfigServerApiSuccCallback(const base::Json& response, const Reply& succCallback,
                                                                bool isNeedShowDialog_succeed);

    int retryResponseCurrentCount = 0;
};

WebApi& Api();

} // namespace server
