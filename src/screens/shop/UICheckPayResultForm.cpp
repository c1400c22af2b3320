/*
 * Polls the server until a payment is confirmed, then closes the form and reports through the
 * caller's callbacks. OnOpen creates a Run and starts the polling task, which asks, waits and asks
 * again until there is a confirmed answer, the order is over by other means or the tries run out.
 * Form and task share the Run, so the task can outlive the form, and its _isClosed flag tells each
 * side that the other has finished.
 */
#include "screens/shop/UICheckPayResultForm.h"

#include "platform/sdk/Orders.h"
#include "platform/sdk/SDKManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/Logger.h"
#include "startup/runtime/TimerComponent.h"

namespace screens {
namespace {

using platform::OrderQuery;
using startup::Logger;

// With 3000 ms after each unconfirmed answer, 100 tries take about five minutes plus the time of
// the requests.
constexpr int kPayRetryTimes = 100;
constexpr int kRetryMilliseconds = 3000;
constexpr int kAttemptsBeforeTapCloses = 10;

} // namespace

// The state of one opening. Each opening gets its own, so a task left from an earlier one cannot
// count or close for the new one.
struct UICheckPayResultForm::Run {
    platform::CheckPayResultFormData data;
    base::Ref<UICheckPayResultForm> form;
    int _currentRetryTimes = 0;
    bool _isClosed = false;

    void CloseForm() {
        // The flag is set before Close runs, so a second call finds it set and does nothing.
        if (!std::exchange(_isClosed, true) && form) form->Close();
    }
};

void UICheckPayResultForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    // Ends the earlier run before its pointer is replaced. Its task sees the flag at its next
    // check.
    if (m_run) m_run->_isClosed = true;
    // Missing user data becomes an empty record, whose empty OrderId ends the polling at once.
    m_run = std::make_shared<Run>(
        Run{UserData<platform::CheckPayResultFormData>().value_or(platform::CheckPayResultFormData()), this});
    Logger::Debug(m_run->data.OrderId.empty() ? "check uiFormData:" : "check uiFormData:CheckPayResultFormData");
    Logger::Debug("check _orderId:" + m_run->data.OrderId);
    CheckServerPayResult(m_run);
}

void UICheckPayResultForm::OnClose(bool isShutdown, const base::Any& userData) {
    if (m_run) m_run->_isClosed = true;
    UIFixBaseForm::OnClose(isShutdown, userData);
}

void UICheckPayResultForm::TapClose() {
    // With no order there is nothing to wait for.
    if (m_run->data.OrderId.empty() || m_run->_currentRetryTimes >= kAttemptsBeforeTapCloses) m_run->CloseForm();
}

// Takes the Run by value, so the coroutine owns a share of it and the reference to the order id
// stays valid across each co_await.
base::Task<> UICheckPayResultForm::CheckServerPayResult(std::shared_ptr<Run> run) {
    const std::string& order = run->data.OrderId;
    if (order.empty()) co_return;
    platform::SDKBase& sdk = *shell::CustomGameEntry::SDKManager()->SDK();
    const OrderQuery query(order);
    const auto isOver = [&] { return sdk.checkOrderSuccMap(order) || !query.IsBuyerLoggedIn(); };

    base::Json result;
    while (result.is_null() && run->_currentRetryTimes < kPayRetryTimes) {
        ++run->_currentRetryTimes;
        // The order is already reported, or the buyer is no longer logged in: the form closes and
        // neither callback runs.
        if (isOver()) co_return run->CloseForm();
        if (run->_isClosed || !run->form) co_return;

        const OrderQuery::Answer answer = co_await query.Ask();
        Logger::Info((answer.confirmed ? "支付成功返回结果：" : "支付失败返回结果：") + answer.ForLog());
        if (answer.confirmed)
            result = answer.data;
        else
            co_await startup::GameEntry::Timer()->OnceTimerAsync(kRetryMilliseconds);
        Logger::Info(result.is_null() ? fmt::format("第{}次重试", run->_currentRetryTimes)
                                      : "查询到支付结果 serverPayResult: " + answer.ForLog());
    }
    Logger::Info("查询支付结果结束 orderId: " + order);

    // The SDK's own poller may have reported the order while the last answer was on its way.
    const bool reported = isOver();
    run->CloseForm();
    if (reported) co_return;
    if (result.is_null()) {
        run->data.cancleCallback();
        sdk.ShowUnconfirmedOrder(order);
    } else {
        Logger::Info("服务器返回支付成功并且发放奖励成功：" + base::WriteJson(result));
        // Marks the order as succeeded before the callback runs, as checkOrderSuccMap is what
        // other checks of this order go by.
        sdk.setOrderSuccMap(order, true);
        run->data.succesCallback(result);
    }
}

} // namespace screens
