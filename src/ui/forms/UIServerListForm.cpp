/*
 * Shows the server list in groups and stores the server that is confirmed. ShowList picks the
 * group of the current server, ShowGroup fills the second list with that group's rows, and
 * selecting a row sets SelectServer. Only Btn_EnsureEvent writes the choice, to local data and to
 * GameConfig; ShowChoice reads it back from local data for the label and the greyed button.
 */
#include "ui/forms/UIServerListForm.h"

#include "shell/constants/BusinessConstants.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/registry/GameConfig.h"
#include "shell/store/LocalDataSaveUtil.h"
#include "startup/runtime/Logger.h"
#include "ui/Controls.h"

namespace ui {
namespace {

using shell::BusinessConstants::Common::LocalDataKey_currentServerData;
using startup::Logger;

// "12服" reads "server 12".
std::string InEnglish(std::string name) {
    constexpr std::string_view kMark = "服";
    // For "12服" the walk back from the mark stops at 0; the mark goes and "server " is put in at
    // 0. Erasing behind the digits leaves their offset valid. A mark with no digit before it stays
    // as it is.
    for (std::size_t at = name.find(kMark); at != std::string::npos; at = name.find(kMark, at + 1)) {
        std::size_t digits = at;
        // The cast matters: std::isdigit is undefined for most negative values, which bytes of
        // non-ASCII characters can have as char.
        while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1])))
            --digits;
        if (digits < at) name.erase(at, kMark.size()).insert(digits, "server ");
    }
    return name;
}

std::optional<server::Servers> StoredChoice() {
    return shell::LocalDataSaveUtil::TryGetAppData<server::Servers>(LocalDataKey_currentServerData);
}

} // namespace

void UIServerListForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    OnRefresh();
}

void UIServerListForm::OnRefresh() {
    if (const auto list = shell::CustomGameEntry::GameConfig()->AllServerListData) ShowList(list);
    ShowChoice();
}

void UIServerListForm::ShowList(std::shared_ptr<server::ServerListData> list) {
    // An empty list is logged and refused, and a list taken earlier stays.
    if (!list || list->servers.empty()) return Logger::Error("ServerListData is illegal");
    // Stored before CurrentPosition is called below, which searches it.
    _serverListData = std::move(list);
    std::vector<server::Servers> firstOfEachGroup;
    // 23 servers give positions 0, 10 and 20, so three groups, the last with three servers.
    for (std::size_t position = 0; position < _serverListData->servers.size(); position += kGroupSize)
        firstOfEachGroup.push_back(_serverListData->servers[position]);
    m_ItemList_ServerIRankList->Show(firstOfEachGroup, {this, &UIServerListForm::ShowGroup},
                                     static_cast<int>(CurrentPosition() / kGroupSize));
}

// The server that the player is on, or the first when it is not on the list.
std::size_t UIServerListForm::CurrentPosition() const {
    const int area = shell::CustomGameEntry::GameConfig()->currentServerNum();
    const auto found = std::ranges::find(_serverListData->servers, area, &server::Servers::area);
    return found == _serverListData->servers.end() ? 0 : found - _serverListData->servers.begin();
}

void UIServerListForm::ShowGroup(int group) {
    // If the current server is at position 13, group 1 starts at 10 and selects row 3; every other
    // group selects row 0. The group must come from ShowList, as subspan needs first to be within
    // the list.
    const std::size_t first = group * kGroupSize, current = CurrentPosition();
    const auto rest = std::span(_serverListData->servers).subspan(first);
    const auto select = [this](int row) {
        SelectServer = m_ItemList_Server->GetData(row)->GetData<server::Servers>();
        ShowChoice();
    };
    const int selected = current >= first && current < first + kGroupSize ? static_cast<int>(current - first) : 0;
    m_ItemList_Server->Show(rest.first(std::min<std::size_t>(rest.size(), kGroupSize)), {this, select}, selected);
}

void UIServerListForm::ShowChoice() {
    const auto chosen = StoredChoice();
    m_TxtM_Chosen->SetText(chosen ? "Next login: " + InEnglish(chosen->name) : "");
    // Choosing the server that is already chosen would change nothing.
    const bool chosenAgain = chosen && SelectServer && SelectServer->area == chosen->area;
    if (auto* face = m_Btn_Ensure->GetComponent<engine::Image>()) face->grey = chosenAgain;
}

void UIServerListForm::Btn_EnsureEvent() {
    if (!SelectServer) return;
    shell::LocalDataSaveUtil::SetAppData(LocalDataKey_currentServerData, *SelectServer);
    const auto stored = StoredChoice();
    Logger::Error(stored ? base::Format("服务器设置成功: {0}", stored->area) : "服务器未设置成功");
    shell::CustomGameEntry::GameConfig()->SetCurrentServerNum(SelectServer->area);
    // Reads the store, so it has to follow SetAppData.
    ShowChoice();
}

void UIServerListForm::Btn_CloseEvent() {
    Close();
}

void ServerItem::ShowUI() {
    // Any other status leaves the sprite as it is.
    switch (_data.status) {
    case 1: _serStatusImage->sprite = _statusRed; break;
    case 0: _serStatusImage->sprite = _statusGreen; break;
    case -1: _serStatusImage->sprite = _statusGray; break;
    }
    SetText(_serName, InEnglish(_data.name));
    SetText(_serNumber, _data.area);
}

void ServerRankItem::ShowByData() {
    // Index 2 reads "21-30", even if that group holds fewer than ten.
    const int before = _currentIndex * UIServerListForm::kGroupSize;
    _serverRank->SetText(fmt::format("{}-{}", before + 1, before + UIServerListForm::kGroupSize));
}

void ServerRankItem::Select(bool selected) {
    CommonItem::Select(selected);
    _rankImage->sprite = selected ? _selected : _unSelected;
}

} // namespace ui
