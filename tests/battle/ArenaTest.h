// A fixture that starts a real run and then empties its track, so that a test can put there just what it is about.
#pragma once

#include "battle/entities/managers/EntityManagers.h"
#include "battle/entities/player/PlayerEntityLogic.h"
#include "battle/rules/data/SpawnObject.h"
#include "framework/entity/EntityComponent.h"
#include "startup/launch/GameEntry.h"
#include "tests/client/ClientTest.h"

namespace tests {

class ArenaTest : public ClientTest {
protected:
    // The hero runs up the middle lane, without weapons, and the finish is far away.
    void SetUp() override;

    static battle::PlayerEntityLogic& Hero();
    // A record in an area of its own, that far ahead of the hero.
    std::shared_ptr<battle::SpawnObject> Ahead(float distance, battle::SpawnObjectType type,
                                               battle::SpawnObjectDetail detail = {}, float x = 0);
    // Slides a finger until the hero is at `x`.
    void SteerTo(float x);
    // Runs that many physics steps.
    void Steps(int count);

    template <class Logic>
    static std::vector<Logic*> Shown() {
        std::vector<Logic*> shown;
        for (const framework::Entity* entity : startup::GameEntry::Entity()->GetAllLoadedEntities())
            if (auto* logic = dynamic_cast<Logic*>(entity->Logic())) shown.push_back(logic);
        return shown;
    }

private:
    int m_lastArea = 1000;
};

} // namespace tests
