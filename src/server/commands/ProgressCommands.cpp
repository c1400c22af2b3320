// Chapters, patrol, stamina, sign-in and tasks.
#include "server/commands/WebApi.h"

namespace server {

// No parameters, so Post gets nullptr for the body; the name from __func__ is what tells such
// calls apart.
void WebApi::chapter_start(Reply ok, Reply fail) {
    Post(__func__, nullptr, ok, fail);
}

// The one call in this group that names a route instead of taking Post's default. Six of its
// parameters are ints, four of them side by side, so a caller that mixes up the kill counts and
// the money still compiles.
void WebApi::chapter_statement(int chapter, int distance, bool status, int kill_monster, int kill_warden, int kill_boss,
                               int money, Text run, Reply ok, Reply fail) {
    Post(__func__,
         Body({{"chapter", chapter},
               {"distance", distance},
               {"status", status},
               {"kill_monster", kill_monster},
               {"kill_warden", kill_warden},
               {"kill_boss", kill_boss},
               {"money", money},
               {"run", run}}),
         ok, fail, Route::GameWithoutToast);
}

void WebApi::chapter_statement_award_multiply(bool bool_advertisement, Reply ok, Reply fail) {
    Post(__func__, Body({{"bool_advertisement", bool_advertisement}}), ok, fail);
}

// Several methods here post nothing but an award_id. The ids look alike to the compiler, and only
// the method's name says which kind of award is meant.
void WebApi::chapter_box_award(int award_id, Reply ok, Reply fail) {
    Post(__func__, Body({{"award_id", award_id}}), ok, fail);
}

// The outcome is in status, not in the method's name: false can be posted too.
void WebApi::challenge_succeed(bool status, int challenge_id, int kill_monster, int kill_warden, int kill_boss,
                               Reply ok, Reply fail) {
    Post(__func__,
         Body({{"status", status},
               {"challenge_id", challenge_id},
               {"kill_monster", kill_monster},
               {"kill_warden", kill_warden},
               {"kill_boss", kill_boss}}),
         ok, fail);
}

void WebApi::challenge_award(int award_id, Reply ok, Reply fail) {
    Post(__func__, Body({{"award_id", award_id}}), ok, fail);
}

void WebApi::receive_idle_rewards(Reply ok, Reply fail) {
    Post(__func__, nullptr, ok, fail);
}

// Carries the advertisement flag, while main_line_rewards_immediately has no body at all.
void WebApi::idle_rewards_immediately(bool bool_advertisement, Reply ok, Reply fail) {
    Post(__func__, Body({{"bool_advertisement", bool_advertisement}}), ok, fail);
}

void WebApi::receive_meal(int timestamp, bool batch, Reply ok, Reply fail) {
    Post(__func__, Body({{"timestamp", timestamp}, {"batch", batch}}), ok, fail);
}

void WebApi::purchase_energy(bool bool_advertisement, Reply ok, Reply fail) {
    Post(__func__, Body({{"bool_advertisement", bool_advertisement}}), ok, fail);
}

void WebApi::purchase_compensate_energy(int amount, Reply ok, Reply fail) {
    Post(__func__, Body({{"amount", amount}}), ok, fail);
}

void WebApi::signing_award(Reply ok, Reply fail) {
    Post(__func__, nullptr, ok, fail);
}

void WebApi::signing_accumulate_award(int day, Reply ok, Reply fail) {
    Post(__func__, Body({{"day", day}}), ok, fail);
}

void WebApi::task_done(int task_id, Reply ok, Reply fail) {
    Post(__func__, Body({{"task_id", task_id}}), ok, fail);
}

void WebApi::task_integral_done(int award_id, Reply ok, Reply fail) {
    Post(__func__, Body({{"award_id", award_id}}), ok, fail);
}

void WebApi::level_upgrade(Reply ok, Reply fail) {
    Post(__func__, nullptr, ok, fail);
}

// The fields of MainLineChallenge come in another order than the parameters. For status true,
// mainLine 3 and survivalTime 90 the record is filled as 3, awards, true, 90, then the two kill
// counts. Several are ints, so a slip in the order can compile.
void WebApi::main_line_challenge(bool status, int mainLine, int survivalTime, IntLists awards, int kill_monster,
                                 int kill_boss, Reply ok, Reply fail) {
    const MainLineChallenge body{mainLine, std::move(awards), status, survivalTime, kill_monster, kill_boss};
    Post(__func__, base::ToJson(body), ok, fail);
}

void WebApi::main_line_start(Reply ok, Reply fail) {
    Post(__func__, nullptr, ok, fail);
}

void WebApi::main_line_phase_award(int award_id, Reply ok, Reply fail) {
    Post(__func__, Body({{"award_id", award_id}}), ok, fail);
}

void WebApi::receive_main_line_rewards(Reply ok, Reply fail) {
    Post(__func__, nullptr, ok, fail);
}

void WebApi::main_line_rewards_immediately(Reply ok, Reply fail) {
    Post(__func__, nullptr, ok, fail);
}

// reissue is posted as the text "True" or "False", not as a JSON boolean; day stays a number. Day
// 5 with reissue gives 5 and "True".
void WebApi::month_signing(int day, bool reissue, Reply ok, Reply fail) {
    Post(__func__, Body({{"day", day}, {"reissue", reissue ? "True" : "False"}}), ok, fail);
}

void WebApi::task_progress_increases(Text task_progress_type, int times, Reply ok, Reply fail) {
    Post(__func__, Body({{"task_progress_type", task_progress_type}, {"times", times}}), ok, fail);
}

void WebApi::receive_achievement_task_award(int task_id, Reply ok, Reply fail) {
    Post(__func__, Body({{"task_id", task_id}}), ok, fail);
}

// Posts the same single task_id as task_done and receive_achievement_task_award; the method called
// decides which command it belongs to.
void WebApi::seven_target_award(int task_id, Reply ok, Reply fail) {
    Post(__func__, Body({{"task_id", task_id}}), ok, fail);
}

// batch comes before the id, and int and bool convert silently: passing 5 and true would post
// batch true and building_id 1.
void WebApi::domain_upgrade(bool batch, int building_id, Reply ok, Reply fail) {
    Post(__func__, Body({{"batch", batch}, {"building_id", building_id}}), ok, fail);
}

} // namespace server
