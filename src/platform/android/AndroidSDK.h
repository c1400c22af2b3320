// The publisher's variant, and the game's usual one. Every request is a call on the host's bridge (HostLink.h); the
// answers come back later as named callbacks. Whatever is logged of either goes through the mask.
#pragma once

#include "platform/android/ZRRecords.h"
#include "platform/sdk/SDKBase.h"

namespace platform {

class ZRSDKBridge;

class AndroidSDK : public SDKBase {
public:
    static constexpr int InitTimeoutSeconds = 15;
    static constexpr int InitExceptionErrorCode = -2;
    static constexpr int InitTimeoutErrorCode = -3;
    // The login does not wait for the player to accept the publisher's policy.
    static constexpr bool RequireZRPolicyBeforeLogin = false;
    static constexpr auto RewardedScenePrefix = "rewarded_ad_";

    AndroidSDK();

    HostCallback FindCallback(std::string_view functionName) override;
    shell::ClientType GetClientType() const override;

    base::Task<> SDKInit() override;
    bool IsLoginFlowReady() const override;
    bool HasSDKInitError() const override { return m_initError.has_value(); }
    int SDKInitErrorCode() const override { return m_initError ? m_initError->code : 0; }
    std::string SDKInitErrorMessage() const override;

    void PreLogin(LoginSuccess success, LoginFailure fail) override;
    void SDKLoginOut(base::Action<> callback) override;
    void SDKPay(int storeId, PaySuccess paySuccess, base::Action<> cancel) override;
    void SubmitRoleData(int type) override;

    void StartShock() override {}
    void Clipboard(const std::string& text) override;
    std::string GetClipboard();
    void ClearClipboard();
    void ShareReviewImage(const std::string& title, const std::string& query) override;
    void GetAllProducts() override;
    void ShowCustomServiceCenter() override;
    void ShowAgreementDialog() override;
    void ShowUserAgreementWeb() override;
    void ShowPrivacyAgreementWeb() override;
    void ShowAccountCenter() override;
    std::string GetNativeConfigJson();

    // Nothing without a player. The second has then told the player why.
    std::optional<ZRRoleDataParam> BuildZRRoleData(int type) const;
    std::optional<ZRPayData> BuildZRPayData(int storeId, const std::string& cpOrderId);

protected:
    void InternalPlayAd(int adId, base::Action<> success) override;

private:
    static constexpr auto kNoBridge = "Android bridge is not ready";

    struct InitError {
        int code;
        std::string message;
    };
    // What belongs to one login with the publisher.
    struct Session {
        std::string _zrUid;
        LoginFailure _sdkLoginFailCallback;
        bool _hasSubmittedCreateRole = false;
        bool _hasSubmittedEnterGameRole = false;
        bool isGameInitiatedLogout = false;
        // The publisher logged the player out by itself, so a login that nobody asked for is another account's.
        bool _hasExternalLogoutBeforeLogin = false;
    };

    // Null, with an error logged, when there is no bridge.
    static ZRSDKBridge* EnsureBridge();
    static void ShowHostScreen(std::string_view name, void (ZRSDKBridge::*show)());
    // The record's text for the bridge, without its null members. `what` is logged with a masked copy.
    static std::string Payload(const std::string& what, const base::Json& record);

    void FailInit(int code, std::string message);
    void OnRoleLevelUp();
    void NotifyAdFailed(const std::string& message);
    base::Task<> Pay(int storeId, PaySuccess paySuccess, base::Action<> cancel);
    void ResetZRLoginState();
    static void FallBackToLogin();

    void ZRInitResult(const ZRInitResultData& result);
    void ZRPolicyResult(const ZRPolicyResultData& result);
    void ZRLoginResult(const ZRLoginResultData& result);
    void ZRLogoutResult(const ZRLogoutResultData& result);
    void ZRSwitchAccountResult(const ZRLoginResultData& result);
    void ZRPayResult(const ZRPayResultData& result);
    void ZRAdResult(const ZRAdResultData& result);

    std::optional<base::Completion<bool>> _sdkInitTaskSource;
    std::optional<InitError> m_initError;
    bool _isInitSuccess = false;
    bool _isPolicyResolved = false;
    bool _isPolicyAgreed = false;
    bool _hasRegisteredRoleEvents = false;
    Session m_session;
};

} // namespace platform
