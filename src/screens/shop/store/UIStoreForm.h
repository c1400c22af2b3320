// The store: one long list of chapter bundles, chests, market goods and diamonds. Its user data may be the
// ui::EStoreSkipType of the section to start at. Every purchase rebuilds the list where it stands.
#pragma once

#include "ui/form/UIFixBaseForm.h"
#include "ui/params/EStoreSkipType.h"

namespace config {
struct LottoConfig;
struct MarketConfig;
struct StoreConfig;
} // namespace config

namespace screens {

enum class EStoreItemDataType { Title, Chapter, Market, Recharge, Lotto };

// In all four records, Index counts from 1.
struct MarketConfigWrap {
    int Index = 0;
    std::vector<const config::MarketConfig*> MarketConfigs;
};
struct RechargeConfigWrap {
    int Index = 0;
    std::vector<const config::StoreConfig*> StoreConfigs;
};
struct LottoConfigWrap {
    int Index = 0;
    const config::LottoConfig* LottoConfig = nullptr;
};

// One row of the list. A title holds its text, the bundles nothing, and the others their wrap.
struct StoreItemData {
    EStoreItemDataType DataType{};
    base::Any Data;
    int Index = 0;

    template <class T>
    T GetData() const {
        return Data.As<T>();
    }
};

class UIStoreForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIStoreForm, ui::UIFixBaseForm);

public:
    using EStoreSkipType = ui::EStoreSkipType;

    VORLEK_CONTROLS(m_Trans_starBg, m_Rect_Content, m_CListS_store);

protected:
    void OnOpen(const base::Any& userData) override;
    void OnRefocus(const base::Any& userData) override;
    void OnRegisterEvent() override;

private:
    void ShowView(const base::Any& userData);
    void ShowStoreChunk();
    void OnRefreshStoreUI();
    void GetAllData();
    void Append(EStoreItemDataType type, base::Any data = {});
    template <class Wrap, class Row>
    void AppendInThrees(EStoreItemDataType type, const std::vector<const Row*>& rows);
    // The section begins with the next row appended.
    void SetScrollIndexDic(EStoreSkipType section);
    engine::Node* OnGetItem(int index);

    EStoreSkipType _skipType{};
    std::map<EStoreSkipType, int> _scrollToIndex;
    std::vector<StoreItemData> _dataList;
};

} // namespace screens
