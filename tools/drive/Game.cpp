/*
 * Combines the driver's taps and waits with direct reads of the client's data to log in, edit the
 * stored player, reach the hall and report the state. SetField and Give both end in EditPlayer,
 * which picks its route by whether Player() finds somebody logged in. EnterHall hands over its
 * edit before it calls LogIn, since that edit has to be waiting when the login happens.
 */
#include "tools/drive/Game.h"

#include "backend/Command.h"
#include "base/Text.h"
#include "engine/asset/Assets.h"
#include "engine/scene/Scene.h"
#include "framework/ui/UIForm.h"
#include "server/commands/WebApi.h"
#include "server/records/ItemRecords.h"
#include "server/records/Main.h"
#include "server/records/UserInfo.h"
#include "server/routing/DataContainer.h"
#include "server/routing/ItemServerData.h"
#include "server/routing/MainSceneData.h"
#include "tools/drive/RunBot.h"
#include "tools/drive/Sight.h"
#include "ui/UIExtension.h"
#include "ui/form/UIBaseForm.h"

namespace drive {
namespace {

// Null before the first login. Looked for rather than asked for, as asking would create it.
const server::UserInfo* Player() {
    if (engine::Scene::FindAll<server::DataContainer>().empty() || server::Player().id == 0) return nullptr;
    return &server::Snapshot();
}

// Sums by item id, so stacks of 3 and 4 of one item come out as 7. For a null player the map stays
// empty and the item data is not touched.
base::Json Items(const server::UserInfo* player) {
    std::map<int, std::int64_t> amounts;
    if (player)
        for (const auto& stack : server::ItemServerData::ServerData().ItemData)
            amounts[stack->item_id] += stack->amount;
    return base::ToJson(amounts);
}

} // namespace

void LogIn(Driver& driver) {
    constexpr int kAttempts = 20;
    // Player data alone does not count as a login while the login form is still up.
    const auto loggedIn = [] { return Player() && !Driver::HasForm("UILoginForm"); };
    // Either outcome ends this wait: a login that finishes without showing the form would
    // otherwise be waited for in vain.
    driver.Until([&] { return loggedIn() || Driver::HasForm("UILoginForm"); }, "the login form");
    // The publisher's SDK logs in by itself, so it gets a moment first. A notice about playing hours may follow.
    for (int attempt = 0; attempt < kAttempts && !loggedIn(); ++attempt) {
        driver.Wait(0.5f);
        const char* button = Driver::HasForm("UIDialogForm") ? "m_Btn_Sure" : "m_Btn_start";
        // Asked again because the login may have gone through during the wait just before, and
        // there would be nothing left to tap.
        if (!loggedIn() && Driver::CanTap(button)) driver.Tap(button);
    }
    // The loop also ends when its attempts run out, so the login is checked once more here.
    driver.Until(loggedIn, "the login", 0);
}

void EditPlayer(Driver& driver, PlayerEdit edit) {
    // Without a player there is no id to edit by, so the edit is left with the driver until the
    // login.
    if (!Player()) return driver.EditAtLogin(std::move(edit));
    driver.EditStoredPlayer(server::Player().id, edit);
    server::Api().update_resource();
    driver.Wait(0.2f);
}

void SetField(Driver& driver, std::string_view field, base::Json value) {
    const std::vector<std::string> steps = base::Split(field, '.');
    // A name without a dot is taken from the main record: "chapter" becomes /main/chapter, while
    // "user_chapter.distance" becomes /user_chapter/distance.
    const base::Json::json_pointer path((steps.size() == 1 ? "/main/" : "/") + base::Join(steps, "/"));
    // Captures copies, as the edit may run at a later login, when the arguments of SetField are
    // gone.
    const auto changed = [path, value](const backend::Player& player) {
        base::Json document = player.ToJson();
        // at() throws on a path that does not exist, where operator[] would add a new member.
        document.at(path) = value;
        return backend::Player::FromText(base::WriteJson(document));
    };
    changed({}); // A wrong name or type fails here rather than in the middle of a login.
    EditPlayer(driver, [changed](backend::Command& command) { command.player = changed(command.player); });
}

void Give(Driver& driver, int itemId, int amount) {
    EditPlayer(driver, [=](backend::Command& command) {
        // Spends no more than is owned: -50 with 30 owned takes 30.
        if (amount < 0) return command.Spend(itemId, std::min(-amount, command.Owned(itemId)));
        command.Grant({{itemId, amount}});
    });
}

void EnterHall(Driver& driver) {
    // Raises chapter 1 to 2 and leaves chapter 7 at 7. For a player already logged in, or a driver
    // without a server, nothing is edited.
    if (!Player() && driver.GetServer())
        driver.EditAtLogin(
            [](backend::Command& command) { command.player.main.chapter = std::max(2, command.player.main.chapter); });
    LogIn(driver);
    driver.UntilProcedure("ProcedureMainScene");
    driver.UntilForm("UITopBarForm");
    ClosePopups(driver);
}

void ClosePopups(Driver& driver) {
    using enum ui::EUIGroupName;
    // With 0.3 seconds a round this allows about 15 seconds of popups opening behind one another
    // before it gives up.
    constexpr int kRounds = 50;
    for (int round = 0; round < kRounds; ++round) {
        driver.Wait(0.3f);
        if (ui::UIExtension::NeedWaitFormCountByGroupName(PopUI) == 0) return;
        for (const ui::EUIGroupName group : {PopUI, Float, Guide})
            for (framework::UIForm* form : ui::UIExtension::GetAllUIFormsByGroupName(group))
                ui::UIExtension::CloseUIForm(dynamic_cast<ui::UIBaseForm*>(form->Logic()));
    }
    throw std::runtime_error("The popups keep coming");
}

void Open(Driver& driver, std::string_view formName) {
    // One name serves twice: as the enumerator to open and as the form to wait for, so both must
    // be spelled alike.
    const std::optional<ui::EUIFormId> id = base::ParseEnum<ui::EUIFormId>(formName);
    if (!id) throw std::runtime_error("There is no form " + std::string(formName));
    ui::UIExtension::OpenUI(*id);
    driver.UntilForm(formName, 5);
    driver.Wait(0.6f);
}

base::Json State(const Driver& driver) {
    base::Json forms = base::Json::array();
    for (const OpenForm& form : OpenForms())
        forms.push_back(form.name);
    // May be null, and `main` is then null too, so the state can be asked for before the login.
    const server::UserInfo* player = Player();
    return {{"procedure", CurrentProcedure()},
            {"forms", forms},
            {"main", player ? base::MaskSecrets(base::ToJson(player->main)) : base::Json()},
            {"items", Items(player)},
            {"run", RunState()},
            {"exceptions", driver.Exceptions()},
            {"missing_assets", engine::Assets::Missing()}};
}

} // namespace drive
