// Mail, rankings, the club and the profile.
#include "server/commands/WebApi.h"

namespace server {

// __func__ is the bare method name, so this goes out as the command "receive_mail". Renaming a
// method here renames the command it sends, and a Post moved into a lambda would send
// "operator()". The Json keys are separate strings and have to be kept in step by hand.
void WebApi::receive_mail(int mail_id, Reply ok, Reply fail) {
    Post(__func__, Body({{"mail_id", mail_id}}), ok, fail);
}

void WebApi::receive_public_mail(int mail_id, Reply ok, Reply fail) {
    Post(__func__, Body({{"mail_id", mail_id}}), ok, fail);
}

// The request holds the mail type and no mail ids, so a caller cannot pick out single mails with
// it.
void WebApi::delete_mail_batch(int mail_type, Reply ok, Reply fail) {
    Post(__func__, Body({{"mail_type", mail_type}}), ok, fail);
}

void WebApi::receive_mail_batch(int mail_type, Reply ok, Reply fail) {
    Post(__func__, Body({{"mail_type", mail_type}}), ok, fail);
}

void WebApi::users_rank_by_grade(Reply ok, Reply fail) {
    // The nullptr becomes a null Json, which Post sends as an empty string. An empty Body would be
    // an object instead, and its braces would be sent.
    Post(__func__, nullptr, ok, fail);
}

void WebApi::users_rank_by_chapter(Reply ok, Reply fail) {
    Post(__func__, nullptr, ok, fail);
}

void WebApi::users_rank_by_weapon(Reply ok, Reply fail) {
    Post(__func__, nullptr, ok, fail);
}

void WebApi::users_rank_by_alliance(Reply ok, Reply fail) {
    Post(__func__, nullptr, ok, fail);
}

void WebApi::get_users_rank_award(int rank_award_id, Reply ok, Reply fail) {
    Post(__func__, Body({{"rank_award_id", rank_award_id}}), ok, fail);
}

void WebApi::view_user(int user_id, Reply ok, Reply fail) {
    Post(__func__, Body({{"user_id", user_id}}), ok, fail);
}

void WebApi::worship_user(int user_id, Reply ok, Reply fail) {
    Post(__func__, Body({{"user_id", user_id}}), ok, fail);
}

void WebApi::create_alliance(Text alliance_name, Reply ok, Reply fail) {
    // Text is a reference, but Body copies the characters into the Json, so the request does not
    // depend on the caller's string.
    Post(__func__, Body({{"alliance_name", alliance_name}}), ok, fail);
}

void WebApi::search_alliance(int page_index, Reply ok, Reply fail) {
    // The index is sent as given, so the caller has to count pages the way the server does.
    Post(__func__, Body({{"page_index", page_index}}), ok, fail);
}

void WebApi::query_alliance_by_name(Text alliance_name, Reply ok, Reply fail) {
    Post(__func__, Body({{"alliance_name", alliance_name}}), ok, fail);
}

// The body names no club. The same holds for the notice, the threshold and exit_alliance, whereas
// join_alliance has to say which club it means.
void WebApi::change_alliance_name(Text alliance_name, Reply ok, Reply fail) {
    Post(__func__, Body({{"alliance_name", alliance_name}}), ok, fail);
}

void WebApi::set_alliance_notice(Text notice, Reply ok, Reply fail) {
    Post(__func__, Body({{"notice", notice}}), ok, fail);
}

void WebApi::set_join_threshold(int threshold, Reply ok, Reply fail) {
    Post(__func__, Body({{"threshold", threshold}}), ok, fail);
}

void WebApi::exit_alliance(Reply ok, Reply fail) {
    Post(__func__, nullptr, ok, fail);
}

void WebApi::join_alliance(int alliance_id, Reply ok, Reply fail) {
    Post(__func__, Body({{"alliance_id", alliance_id}}), ok, fail);
}

void WebApi::fire_member(int member_id, int position, Reply ok, Reply fail) {
    // set_position sends the same two keys, so the command name alone tells a dismissal from a
    // change of position.
    Post(__func__, Body({{"member_id", member_id}, {"position", position}}), ok, fail);
}

void WebApi::set_position(int member_id, int position, Reply ok, Reply fail) {
    Post(__func__, Body({{"member_id", member_id}, {"position", position}}), ok, fail);
}

void WebApi::donate_resource(int donate_id, Reply ok, Reply fail) {
    Post(__func__, Body({{"donate_id", donate_id}}), ok, fail);
}

void WebApi::apply_for_captain(Reply ok, Reply fail) {
    Post(__func__, nullptr, ok, fail);
}

// The technology goes out as a Json string, unlike the integer ids of the other club commands, so
// a numeric id has to be turned into text by the caller.
void WebApi::upgrade_alliance_technology(Text technology_id, bool batch, Reply ok, Reply fail) {
    Post(__func__, Body({{"technology_id", technology_id}, {"batch", batch}}), ok, fail);
}

void WebApi::fight_alliance_boss(std::uint64_t damage, bool batch, Reply ok, Reply fail) {
    // The damage travels as a double, which holds whole numbers exactly up to 2^53. Above that the
    // low digits are rounded: 9007199254740993 is sent as 9007199254740992.
    Post(__func__, Body({{"damage", static_cast<double>(damage)}, {"batch", batch}}), ok, fail);
}

void WebApi::receive_alliance_boss_reward(int award_type, Reply ok, Reply fail) {
    Post(__func__, Body({{"award_type", award_type}}), ok, fail);
}

void WebApi::exchange_award(int goods_id, int amount, bool bool_advertisement, Reply ok, Reply fail) {
    Post(__func__, Body({{"goods_id", goods_id}, {"amount", amount}, {"bool_advertisement", bool_advertisement}}), ok,
         fail);
}

void WebApi::change_user_name(Text name, Reply ok, Reply fail) {
    Post(__func__, Body({{"name", name}}), ok, fail);
}

void WebApi::get_coupon(Text coupon_id, Reply ok, Reply fail) {
    Post(__func__, Body({{"coupon_id", coupon_id}}), ok, fail);
}

void WebApi::receive_invite_stage_award(int award_id, Reply ok, Reply fail) {
    Post(__func__, Body({{"award_id", award_id}}), ok, fail);
}

void WebApi::users_rank_by_mount(Reply ok, Reply fail) {
    Post(__func__, nullptr, ok, fail);
}

// The lobby asks this now and then on its own, so a failure is not the player's to hear of.
void WebApi::get_alliance_info(int alliance_id, Reply ok, Reply fail) {
    // The id is sent as text here, so club 7 goes out as "7", while join_alliance sends the number
    // 7. The route switches off the failure toast alone; `fail` is still handed on, and the
    // transport treats the request like one on the Game route.
    Post(__func__, Body({{"alliance_id", std::to_string(alliance_id)}}), ok, fail, Route::GameWithoutToast);
}

// The body is the same as that of change_user_name, so the two differ by command name only.
void WebApi::set_user_init(Text name, Reply ok, Reply fail) {
    Post(__func__, Body({{"name", name}}), ok, fail);
}

void WebApi::apply_invite(Text invite_coupon, Reply ok, Reply fail) {
    Post(__func__, Body({{"invite_coupon", invite_coupon}}), ok, fail);
}

} // namespace server
