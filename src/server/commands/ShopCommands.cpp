// The store, paid offers and orders.
#include "server/commands/WebApi.h"

#include "startup/runtime/Logger.h"

namespace server {

using startup::Logger;

// Names the goods by goods_id and counts them by amount, where purchase_on_sale uses goods_index
// and times; the keys are not interchangeable.
void WebApi::purchase_market_goods(int goods_id, int amount, bool bool_advertisement, Reply ok, Reply fail) {
    Post(__func__, Body({{"goods_id", goods_id}, {"amount", amount}, {"bool_advertisement", bool_advertisement}}), ok,
         fail);
}

void WebApi::purchase_on_sale(int goods_index, int times, bool bool_advertisement, Reply ok, Reply fail) {
    Post(__func__, Body({{"goods_index", goods_index}, {"times", times}, {"bool_advertisement", bool_advertisement}}),
         ok, fail);
}

// The body is kept in a variable so that the log shows exactly what is posted.
void WebApi::super_lotto(int lotto_id, int times, bool bool_advertisement, Reply ok, Reply fail) {
    const base::Json body =
        Body({{"lotto_id", lotto_id}, {"times", times}, {"bool_advertisement", bool_advertisement}});
    Logger::Debug("json " + base::WriteJson(body));
    Post(__func__, body, ok, fail);
}

// Goes by fund_type, while get_fund_award goes by fund_id and step.
void WebApi::get_fund_award_batch(int fund_type, Reply ok, Reply fail) {
    Post(__func__, Body({{"fund_type", fund_type}}), ok, fail);
}

void WebApi::get_permit_award_batch(int permit_id, Reply ok, Reply fail) {
    Post(__func__, Body({{"permit_id", permit_id}}), ok, fail);
}

void WebApi::purchase_permit_exp(int permit_id, int amount, Reply ok, Reply fail) {
    Post(__func__, Body({{"permit_id", permit_id}, {"amount", amount}}), ok, fail);
}

void WebApi::get_monthly_gift_award(int gift_id, Reply ok, Reply fail) {
    Post(__func__, Body({{"gift_id", gift_id}}), ok, fail);
}

void WebApi::first_recharge_award(int award_id, Reply ok, Reply fail) {
    Post(__func__, Body({{"award_id", award_id}}), ok, fail);
}

// The two numbers are posted as text: jade_id 5 and money 30 become "5" and "30". orderNum and
// order_id are separate fields, both Text, so their order matters to the caller.
void WebApi::recharge_order(Text password, int jade_id, Text orderNum, int money, Text order_id, Reply ok, Reply fail) {
    Post(__func__,
         Body({{"password", password},
               {"jade_id", std::to_string(jade_id)},
               {"orderNum", orderNum},
               {"money", std::to_string(money)},
               {"order_id", order_id}}),
         ok, fail);
}

// The one call in this group sent by Route::Control; the others use Post's default or, for
// query_order_info, Route::GameWithoutToast.
void WebApi::pre_recharge_order(Text openid, Text channel, Text uuid, Reply ok, Reply fail) {
    Post(__func__, Body({{"openid", openid}, {"channel", channel}, {"uuid", uuid}}), ok, fail, Route::Control);
}

void WebApi::query_order_info(Text order_id, Reply ok, Reply fail) {
    Post(__func__, Body({{"order_id", order_id}}), ok, fail, Route::GameWithoutToast);
}

void WebApi::purchase_goods(int goods_id, Reply ok, Reply fail) {
    Post(__func__, Body({{"goods_id", goods_id}}), ok, fail);
}

// step comes first here, but second in get_permit_award. Arguments 2, 7, 1 post fund_id 7, step 2
// and ids 1; as all three are ints, a swap compiles.
void WebApi::get_fund_award(int step, int fund_id, int ids, Reply ok, Reply fail) {
    Post(__func__, Body({{"fund_id", fund_id}, {"step", step}, {"ids", ids}}), ok, fail);
}

void WebApi::get_permit_award(int permit_id, int step, Reply ok, Reply fail) {
    Post(__func__, Body({{"permit_id", permit_id}, {"step", step}}), ok, fail);
}

// Nothing to choose, so nullptr stands in for the body.
void WebApi::get_vip_gift_award(Reply ok, Reply fail) {
    Post(__func__, nullptr, ok, fail);
}

} // namespace server
