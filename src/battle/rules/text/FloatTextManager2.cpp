/*
 * Shows short texts on labels borrowed from two pools, one for the screen and one for the world.
 * Take lends a label, Start steps the new text once and stores it, and Update steps each stored
 * text until Step reports its end and Return gives the label back. A text with a style moves,
 * fades and ends by age; one without a style ends with the node it follows. Both kinds share the
 * same list, pools and placing code.
 */
#include "battle/rules/text/FloatTextManager2.h"

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/time/Time.h"
#include "engine/widgets/Label.h"
#include "shell/constants/BattleConstants.h"
#include "shell/util/SceneUtil.h"

#include <cstring>

namespace battle {
namespace {

using engine::Node;
using engine::Time;

constexpr int kScreenOrder = 23000;
constexpr float kWorldScale = 0.1f;
// Bounds the idle labels of each pool, not the texts on show.
constexpr std::size_t kMaxIdle = 10000;
// Every text is set at this size and scaled from there, so that growing does not set it anew each frame.
constexpr float kSetSize = 40;
// The game's heavy digits fill far more of their size than the styles reckon with.
constexpr float kFontScale = 0.62f;

Node* CreateRoot(const char* name, Node* parent, engine::RenderMode mode, int order) {
    Node* root = Node::Create(name, parent);
    root->AddComponent<engine::Canvas>(mode)->sortingOrder = order;
    return root;
}

engine::Label* CreateLabel(Node* root) {
    auto* label = Node::Create("Text", root)->AddComponent<engine::Label>();
    label->style = {.size = kSetSize, .richText = false, .outline = 4};
    return label;
}

// Scales the node and leaves the label's own size alone: size 20 gives 20 * 0.62 / 40 = 0.31.
void SetFontSize(Node& node, float size) {
    node.SetLocalScale(size * kFontScale / kSetSize);
}

// Bit for bit, so that a point that only changes the sign of a zero is placed anew all the same.
template <class T>
bool Same(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

} // namespace

// Take calls this without a camera, and once it is done further calls change nothing. A caller
// with a camera of its own must therefore pass it before the first text, or set the Camera field
// afterwards.
AsyncOperationStatus FloatTextManager2::Initialize(engine::Camera* camera) {
    if (m_Initialize_Status == AsyncOperationStatus::Done) return m_Initialize_Status;
    Camera = camera ? camera : engine::Camera::Main();
    m_UITextPool.root = CreateRoot("UITextRoot", GetNode(), engine::RenderMode::Screen, kScreenOrder);
    m_WorldTextPool.root = CreateRoot("WorldTextRoot", GetNode(), engine::RenderMode::World,
                                      shell::BusinessConstants::RenderOrder::HurtText);
    m_WorldTextPool.root->SetLocalScale(kWorldScale);
    return m_Initialize_Status = AsyncOperationStatus::Done;
}

void FloatTextManager2::CreatFloatTextInWorld(const TextStyle& style, std::string text, base::Vec3 position,
                                              Node* follow) {
    CreatFloatText(style, std::move(text), position, follow, true);
}

void FloatTextManager2::CreatFloatTextInUI(const TextStyle& style, std::string text, base::Vec3 position,
                                           Node* follow) {
    CreatFloatText(style, std::move(text), position, follow, false);
}

void FloatTextManager2::CreatFloatText(const TextStyle& style, std::string text, base::Vec3 position, Node* follow,
                                       bool isWorldText) {
    Text floating = Take(std::move(text), position, follow, isWorldText);
    floating.style = Keep(style);
    floating.label->color = style.fontColor;
    SetFontSize(*floating.node, style.fontStartSize);
    floating.startTime = Time::Now();
    // Each axis is drawn on its own; equal bounds fix the speed on that axis.
    for (int axis = 0; axis < 3; ++axis)
        floating.velocity[axis] = m_random.Range(style.minVelocity[axis], style.maxVelocity[axis]);
    Start(std::move(floating));
}

void FloatTextManager2::CreateExternalTextInWorld(std::string text, float fontSize, base::Vec3 position, Node* follow) {
    CreateInternalText(std::move(text), fontSize, position, follow, true);
}

void FloatTextManager2::CreateExternalTextInUI(std::string text, float fontSize, base::Vec3 position, Node* follow) {
    CreateInternalText(std::move(text), fontSize, position, follow, false);
}

// The style stays null, which is how Step tells a lasting label from a floating one. Without a
// node to follow, the label stays until ReleaseAllTextInstance.
void FloatTextManager2::CreateInternalText(std::string text, float fontSize, base::Vec3 position, Node* follow,
                                           bool isWorldText) {
    Text lasting = Take(std::move(text), position, follow, isWorldText);
    SetFontSize(*lasting.node, fontSize);
    Start(std::move(lasting));
}

FloatTextManager2::Text FloatTextManager2::Take(std::string text, base::Vec3 position, Node* follow, bool isWorldText) {
    Initialize();
    Pool& pool = isWorldText ? m_WorldTextPool : m_UITextPool;
    // The pool grows by one label when none is idle, so the back() below always has an element.
    if (pool.idle.empty()) {
        pool.idle.push_back(CreateLabel(pool.root));
        ++pool.instances;
    }
    engine::Label* label = pool.idle.back();
    pool.idle.pop_back();
    label->SetText(std::move(text));
    shell::UtilsExtension::SetTMPActiveByAlpha(label, true);
    return {.node = label->GetNode(),
            .label = label,
            .position = position,
            .isWorldText = isWorldText,
            .followed = !!follow,
            .follow = follow};
}

// Texts hold the returned pointer for their whole life. It stays valid when m_styles grows,
// because each style has its own allocation and none is ever removed.
const TextStyle* FloatTextManager2::Keep(const TextStyle& style) {
    for (const auto& kept : m_styles)
        if (*kept == style) return kept.get();
    return m_styles.emplace_back(std::make_unique<const TextStyle>(style)).get();
}

// Gives back the label but leaves m_texts alone; the caller must drop the text, or a label would
// be in use and idle at once.
void FloatTextManager2::Return(const Text& text) {
    Pool& pool = text.isWorldText ? m_WorldTextPool : m_UITextPool;
    if (pool.idle.size() >= kMaxIdle) {
        engine::Destroy(text.label->GetNode());
        --pool.instances;
        return;
    }
    shell::UtilsExtension::SetTMPActiveByAlpha(text.label, false);
    pool.idle.push_back(text.label);
}

// Stepping before storing puts the label in its place right away instead of at the next Update. A
// text that is already over has been returned by Step and must not be stored.
void FloatTextManager2::Start(Text text) {
    if (Step(text)) m_texts.push_back(std::move(text));
}

// The first look at a root counts as a move, since there is nothing to compare with.
void FloatTextManager2::Look(Pool& pool) {
    if (!pool.root) return;
    const Pool::Place place{pool.root->LocalToWorld(), pool.root->Position().z, pool.root->Size(), pool.root->Pivot()};
    pool.moved = !pool.seen || !Same(place.toWorld, pool.seen->toWorld) || !Same(place.z, pool.seen->z) ||
                 !Same(place.size, pool.seen->size) || !Same(place.pivot, pool.seen->pivot);
    pool.seen = place;
}

void FloatTextManager2::Update() {
    // Both roots are looked at before any text is stepped, because Step relies on the pool's moved
    // flag.
    Look(m_UITextPool);
    Look(m_WorldTextPool);
    std::erase_if(m_texts, [this](Text& text) { return !Step(text); });
}

// Expects an age below lifeTime, which Step has checked. The fade divisor is then positive
// wherever it is used, and a fontSizeScaleTime of 0 skips its block before it could divide. With a
// fade from 0.2 to a lifeTime of 0.5, a frame of 0.03 seconds adds 0.1 to the progress.
void FloatTextManager2::Animate(Text& text, float age) {
    const TextStyle& style = *text.style;
    const float seconds = Time::Delta();
    if (age < style.animateTime) {
        text.velocity += style.gravity * seconds;
        text.movement += text.velocity * seconds;
    }
    if (age > style.startFadeTime) {
        text.fadeProgress += seconds / (style.lifeTime - style.startFadeTime);
        text.label->SetAlpha(1 - base::Clamp01(text.fadeProgress));
    }
    if (age < style.fontSizeScaleTime) {
        text.sizeProgress += seconds / style.fontSizeScaleTime;
        SetFontSize(*text.node, base::Lerp(style.fontStartSize, style.fontFinalSize, text.sizeProgress));
    }
}

bool FloatTextManager2::Step(Text& text) {
    const float age = Time::Now() - text.startTime;
    // The follow reference tests false both for a text that never had a node and for one whose
    // node is gone; the followed flag tells them apart.
    const bool orphaned = text.followed && !(text.follow && text.follow->ActiveInHierarchy());
    if (text.style ? age >= text.style->lifeTime : orphaned) {
        Return(text);
        return false;
    }
    if (text.style) Animate(text, age);

    base::Vec3 point = text.position + text.movement;
    if (text.follow) point += text.follow->Position();
    // The point is worked out in the world, movement included, and then projected, so a screen
    // text keeps to its spot as the camera moves. Without a camera the point is used as it is.
    if (!text.isWorldText && Camera) point = engine::Screen::ToUiWorld(Camera->WorldToScreenPoint(point));
    // A text that has stopped rising stays where it is, and most of a crowd's do; only its label places it.
    const Pool& pool = text.isWorldText ? m_WorldTextPool : m_UITextPool;
    if (!text.placed || pool.moved || !Same(point, text.placedAt)) {
        text.node->SetPosition(point);
        text.placedAt = point;
        text.placed = true;
    }
    return true;
}

void FloatTextManager2::ReleaseAllTextInstance() {
    // The list is emptied first and the old one walked, lasting labels included.
    for (const Text& text : std::exchange(m_texts, {}))
        Return(text);
}

// Counts idle labels as well as those on show; a label destroyed by Return is taken off.
base::OrderedMap<std::string, int> FloatTextManager2::GetInstanceCount() const {
    return {{"UIText", m_UITextPool.instances}, {"WorldText", m_WorldTextPool.instances}};
}

} // namespace battle
