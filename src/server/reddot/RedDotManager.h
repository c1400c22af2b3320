// The badges that tell the player something can be claimed, bought or read. It holds one flag per single red dot,
// groups them into bundles, and runs the data blocks' calculators when a reply names their trigger. MainSceneData makes
// a new one at every login.
#pragma once

#include "base/Delegate.h"
#include "base/Json.h"
#include "base/OrderedMap.h"
#include "server/reddot/RedDotTypes.h"

#include <map>

namespace server {

enum class EFirstType;
enum class ESecondType;

// The calculators of one trigger. Each runs at most once between two frame ends.
class CalRedDot {
public:
    explicit CalRedDot(std::string name) : triggerName(std::move(name)) {}

    void Add(base::Action<> calculator) { _executeRedDots.push_back({std::move(calculator)}); }
    void Run();
    void FrameEnd();

    std::string triggerName;

private:
    struct ExecuteRedDot {
        base::Action<> _execute;
        bool IsComputed = false;
    };
    std::vector<ExecuteRedDot> _executeRedDots;
};

class RedDotManager {
public:
    // The state keys whose fields are announced one by one, each with the prefix of those events.
    const std::map<std::string, std::string> SecondTypeDic;

    RedDotManager();

    void SetRedDot(ERedDotSingleType single, bool isShow) { _redDotSingle[single] = isShow; }
    bool CheckRedDot(ERedDotSingleType single) const;
    bool CheckRedDot(ERedDotBundleType bundle) const;

    void AddCalRedDot(EFirstType trigger, base::Action<> calculator);
    void AddCalRedDot(ESecondType trigger, base::Action<> calculator);
    void RefreshIncremental(const std::string& name);
    // Recomputes everything; a calculator that fails is logged and spares the other triggers.
    void RefreshAll();
    // What a state key sets off besides its own trigger.
    void CustomHandle(const std::string& name, const base::Json& value);
    void FrameEnd();

private:
    void AddCalRedDot(const std::string& triggerName, base::Action<> calculator);
    void OnHandleItemCost(const base::Json& costs);

    std::map<ERedDotSingleType, bool> _redDotSingle;
    const std::map<ERedDotBundleType, std::vector<ERedDotSingleType>> _redDotBundleSet;
    base::OrderedMap<std::string, std::shared_ptr<CalRedDot>> _triggerCalRedDot;
};

// On the hall's manager.
void SetRedDot(ERedDotSingleType single, bool isShow);
// Sets each of the singles, and `summary` to whether any is on.
using RedDotStates = std::vector<std::pair<ERedDotSingleType, bool>>;
void SetRedDotGroup(ERedDotSingleType summary, const RedDotStates& singles);

} // namespace server
