// Damage numbers and other short texts over the track. It lives for the whole process, reached by
// CustomGameEntry::Get, and keeps its labels for reuse. Texts stand still while the game is paused.
#pragma once

#include "base/OrderedMap.h"
#include "base/Random.h"
#include "battle/rules/text/TextStyle.h"
#include "framework/FrameworkComponent.h"

#include <string>

namespace engine {
class Camera;
class Label;
} // namespace engine

namespace battle {

enum class AsyncOperationStatus { None, Done };

class FloatTextManager2 : public framework::FrameworkComponent {
public:
    // Screen texts are projected through it.
    base::Ref<engine::Camera> Camera;

    // The first text does this by itself, with the main camera.
    AsyncOperationStatus Initialize(engine::Camera* camera = nullptr);
    AsyncOperationStatus InitializeAsync(engine::Camera* camera = nullptr) { return Initialize(camera); }

    // `position` is in the world, or from `follow` if there is one.
    void CreatFloatTextInWorld(const TextStyle& style, std::string text, base::Vec3 position,
                               engine::Node* follow = nullptr);
    void CreatFloatTextInUI(const TextStyle& style, std::string text, base::Vec3 position,
                            engine::Node* follow = nullptr);
    void CreatFloatText(const TextStyle& style, std::string text, base::Vec3 position, engine::Node* follow,
                        bool isWorldText);

    // A label that stays until what it follows is gone or inactive.
    void CreateExternalTextInWorld(std::string text, float fontSize, base::Vec3 position,
                                   engine::Node* follow = nullptr);
    void CreateExternalTextInUI(std::string text, float fontSize, base::Vec3 position, engine::Node* follow = nullptr);
    void CreateInternalText(std::string text, float fontSize, base::Vec3 position, engine::Node* follow,
                            bool isWorldText);

    void ReleaseAllTextInstance();
    // Labels made so far, under "UIText" and "WorldText".
    base::OrderedMap<std::string, int> GetInstanceCount() const;

protected:
    void Update() override;

private:
    struct Pool {
        engine::Node* root = nullptr;
        std::vector<engine::Label*> idle;
        int instances = 0;
    };
    struct Text {
        engine::Label* label = nullptr;
        bool isWorldText = false;
        base::Vec3 position;
        base::Ref<engine::Node> follow;
        bool followed = false;
        std::optional<TextStyle> style; // none for a label that stays
        float startTime = 0;
        base::Vec3 velocity;
        base::Vec3 movement;
        float fadeProgress = 0;
        float sizeProgress = 0;
    };

    Text Take(std::string text, base::Vec3 position, engine::Node* follow, bool isWorldText);
    void Start(Text text);
    static void Animate(Text& text, float age);
    // False once the text is over.
    bool Step(Text& text);
    void Return(const Text& text);

    Pool m_UITextPool;
    Pool m_WorldTextPool;
    std::vector<Text> m_texts;
    base::Random m_random;
    AsyncOperationStatus m_Initialize_Status = AsyncOperationStatus::None;
};

} // namespace battle
