// The things a Tween can change. Each reads and writes its value as a Vec4, of which it uses what it needs.
#include "engine/render/Canvas.h"
#include "engine/tween/TweenState.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"

#include <cmath>
#include <cstring>

namespace engine {
namespace {

using base::Vec2;
using base::Vec3;
using base::Vec4;

// Copies the value's bytes over the front of a zeroed Vec4: a float lands in x, a Vec2 in x and y,
// and the rest stays 0. Value must consist of plain floats, four at most, because the bytes go
// over without conversion.
template <class Value>
Vec4 Widen(const Value& value) {
    Vec4 wide(0);
    std::memcpy(&wide.x, &value, sizeof value);
    return wide;
}

// Reads back the leading bytes that Widen wrote, so both must be used with the same Value. The
// cast to void* tells the compiler that overwriting a class object's bytes is meant.
template <class Value>
Value Narrow(const Vec4& wide) {
    Value value{};
    std::memcpy(static_cast<void*>(&value), &wide, sizeof value);
    return value;
}

// The target outlives the tween's steps, so plain pointers will do. A null target gives a handle to nothing.
template <class T, class Value, class Get, class Set>
Tween Change(T* target, Value end, float seconds, Get get, Set set) {
    if (!target) return {};
    // The end is widened now, but the getter runs only when the tween first shows a value, so a
    // delayed tween starts from what the target holds by then. Naming Value in Widen converts the
    // getter's result first, which keeps its bytes in the form that Narrow expects.
    return TweenState::Launch(
        target, [=] { return Widen<Value>(std::invoke(get, target)); },
        [=](Vec4 value) { std::invoke(set, target, Narrow<Value>(value)); }, Widen(end), seconds);
}

// For plain fields. std::invoke can read through a member pointer but cannot assign through it,
// hence the lambda as setter.
template <class T, class Value>
Tween Change(T* target, Value end, float seconds, Value T::* member) {
    return Change(target, end, seconds, member, [member](T* object, Value value) { object->*member = value; });
}

Tween LocalMoveAlong(int axis, Node* node, float end, float seconds) {
    return Change(
        node, end, seconds, [axis](Node* moved) { return moved->LocalPosition()[axis]; },
        [axis](Node* moved, float value) {
            // The whole position is read afresh at each step and one component replaced, so an x
            // and a y tween can run on one node without undoing each other.
            Vec3 position = moved->LocalPosition();
            position[axis] = value;
            moved->SetLocalPosition(position);
        });
}

} // namespace

Tween Tween::Move(Node* node, Vec3 worldPosition, float seconds) {
    return Change(node, worldPosition, seconds, &Node::Position, &Node::SetPosition);
}

Tween Tween::LocalMove(Node* node, Vec3 position, float seconds) {
    return Change(node, position, seconds, &Node::LocalPosition, &Node::SetLocalPosition);
}

Tween Tween::LocalMoveX(Node* node, float x, float seconds) {
    return LocalMoveAlong(0, node, x, seconds);
}

Tween Tween::LocalMoveY(Node* node, float y, float seconds) {
    return LocalMoveAlong(1, node, y, seconds);
}

Tween Tween::AnchoredMove(Node* node, Vec2 position, float seconds) {
    return Change(node, position, seconds, &Node::AnchoredPosition, &Node::SetAnchoredPosition);
}

Tween Tween::SizeDelta(Node* node, Vec2 sizeDelta, float seconds) {
    return Change(node, sizeDelta, seconds, &Node::SizeDelta, &Node::SetSizeDelta);
}

Tween Tween::Scale(Node* node, Vec3 scale, float seconds) {
    return Change(node, scale, seconds, &Node::LocalScale, [](Node* scaled, Vec3 to) { scaled->SetLocalScale(to); });
}

Tween Tween::Scale(Node* node, float scale, float seconds) {
    return Scale(node, Vec3(scale), seconds);
}

// A scale tween whose end is turned into an offset: relative adds the weighted punch to the
// starting scale, and the curve replaces the ease. For a null node the handle is empty, lock gives
// null, and the handle is returned as it is.
Tween Tween::PunchScale(Node* node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    const Tween tween = Scale(node, punch, seconds);
    if (const std::shared_ptr<TweenState> state = tween.m_state.lock()) {
        state->relative = true;
        // The number of half waves is odd, so the first and the last go towards the punch; a
        // vibrato below 1 counts as 1. Vibrato 2 gives 3 swings with peaks of 1, -2/3 times
        // elasticity, and 1/3. At progress 1 the fading is 0, which brings the scale back exactly
        // to its start.
        state->curve = [swings = static_cast<float>(2 * std::max(vibrato, 1) - 1), elasticity](float progress) {
            const float wave = std::sin(progress * swings * base::kPi);
            const float fading = 1 - std::floor(progress * swings) / swings;
            return wave * fading * (wave < 0 ? elasticity : 1);
        };
    }
    return tween;
}

// Degrees are blended as a plain number: from 350 to 10 the tween passes through 180 instead of
// taking the short way round.
Tween Tween::Rotate(Node* node, float degrees, float seconds) {
    return Change(node, degrees, seconds, &Node::LocalRotation, &Node::SetLocalRotation);
}

Tween Tween::Color(Graphic* graphic, base::Color color, float seconds) {
    return Change(graphic, color, seconds, &Graphic::color);
}

Tween Tween::Fade(Graphic* graphic, float alpha, float seconds) {
    return Change(graphic, alpha, seconds, &Graphic::Alpha, &Graphic::SetAlpha);
}

Tween Tween::Fade(CanvasGroup* group, float alpha, float seconds) {
    return Change(group, alpha, seconds, &CanvasGroup::alpha);
}

Tween Tween::Fill(Image* image, float amount, float seconds) {
    return Change(image, amount, seconds, &Image::fillAmount);
}

Tween Tween::Value(Slider* slider, float value, float seconds) {
    return Change(slider, value, seconds, &Slider::Value, [](Slider* moved, float to) { moved->SetValue(to); });
}

Tween Tween::ScrollVertical(ScrollView* view, float position, float seconds) {
    return Change(
        view, position, seconds, [](ScrollView* scrolled) { return scrolled->NormalizedPosition().y; },
        &ScrollView::SetVerticalNormalizedPosition);
}

// Reads nothing from the target, which here only decides how long the tween lives and under which
// object AllOf finds it. The setter takes x because that is where Widen puts a float.
Tween Tween::Float(const base::Object* target, float from, float to, float seconds, base::Action<float> set) {
    return TweenState::Launch(
        target, [from] { return Widen(from); }, [set](Vec4 value) { set(value.x); }, Widen(to), seconds);
}

} // namespace engine
