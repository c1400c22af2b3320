// Damage numbers and other short texts over the track. It lives for the whole process, reached by
// CustomGameEntry::Get, and keeps its labels for reuse. Texts stand still while the game is paused.
#pragma once

#include "base/OrderedMap.h"
#include "base/Random.h"
#include "battle/rules/text/TextStyle.h"
#include "engine/scene/Affine.h"
#include "framework/FrameworkComponent.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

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
        // Where the root was at the last step: a label is placed anew, though its point stays, once the root moves.
        struct Place {
            engine::Affine toWorld;
            float z = 0;
            base::Vec2 size, pivot;
        };
        std::optional<Place> seen;
        bool moved = true;
    };
    // A crowd keeps hundreds of these alive, each stepped every frame: what a step reads comes first, and the style
    // is shared rather than copied.
    struct Text {
        const TextStyle* style = nullptr; // none for a label that stays
        engine::Node* node = nullptr;     // the label's
        engine::Label* label = nullptr;
        float startTime = 0;
        float fadeProgress = 0;
        float sizeProgress = 0;
        base::Vec3 position;
        base::Vec3 velocity;
        base::Vec3 movement;
        base::Vec3 placedAt; // the point last given to the node
        bool placed = false;
        bool isWorldText = false;
        bool followed = false;
        base::Ref<engine::Node> follow;
    };

    Text Take(std::string text, base::Vec3 position, engine::Node* follow, bool isWorldText);
    void Start(Text text);
    static void Animate(Text& text, float age);
    // False once the text is over.
    bool Step(Text& text);
    void Return(const Text& text);
    // The same style each time for equal ones; the game has a handful.
    const TextStyle* Keep(const TextStyle& style);
    static void Look(Pool& pool);

    Pool m_UITextPool;
    Pool m_WorldTextPool;
    std::vector<Text> m_texts;
    std::vector<std::unique_ptr<const TextStyle>> m_styles;
    base::Random m_random;
    AsyncOperationStatus m_Initialize_Status = AsyncOperationStatus::None;
};

} // namespace battle
