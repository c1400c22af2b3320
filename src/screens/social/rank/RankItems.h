// The two ways in which a board shows an entry: as a figure on the podium, and as a row of the list.
#pragma once

#include "screens/social/rank/UserRankItemData.h"
#include "ui/list/CommonItem.h"

namespace ui {
class UICharacterComp;
}

namespace screens {

// A podium place has one of these for each board, so each counts the likes given to one entry.
class TopThreeItem : public engine::Component {
    VORLEK_COMPONENT(TopThreeItem, engine::Component);

public:
    VORLEK_CONTROLS((engine::Image, _rankIconFirst), (engine::Image, _rankIconSecond), (engine::Image, _rankIconThird),
                    (ui::UICharacterComp, _uiCharacterComp), (engine::Image, _weaponQualityIcon),
                    (engine::Image, _likeIcon), (engine::Node, _redDotGo), (ui::UIButtonSuper, _likeBtn),
                    (engine::Label, _playerName), (engine::Label, _chapterName), (engine::Label, _likeCount));
    VORLEK_CLICKS(Pick, Like);
    float _secondOffsetY = 10;
    float _thirdOffsetY = 5;
    VORLEK_PROPERTIES(_secondOffsetY, _thirdOffsetY);

    base::Action<UserRankItemDataPtr> SelectAction;

    void Init(UserRankItemDataPtr data, int rank);
    void BindSelectAction(base::Action<UserRankItemDataPtr> action) { SelectAction = std::move(action); }
    ERankType GetRankType() const { return _data ? _data->RankType : ERankType::Chapter; }

private:
    void ShowByData(int rank);
    void SetRankIcon(int rank);
    void SetTextPos(int rank);
    void CheckWorship();
    void SetInfo();
    void SetPlayerIcon();

    UserRankItemDataPtr _data;
    bool _isFirst = true;
    int _maxWorShipTimes = 0;
    // Given since the board was fetched.
    int m_likesGiven = 0;
};

class UserRankItem : public ui::DataItem<UserRankItemDataPtr> {
    VORLEK_COMPONENT(UserRankItem, ui::CommonItem);

public:
    VORLEK_CONTROLS((engine::Label, _rankIndex), (engine::Image, _userIcon), (engine::Image, _weaponIconbg),
                    (engine::Image, _userIconbg), (engine::Label, _userName), (engine::Label, _chapterName),
                    (engine::Node, _selfBg), (engine::Node, _unInRankText), (engine::Node, _rankGo),
                    (engine::Image, _weaponQualityIcon), (engine::Image, _weaponIcon));

    void ShowByData() override;

private:
    void SetIcon();
};

} // namespace screens
