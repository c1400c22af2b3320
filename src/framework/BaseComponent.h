// The game's speed and the end of its life. It lives as long as the client, which also makes it the owner of choice
// for tasks that belong to nobody in particular.
#pragma once

#include "framework/FrameworkComponent.h"

namespace framework {

class BaseComponent : public FrameworkComponent {
public:
    explicit BaseComponent(bool editorResourceMode = false) : m_editorResourceMode(editorResourceMode) {}

    bool EditorResourceMode() const { return m_editorResourceMode; }

    float GameSpeed() const;
    void SetGameSpeed(float speed);
    bool IsGamePaused() const { return GameSpeed() <= 0; }
    // Pauses do not nest: one resume brings back the speed from before the first.
    void PauseGame();
    void ResumeGame();
    void ResetNormalGameSpeed();

protected:
    void OnCreate() override;

private:
    bool m_editorResourceMode;
    float m_speedBeforePause = 1;
};

} // namespace framework
