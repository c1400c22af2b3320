// Opens the hall's features one by one as the player advances. It remembers each feature's last state in order to
// announce those that have just opened, and knows each one's hall button for the unlock animation. MainSceneData makes
// a new one at every login.
#pragma once

#include "base/Math.h"
#include "base/Ref.h"
#include "server/reddot/FunctionShowTypes.h"

#include <map>
#include <string>
#include <vector>

namespace config {
struct FunctionShowConfig;
}
namespace ui {
class FunctionShowButton;
}

namespace server {

class FunctionShowManager {
public:
    static bool IsForceUnlockAllFunctions();
    static bool CheckIsReachCondition(const config::FunctionShowConfig& row);
    // Computed afresh. A feature without a row is open.
    static EFunctionShowStatus CheckFunctionShow(std::string_view name);
    static EFunctionShowStatus CheckFunctionShow(EFunctionShowFunc func);
    // The features of the preview, the open ones first.
    static std::vector<const config::FunctionShowConfig*> GetFunctionShowForeList();

    // Stores the state; true when the feature was known to be closed and is now open.
    bool ChangeStatus(const std::string& name, EFunctionShowStatus status);
    void CaculateFunctionShow();
    // Starts a new player with everything closed, so that each feature is announced as it opens.
    void InitLock();

    // What the feature's buttons, badges and jumps go by. A feature whose unlock banner is still to come keeps the look
    // it had until the banner has told the player, and so do the features within it, so that none of it can be used
    // before it is announced.
    EFunctionShowStatus ShownStatus(std::string_view name) const;
    EFunctionShowStatus ShownStatus(EFunctionShowFunc func) const;
    // The banner of the feature has been shown: its buttons open.
    void Announced(std::string_view name);

    void AddFunctionShowBtn(ui::FunctionShowButton* button);
    // The world position of the feature's hall button; zero, and a null `button`, when none is registered.
    base::Vec3 GetFunctionShowBtnPos(std::string_view name, ui::FunctionShowButton** button = nullptr) const;
    base::Vec3 GetFunctionShowBtnPos(EFunctionShowFunc func, ui::FunctionShowButton** button = nullptr) const;

private:
    std::map<std::string, EFunctionShowStatus> _functionShowStatusDic;
    std::map<std::string, base::Ref<ui::FunctionShowButton>> _functionShowFuncToBtnDic;
    // The features whose banner waits, with the state that they showed before they opened.
    std::map<std::string, EFunctionShowStatus, std::less<>> _unannounced;
    bool _isInit = false;
};

} // namespace server
