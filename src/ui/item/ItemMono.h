// The item slot of the whole game: an icon on its quality's tile, a count and small badges. A tap opens the item's
// detail popup unless the options bring an action of their own. Layouts place one with <ItemSlot>.
#pragma once

#include "ui/item/ItemMonoData.h"

namespace ui {

class ItemMono : public CommonItem {
    VORLEK_COMPONENT(ItemMono, CommonItem);

public:
    // A layout may leave out any of them.
    base::Ref<engine::Image> m_ItemIconImg, m_ItemIconBgImg, m_EquTypeImg, m_Selected, ImgPhase, m_RedDotImg;
    base::Ref<engine::Label> m_TextCount, m_TextPhase;
    base::Ref<engine::Node> m_AwardDoneCover, m_LockGo, m_NewTagGo;
    // The thing's name, for a slot that says what it is as well as showing it.
    base::Ref<engine::Label> m_TextName;
    VORLEK_PROPERTIES(m_ItemIconImg, m_ItemIconBgImg, m_TextCount, m_AwardDoneCover, m_EquTypeImg, m_Selected, ImgPhase,
                      m_TextPhase, m_RedDotImg, m_LockGo, m_NewTagGo, m_TextName);

    // An id without a table row leaves the slot looking as it did.
    void Init(ItemMonoDataPtr data);
    void Show(int id, int amount, ItemOptions options = {});
    void InitWithEquipmentId(int equipmentId);
    void InitWithEquimpent(const std::shared_ptr<server::Equipment>& equipment);
    void InitWithEquimentConfig(const config::EquipmentConfig* row);

    // Null until the slot has shown something.
    const ItemMonoDataPtr& MonoData() const { return _itemMonoData; }

    void ShowLock(bool show);
    void ClearNew();
    // Gives the data back to the pool.
    void Clear();
    void ShowItemDetail();
    void CustomActionWithoutItemList();

    void BindData(int currentIndex, CommonItemDataPtr data) override;
    void Select(bool selected) override;

protected:
    // These draw the slot; a subclass adds its own marks after calling them.
    virtual void OnSomeFuncShow(const config::ItemConfig& row);
    virtual void OnSomeFuncShow(const config::EquipmentConfig& row);

    void OnCreate() override;
    void OnDestroy() override;

    ItemMonoDataPtr _itemMonoData;

private:
    void ShowCommonParts(const std::string& icon, int quality);
    void WireButton();
};

} // namespace ui
