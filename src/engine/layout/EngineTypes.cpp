// What layouts may say about the engine's own components. The widgets describe themselves; the classes below the
// layout folder know nothing of it, and are described here.
#include "base/Text.h"
#include "engine/animation/Animator.h"
#include "engine/animation/LineRenderer.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/asset/Assets.h"
#include "engine/layout/NamedEvents.h"
#include "engine/layout/Prefab.h"
#include "engine/layout/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/GridView.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Motion.h"
#include "engine/widgets/ParticleImage.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"

namespace engine {
namespace {

// Adds T to the registry and returns a builder for its fields. Without a second argument the base
// is Component; for Component itself T and Base coincide, so it gets none.
template <class T, class Base = Component>
TypeBuilder<T> Declare() {
    ComponentType& type = *Registry::Get().Add(typeid(T), std::is_same_v<T, Base> ? nullptr : &typeid(Base));
    // An abstract class cannot be constructed, so the lambda must not even be compiled for it. Its
    // `create` stays null.
    if constexpr (!std::is_abstract_v<T>) type.create = [] { return std::unique_ptr<Component>(new T()); };
    return TypeBuilder<T>(type);
}

// For an enum that does not describe itself: `words` names its members in order.
template <class T, class E>
void Choice(TypeBuilder<T> type, std::string_view name, E T::* member, std::vector<std::string> words) {
    // The lambda outlives this call, hence the capture by value. Only the input is lowered, so
    // `words` must be in lower case. The index becomes the enum's value, so the members must count
    // up from 0 without gaps: for drawMode, "Sliced" becomes "sliced", is found at index 1 and is
    // stored as the member with value 1.
    type.Property(name, member).template Setter<std::string>(name, [=](T& component, const std::string& word) {
        const auto found = std::ranges::find(words, base::ToLower(word));
        // The same exception type as the ReadValue functions throw, so a wrong word is reported
        // like any other unreadable value.
        if (found == words.end()) throw std::invalid_argument("'" + word + "' is none of " + base::Join(words, ", "));
        component.*member = static_cast<E>(found - words.begin());
    });
}

// Gives null for a name without a path, after noting it as missing. The setters below are then
// called with that null.
AnimationDataPtr LoadAnimation(std::string_view kind, const std::string& name) {
    const std::string path = Assets::PathOf(kind, name);
    if (path.empty()) Assets::NoteMissing(name);
    return path.empty() ? nullptr : Assets::Load<AnimationData>(path);
}

// The layout's name for a field is its C++ name, so renaming a member here also renames the
// attribute in the layouts.
#define MEMBER(Class, name) Property(#name, &Class::name)

void DeclareDrawing() {
    // The attribute `hit` differs from its member's name, which MEMBER cannot express, so Property
    // is called directly.
    Declare<Graphic>().MEMBER(Graphic, color).MEMBER(Graphic, sortingOrder).Property("hit", &Graphic::raycastTarget);
    // Choice goes around the chain because it is a free function that takes the finished builder.
    // The words must follow the order of the enum: "world" stores the value 1.
    Choice(Declare<Canvas>().MEMBER(Canvas, overrideSorting).MEMBER(Canvas, sortingOrder), "renderMode",
           &Canvas::renderMode, {"screen", "world"});
    Declare<CanvasGroup>()
        .MEMBER(CanvasGroup, alpha)
        .MEMBER(CanvasGroup, blocksRaycasts)
        .MEMBER(CanvasGroup, interactable);
    // No fields of its own, but it must be declared for layouts to create it and for Cloner to
    // copy it.
    Declare<RectMask>();
    Declare<SortingGroup>().MEMBER(SortingGroup, sortingLayerName).MEMBER(SortingGroup, sortingOrder);
    Declare<Camera>().MEMBER(Camera, orthographicSize).MEMBER(Camera, backgroundColor);
    // Naming Graphic as the base brings in color, sortingOrder and hit, so they are not listed
    // again.
    Choice(Declare<SpriteRenderer, Graphic>()
               .MEMBER(SpriteRenderer, sprite)
               .MEMBER(SpriteRenderer, flipX)
               .MEMBER(SpriteRenderer, flipY)
               .MEMBER(SpriteRenderer, size)
               .MEMBER(SpriteRenderer, clipRight)
               .MEMBER(SpriteRenderer, grey)
               .MEMBER(SpriteRenderer, additive),
           "drawMode", &SpriteRenderer::drawMode, {"simple", "sliced", "tiled"});
    // Has the fields of SpriteRenderer, and through it those of Graphic, ahead of its own.
    Declare<MultiSpriteRenderer, SpriteRenderer>().MEMBER(MultiSpriteRenderer, positions);
}

void DeclareAnimation() {
    // Controller and skeleton are given by name but held as loaded data, so there is no plain
    // member to describe. Setter covers the reading, and CopiedBy names the getter and setter
    // through which a clone takes the data over without a name to look up. Cloner passes over a
    // field that has neither a type nor a copy, so a new setter of this kind needs its own
    // CopiedBy.
    Declare<Animator, Graphic>()
        .MEMBER(Animator, startingAnimation)
        .MEMBER(Animator, loop)
        .MEMBER(Animator, speed)
        .MEMBER(Animator, unscaledTime)
        .MEMBER(Animator, grey)
        .Setter<std::string>("controller",
                             [](Animator& animator, const std::string& name) {
                                 animator.SetController(LoadAnimation("Animator", name));
                             })
        .CopiedBy<&Animator::Controller, &Animator::SetController>()
        .Setter<std::string>(
            "skeleton",
            [](Animator& animator, const std::string& name) { animator.SetSkeleton(LoadAnimation("Spine", name)); })
        .CopiedBy<&Animator::Skeleton, &Animator::SetSkeleton>();
    Declare<BoneFollower>().MEMBER(BoneFollower, bone).MEMBER(BoneFollower, followRotation);
    Declare<LineRenderer, Graphic>()
        .MEMBER(LineRenderer, points)
        .MEMBER(LineRenderer, startWidth)
        .MEMBER(LineRenderer, endWidth)
        .MEMBER(LineRenderer, core)
        .MEMBER(LineRenderer, coreColor);
    // The burst and the rate share one limit, kMostParticles, which is cast for the rate to give
    // it as a float.
    Declare<ParticleSystem, Graphic>()
        .MEMBER(ParticleSystem, sprite)
        .MEMBER(ParticleSystem, duration)
        .MEMBER(ParticleSystem, loop)
        .AtMost("burst", &ParticleSystem::burst, ParticleSystem::kMostParticles)
        .AtMost("rate", &ParticleSystem::rate, static_cast<float>(ParticleSystem::kMostParticles))
        .MEMBER(ParticleSystem, life)
        .MEMBER(ParticleSystem, speed)
        .MEMBER(ParticleSystem, size)
        .MEMBER(ParticleSystem, angle)
        .MEMBER(ParticleSystem, area)
        .MEMBER(ParticleSystem, gravity)
        .MEMBER(ParticleSystem, endScale)
        .MEMBER(ParticleSystem, additive)
        .MEMBER(ParticleSystem, unscaledTime);
}

void DeclarePhysics() {
    // Fields added to Collider reach the circle and the box as well, since both name it as their
    // base.
    Declare<Collider>().MEMBER(Collider, offset).MEMBER(Collider, isTrigger).MEMBER(Collider, blocker);
    Declare<CircleCollider, Collider>().MEMBER(CircleCollider, radius);
    Declare<BoxCollider, Collider>().MEMBER(BoxCollider, size);
    Declare<Body>().MEMBER(Body, mass).MEMBER(Body, kinematic).MEMBER(Body, frozen);
}

#undef MEMBER

} // namespace

// Bases come before the classes that name them. Component is first as the default base, and
// DeclareDrawing precedes DeclareAnimation because Animator, LineRenderer and ParticleSystem build
// on Graphic. Keep that order when adding a class.
void Registry::AddEngineTypes() {
    Declare<Component>();
    DeclareDrawing();
    DeclareAnimation();
    DeclarePhysics();
    RegisterComponents<NamedEvents, LayoutItem, LineLayout, GridLayout, Image, Label, Button, Toggle, ToggleGroup,
                       Slider, InputField, ScrollView, ListView, GridView, ParticleImage, Motion>();
}

} // namespace engine
