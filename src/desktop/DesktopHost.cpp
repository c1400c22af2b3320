#include "desktop/DesktopHost.h"

#include "base/Bytes.h"
#include "desktop/AdCountdown.h"
#include "engine/Engine.h"
#include "engine/layout/Registry.h"
#include "engine/net/Http.h"
#include "engine/time/Time.h"
#include "engine/widgets/Slider.h"
#include "engine/window/Screen.h"
#include "platform/android/ZRRecords.h"
#include "platform/sdk/Orders.h"
#include "platform/sdk/SDKManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/registry/GameConfig.h"
#include "shell/store/LocalDataSaveUtil.h"
#include "ui/Controls.h"
#include "ui/sheets/Sheets.h"

namespace desktop {
namespace {

using base::Json;
using namespace platform;

template <class Record>
Record Read(const std::string& json) {
    return base::FromJson<Record>(base::ParseJson(json));
}

std::string GuestId() {
    std::string guest = shell::LocalDataSaveUtil::TryGetData<std::string>(DesktopHost::kGuestKey).value_or("");
    if (guest.empty()) shell::LocalDataSaveUtil::SetData(DesktopHost::kGuestKey, guest = base::NewGuid());
    return guest;
}

// What a publisher's payment service would do. The local server believes whoever knows the order password.
base::Task<engine::HttpResponse> ReportPayment(const ZRPayData& payment) {
    const Json notice{{"order_id", payment.cpOrderID},
                      {"jade_id", Read<ExtInfo>(payment.extra).jade_id},
                      {"password", shell::GameConfig::Secret("order_password")}};
    return engine::Http::Send(
        {payment.payNotifyUrl, "POST", {{"Content-Type", "application/json"}}, base::WriteJson(notice)});
}

void Tell(std::string headline, std::string detail) {
    ui::Sheet::Ask("HostNotice", std::move(headline), std::move(detail));
}

} // namespace

void RegisterDesktop() {
    engine::RegisterComponents<AdCountdown>();
}

DesktopHost* DesktopHost::Install(std::function<void()> restart) {
    auto* host = engine::Node::Create("DesktopHost")->AddComponent<DesktopHost>();
    host->m_restart = std::move(restart);
    HostLink::Current().bridge = host;
    return host;
}

base::Task<> DesktopHost::Answer(std::string functionName, Json params) {
    co_await engine::Time::NextFrame();
    shell::CustomGameEntry::SDKManager()->ThirdPart2Game(
        base::WriteJson({{"FunctionName", functionName}, {"SDKParams", params}}));
}

void DesktopHost::initSDK() {
    Answer("ZRInitResult", {{"success", true}});
}

void DesktopHost::login() {
    Answer("ZRLoginResult", {{"success", true}, {"uid", GuestId()}, {"token", base::NewGuid()}});
}

void DesktopHost::logout() {
    Answer("ZRLogoutResult", {{"success", true}});
}

void DesktopHost::submitRoleData(const std::string& roleData) {
    const auto role = Read<ZRRoleDataParam>(roleData);
    Answer("ZRRoleSubmitResult",
           {{"success", true}, {"type", role.type}, {"serverID", role.serverID}, {"roleID", role.roleID}});
}

// There is no catalogue here: the game's own tables name and price everything.
void DesktopHost::getAllProducts() {
    Answer("ZRProductsResult", {{"success", true}, {"products", Json::array()}});
}

void DesktopHost::pay(const std::string& payData) {
    TakePayment(Read<ZRPayData>(payData));
}

base::Task<> DesktopHost::TakePayment(ZRPayData payment) {
    ZRPayResultData result;
    result.cpOrderID = payment.cpOrderID;
    result.status = "cancel";
    // The same question as the game asks before an order of its own, so that a payment looks alike under every SDK.
    if (co_await ui::AskTestPayment(payment.productName, payment.localFormattedPrice)) {
        const std::optional<bool> taken = TakenBy(co_await ReportPayment(payment));
        result.success = taken.value_or(false);
        // Without an answer the payment is taken but not known to the server: a payment service tells it again.
        result.status = !taken ? "pending" : *taken ? "success" : "failed";
        if (!taken) ReportAgain(payment);
    }
    Answer("ZRPayResult", base::ToJson(result));
}

std::optional<bool> DesktopHost::TakenBy(const engine::HttpResponse& reply) {
    // Only a client error is the server's no. A server error, as a gateway's in front of a server that is away, says
    // nothing of the payment, no more than no answer or one that does not read: it stays unknown.
    if (reply.result == engine::HttpResult::ProtocolError && reply.status / 100 == 4) return false;
    const std::optional<Json> body = reply.Ok() ? base::TryParseJson(reply.body) : std::nullopt;
    if (!body || !body->is_object()) return std::nullopt;
    return base::MemberOr(*body, "status", false);
}

base::Task<> DesktopHost::ReportAgain(ZRPayData payment) {
    for (int attempt = 0; attempt < kReportAttempts; ++attempt) {
        co_await engine::Time::DelayUnscaled(kReportPauseSeconds);
        if (TakenBy(co_await ReportPayment(payment))) co_return;
    }
}

void DesktopHost::showRewardedAd(const std::string& adData) {
    ShowAd(Read<ZRRewardedAdData>(adData));
}

base::Task<> DesktopHost::ShowAd(ZRRewardedAdData ad) {
    const bool finished =
        co_await ui::Sheet::Ask("HostAd", "Your ad could be here", "Watch to the end to get your reward.");
    Answer("ZRAdResult",
           {{"success", true}, {"rewarded", finished}, {"adId", ad.adId}, {"placementId", ad.placementId}});
}

// A desktop has no share sheet, so the invitation goes to the clipboard, and it is shared only if it got there. The
// answer says so, and the player is told to paste it.
void DesktopHost::shareContent(const std::string& shareData) {
    const auto share = Read<ZRShareDataParam>(shareData);
    std::string text = share.desc;
    if (share.linkUrl && !share.linkUrl->empty()) text += (text.empty() ? "" : "\n") + *share.linkUrl;
    Answer("ZRShareResult", {{"success", !text.empty() && engine::Device::SetClipboard(text)}, {"copied", true}});
}

void DesktopHost::showCustomServiceCenter(const std::string& /*roleData*/) {
    Tell("Support", "This edition has no support desk. The log is in the game's home folder.");
}

void DesktopHost::showAgreementDialog() {
    showUserAgreementWeb();
}

void DesktopHost::showUserAgreementWeb() {
    Tell("Terms", "This edition has no publisher, so there are no terms to accept. No money is ever charged.");
}

void DesktopHost::showPrivacyAgreementWeb() {
    Tell("Privacy", "The game talks to its game server and to nobody else. It collects no analytics.");
}

void DesktopHost::showAccountCenter() {
    Tell("Account", "You are playing as a guest. Your account is kept in the game's home folder.");
}

void DesktopHost::JavaCopy(const std::string& text) {
    if (!engine::Device::SetClipboard(text)) throw std::runtime_error("the clipboard did not take the text");
}

std::string DesktopHost::getClipboard() {
    return engine::Device::Clipboard();
}

void DesktopHost::clearClipboard() {
    engine::Device::SetClipboard("");
}

std::string DesktopHost::getNativeConfigJson() {
    return base::WriteJson({{"host", "desktop"}, {"os", engine::Device::OperatingSystem()}});
}

bool DesktopHost::restartApp() {
    if (!m_restart) return false;
    m_restart();
    engine::Engine::Get().Quit();
    return true;
}

} // namespace desktop
