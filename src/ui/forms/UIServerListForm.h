// The choice of game server: groups of ten on the left, the chosen group's servers on the right. It opens on the server
// that the player is on. A choice is stored at once and counts from the next login.
#pragma once

#include "engine/render/Sprite.h"
#include "server/records/LoginRecords.h"
#include "ui/form/UIFixBaseForm.h"
#include "ui/list/CommonItem.h"

namespace ui {

class UIServerListForm : public UIFixBaseForm {
    VORLEK_COMPONENT(UIServerListForm, UIFixBaseForm);

public:
    static constexpr int kGroupSize = 10;

    VORLEK_CONTROLS(m_Btn_Close, m_ItemList_ServerIRankList, m_ItemList_Server, m_Btn_Ensure, m_TxtM_Chosen);
    VORLEK_CLICKS(Btn_CloseEvent, Btn_EnsureEvent);

    // The row last selected.
    std::optional<server::Servers> SelectServer;

    void OnRefresh();
    void ShowList(std::shared_ptr<server::ServerListData> list);

protected:
    void OnOpen(const base::Any& userData) override;

private:
    std::size_t CurrentPosition() const;
    void ShowGroup(int group);
    void ShowChoice();

    std::shared_ptr<server::ServerListData> _serverListData;
};

class ServerItem : public DataItem<server::Servers> {
    VORLEK_COMPONENT(ServerItem, CommonItem);

public:
    VORLEK_CONTROLS((engine::Image, _serStatusImage), (engine::Label, _serNumber), (engine::Label, _serName));
    engine::SpritePtr _statusRed, _statusGray, _statusGreen;
    VORLEK_PROPERTIES(_statusRed, _statusGray, _statusGreen);

    void ShowByData() override { ShowUI(); }
    void ShowUI();
};

// Its value is the group's first server.
class ServerRankItem : public DataItem<server::Servers> {
    VORLEK_COMPONENT(ServerRankItem, CommonItem);

public:
    VORLEK_CONTROLS((engine::Label, _serverRank), (engine::Image, _rankImage));
    engine::SpritePtr _unSelected, _selected;
    VORLEK_PROPERTIES(_unSelected, _selected);

    void ShowByData() override;
    void Select(bool selected) override;
};

} // namespace ui
