// The hall's data: the login record with the player snapshot, the red dots and the feature unlocks, and the dispatcher
// that routes the server's state to the data blocks and tells the screens. DataContainer owns the one instance for the
// whole process; each login starts its contents afresh.
//
// After a reply, screens hear a name event for each state key, for each changed field of the main record
// ("main#money") and for the command itself. The sender of each is the base::Json concerned.
#pragma once

#include "base/Delegate.h"
#include "base/Json.h"
#include "server/records/UserInfo.h"

#include <set>
#include <typeindex>

namespace server {

class DataBlock;
class FunctionShowManager;
class RedDotManager;
struct Login;

class MainSceneData : public base::Object {
public:
    MainSceneData();

    // Starts a login from the data of its reply.
    void Init(const base::Json& info);
    // Applies a full snapshot.
    void InitAllData(const base::Json& data, const std::string& apiName);
    // Arms the fetch of the whole state at the next midnight.
    void RefreshCharacter();
    // An error in a block's handler ends the dispatch and reaches the caller.
    void Dispatcher(const base::Json& data, bool isIncremental, const std::string& apiName);

    // None of these is ever null; before the first login they are empty.
    const std::shared_ptr<server::Login>& Login() const { return _login; }
    const std::shared_ptr<UserInfo>& ServerUserInfo() const;
    server::RedDotManager& RedDotManager() const { return *m_redDots; }
    server::FunctionShowManager& FunctionShowManager() const { return *m_functionShow; }

    int LastFrameCount = 0;
    int CurFrameCount() const { return _curFrameCount; }

private:
    void Reset();
    void AdvanceFrameCount(int step);
    static std::vector<std::string> JsonDataKeysSorted(const base::Json& data);
    void HandleDispatchSingleData(const std::string& prefix, const base::Json& data, const std::string& key);
    void RegisterCalculators(DataBlock& block);
    void RefreshRedDot(const base::Json& data, bool isIncremental, const std::string& apiName);

    std::shared_ptr<server::RedDotManager> m_redDots;
    std::shared_ptr<server::FunctionShowManager> m_functionShow;
    std::set<std::type_index> _alreadyInitIRedDotCalculate;
    int _curFrameCount = 0;
    int refreshTimerId = 0;
    std::shared_ptr<server::Login> _login;
};

// Short ways to the hall's data, the snapshot and its main record (all zeros before login).
MainSceneData& Hall();
UserInfo& Snapshot();
const Main& Player();

// The top bar belongs to the hall's screens, which fill these in: it follows the forms only while a player is loaded.
struct TopBarActions {
    base::Action<> SetTopBarAction;
    base::Action<> ClearTopBarAction;
};
TopBarActions& TopBarHooks();

} // namespace server
