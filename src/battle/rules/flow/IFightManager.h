// A long-lived service that takes part in every fight. The battle's procedures say when one begins and ends.
#pragma once

namespace battle {

class IFightManager {
public:
    virtual ~IFightManager() = default;
    virtual void OnEnterFight() = 0;
    virtual void OnLeaveFight() = 0;
};

} // namespace battle
