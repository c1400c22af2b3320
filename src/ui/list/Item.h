// A row of an ItemList. The list makes it, binds data to it, tells it whether it is the selected one, and parks it
// when there are fewer records; it lives as long as the list.
#pragma once

#include "engine/layout/Reflect.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace ui {

// What a list needs of a row whatever its data.
class ItemBase : public engine::Component {
public:
    // Shows the row as an empty slot.
    virtual void Reset(int currentIndex) = 0;
    virtual void Select(bool selected) = 0;
    // The button that selects the row, or null.
    virtual engine::Button* GetClickButton() = 0;

protected:
    // Translates the labels whose text is a localisation key.
    void OnStart() override;
};

template <class T>
class Item : public ItemBase {
public:
    virtual T GetData() const = 0;
    virtual void BindData(int currentIndex, T data) = 0;
};

} // namespace ui
