// The touch area of the battle screen. It only notes where the finger went down and where it is now; the hero's
// movement reads that through the slide manager.
#pragma once

#include "battle/rules/flow/SlideMoveManager.h"
#include "engine/input/PointerEvent.h"

namespace battle {

class UISlideMove : public engine::Component,
                    public IPlayerSlideMove,
                    public engine::IPointerDownHandler,
                    public engine::IDragHandler,
                    public engine::IPointerUpHandler {
public:
    bool IsSliding() const override { return m_isSliding; }
    float StartX() const override { return m_startX; }
    float CurrentX() const override { return m_currentX; }
    void EndSlide() { m_isSliding = false; }

    void OnPointerDown(const engine::PointerEvent& event) override {
        m_isSliding = true;
        m_startX = m_currentX = event.position.x;
    }
    void OnDrag(const engine::PointerEvent& event) override { m_currentX = event.position.x; }
    void OnPointerUp(const engine::PointerEvent&) override { EndSlide(); }

protected:
    void OnDisable() override { EndSlide(); }

private:
    bool m_isSliding = false;
    float m_startX = 0;
    float m_currentX = 0;
};

} // namespace battle
