#include "tests/client/JourneyTest.h"

#include "backend/Server.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "server/records/Main.h"
#include "server/routing/MainSceneData.h"

namespace tests {

void JourneyTest::EnterHall(int chapter, int level) {
    Edit([=](backend::Command& command) {
        backend::Main& main = command.player.main;
        main.chapter = std::max(main.chapter, chapter);
        main.level = std::max(main.level, level);
    });
    drive::EnterHall(driver);
}

void JourneyTest::Give(const backend::Awards& awards) {
    Edit([awards](backend::Command& command) { command.Grant(awards); });
}

backend::Player JourneyTest::Stored() {
    return driver.GetServer()->GetWorld().LoadPlayer(server::Player().id).value();
}

int JourneyTest::Owned(int itemId) {
    backend::Player player = Stored();
    return backend::Command(driver.GetServer()->GetWorld(), player).Owned(itemId);
}

std::string JourneyTest::TextOf(std::string_view query) {
    const engine::Node* node = drive::Driver::Find(query);
    const engine::Label* label = node ? node->GetComponentInChildren<engine::Label>() : nullptr;
    if (!label) throw std::runtime_error("There is no visible text at " + std::string(query));
    return label->Text();
}

void JourneyTest::TakeAward() {
    driver.UntilForm("UIAwardForm", 10);
    driver.Wait(0.6f);
    driver.Tap(base::Vec2{375, 60});
}

} // namespace tests
