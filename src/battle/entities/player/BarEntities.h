// Health bars. Each rides on its character and is hidden with it. A template has the back of the bar as its first
// child and the filling as its second.
#pragma once

#include "battle/entities/base/CharacterEntityLogicBase.h"
#include "engine/tween/Tween.h"

namespace engine {
class Label;
class SpriteRenderer;
} // namespace engine

namespace battle {

class BarEntityData : public CustomEntityDataBase {
public:
    static std::shared_ptr<BarEntityData> Create(std::string assetName);

    EntityRef<CharacterEntityLogicBase> CharacterEntity; // Not set for the hero's bar.
    std::shared_ptr<CharacterEntityDataBase> CharacterData;
};

class ShaderBarEntityLogicBase : public CustomEntityLogicBase {
public:
    // Whose health it shows; null if nobody's.
    CharacterEntityDataBase* Character() const { return m_barData ? m_barData->CharacterData.get() : nullptr; }

protected:
    void OnInit(const base::Any& userData) override;
    void OnShow(const base::Any& userData) override;
    void OnHide(bool isShutdown, const base::Any& userData) override;
    virtual void OnHpChange(int current, int last);

    std::shared_ptr<BarEntityData> m_barData;

private:
    void UpdateMaterialProperty();

    base::Ref<engine::SpriteRenderer> _barSpriteRenderer;
};

// Also shows the number, which blushes when it falls.
class PlayerBarEntityLogic : public ShaderBarEntityLogicBase {
protected:
    void OnInit(const base::Any& userData) override;
    void OnShow(const base::Any& userData) override;
    void OnHpChange(int current, int last) override;

private:
    void TextFade();

    base::Ref<engine::Label> _hpText;
    engine::Tween m_fade;
};

// Asks to be hidden when its enemy dies.
class EnemyBarEntityLogic : public ShaderBarEntityLogicBase {
protected:
    void OnShow(const base::Any& userData) override;
    void OnHpChange(int current, int last) override;
};

} // namespace battle
