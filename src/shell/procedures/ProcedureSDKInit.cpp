/*
 * Waits for the SDK to initialise, once per entry, and then acts on what it reports. A ready login
 * flow leads to ProcedureLogin, an error opens a dialog with its code and message, and anything
 * else just leaves a line in the log. Nothing here polls the SDK again after that.
 */
#include "shell/procedures/ProcedureSDKInit.h"

#include "base/Format.h"
#include "platform/sdk/SDKManager.h"
#include "shell/procedures/ProcedureLogin.h"
#include "shell/registry/CustomGameEntry.h"
#include "startup/runtime/Logger.h"
#include "ui/UIExtension.h"

namespace shell {

void ProcedureSDKInit::OnEnter(ProcedureFsm& procedureOwner) {
    BusinessProcedureBase::OnEnter(procedureOwner);
    Initialize();
}

base::Task<> ProcedureSDKInit::Initialize() {
    platform::SDKBase& sdk = *CustomGameEntry::SDKManager()->SDK();
    co_await sdk.SDKInit();
    if (sdk.IsLoginFlowReady()) co_return ChangeState<ProcedureLogin>(*m_ProcedureOwner);

    startup::Logger::Info("ProcedureSDKInit waiting for SDK login flow readiness");
    if (!sdk.HasSDKInitError()) co_return;

    const std::string reason = sdk.SDKInitErrorMessage();
    const auto dialog = base::Acquire<ui::DialogParams>();
    dialog->Title = "SDK Initialization Failed";
    // An SDK that gives no reason gets the standard text for an unknown error, so the message line
    // is not left blank.
    dialog->Message = base::Format("SDK initialization failed.\nError code: {0}\nMessage: {1}", sdk.SDKInitErrorCode(),
                                   reason.empty() ? platform::SDKBase::kUnknownInitError : reason);
    dialog->ConfirmText = "OK";
    dialog->CancelText = "Cancel";
    dialog->IsShowCancelBtn = false;
    ui::UIExtension::OpenCommonDialog(dialog);
}

} // namespace shell
