// Draws a node to a target that may be moving. Its owner keeps it for the flight: it ends when it is destroyed.
#pragma once

#include "base/Delegate.h"
#include "base/Ref.h"
#include "engine/tween/Tween.h"

namespace battle {

class IAnim {
public:
    virtual ~IAnim() = default;
    virtual void SetOnComplete(base::Action<> callback) = 0;
    virtual void Play() = 0;
};

class MagnetAnim : public base::Object, public IAnim {
public:
    static std::unique_ptr<MagnetAnim> Create(engine::Node* transform, engine::Node* target, float speed);
    ~MagnetAnim() override;

    void SetOnComplete(base::Action<> callback) override { onComplete = std::move(callback); }
    void Play() override;

private:
    static constexpr int updateInterval = 200; // Milliseconds between two aims.

    float FlightTime() const;
    void Aim();
    void CancelTimer();

    base::Ref<engine::Node> transform;
    base::Ref<engine::Node> target;
    float speed = 1;
    engine::Tween moveTween;
    int timerId = -1;
    base::Action<> onComplete;
};

} // namespace battle
