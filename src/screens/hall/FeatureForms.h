// How the hall tells of its features: the list of those to come, each with a reward for reaching it, and the banner
// that announces one as it opens.
#pragma once

#include "ui/form/UIFixBaseForm.h"
#include "ui/item/ItemMonoData.h"
#include "ui/list/CommonItem.h"

namespace engine {
class Graphic;
}

namespace config {
struct FunctionShowConfig;
struct TaskConfig;
} // namespace config

namespace screens {

struct UIFunctionPreviewItemData {
    enum class FunctionPreviewStatus { Locked, Unlocked, AwardDone };

    const config::FunctionShowConfig* FunctionShowConfig = nullptr;
    std::string Title, Desc;
    // Its first item is the reward.
    const config::TaskConfig* TaskConfig = nullptr;
    FunctionPreviewStatus status = FunctionPreviewStatus::Locked;
    // The reward's icon, marked for that status.
    ui::ItemMonoData::Parameter ItemMonoData;
    // For a tap on the reward while it can be claimed. Set it before SetData.
    ui::SelectedAction _getAwardAction;

    void SetData(const config::FunctionShowConfig& feature);
};

class UIFunctionPreviewItem : public ui::DataItem<UIFunctionPreviewItemData> {
    VORLEK_COMPONENT(UIFunctionPreviewItem, ui::CommonItem);

public:
    VORLEK_CONTROLS((engine::Label, m_Title), (engine::Label, m_Desc), m_ItemMono, (engine::Image, Icon));

    void ShowByData() override;
};

class UIFunctionPreviewForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIFunctionPreviewForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_Close, m_ItemList);
    VORLEK_CLICKS(Btn_CloseEvent);

    void Refresh();

protected:
    void OnOpen(const base::Any& userData) override;

private:
    void GenerateFunctionShowConfigs();
    void ApplyItemList();
    void OnGetAward(int index);
    void OnGetAwardByAwardIcon(int index, bool selected);
    void HandleWithPreiviewItemData(const UIFunctionPreviewItemData& data);

    std::vector<const config::FunctionShowConfig*> _functionShowConfigs;
};

// Its user data is the feature's key. The icon flies to the feature's button, which opens as it lands, and then the
// form closes by itself.
class UIFunctionUnlockForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIFunctionUnlockForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Img_Title, m_Img_Icon, m_TxtM_Desc, (engine::Node, ImgIcon), (engine::Node, m_DescTransform));

protected:
    void OnInit(const base::Any& userData) override;
    void OnOpen(const base::Any& userData) override;
    void OnClose(bool isShutdown, const base::Any& userData) override;

private:
    base::Task<> Fly(base::Owner showing, std::string targetFeature);
    static void OpenButtons(const std::string& feature);

    std::string _func;
    base::Vec3 m_iconHome;
    // The shade and the rays, with the alpha that each has as the banner opens.
    std::vector<std::pair<base::Ref<engine::Graphic>, float>> m_backdrop;
};

} // namespace screens
