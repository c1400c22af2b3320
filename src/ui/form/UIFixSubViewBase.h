// Bases for the parts of a form that have a small life cycle of their own. The form that holds one drives it.
#pragma once

#include "base/Any.h"
#include "engine/scene/Component.h"

namespace ui {

class UIFixSubViewBase : public engine::Component {
public:
    virtual const std::string& Name() const { return GetNode()->Name(); }
    virtual void SetName(std::string name) { GetNode()->SetName(std::move(name)); }

    // Between OnOpen and OnClose.
    bool Available() const { return m_Available; }
    bool Visible() const { return m_Available && m_Visible; }
    // Refused, with a warning, while the view is not available.
    void SetVisible(bool visible);

    virtual void OnInit(const base::Any& userData) {}
    virtual void OnOpen(const base::Any& userData);
    virtual void OnClose(bool isShutdown, const base::Any& userData);
    virtual void Close() { OnClose(false, {}); }

protected:
    virtual void InternalSetVisible(bool visible) { GetNode()->SetActive(visible); }

private:
    bool m_Available = false;
    bool m_Visible = false;
};

class UIScrollViewItemBase : public engine::Component {
public:
    virtual void OnInit(const base::Any& userData) {}
    virtual void SetItemData(int itemIndex, const base::Any& itemData) { m_ItemIndex = itemIndex; }

protected:
    int m_ItemIndex = 0;
};

} // namespace ui
