/*
 * Walks the scene from its roots and files graphics into nested layers, each node handing its
 * children a copy of its clip, alpha, layer and canvas state. The layers are then laid end to end
 * into one flat list. Drawing runs through that list forwards and hit tests run through it
 * backwards, both with the two views stored in it. Those views must be set before the walk,
 * because masks are turned into screen rectangles on the way.
 */
#include "engine/render/DrawList.h"

#include "base/Guard.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/render/Painter.h"
#include "engine/render/Surface.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {
namespace {

constexpr base::Rect kWholeScreen{0, 0, Screen::kWidth, Screen::kHeight};

// Climbs from the node to its root, so an enabled filter on an ancestor can refuse a hit on a
// graphic far below it. One refusal is enough.
bool FiltersAccept(const Node* node, base::Vec2 screenPoint) {
    for (; node; node = node->Parent()) {
        for (Component* component : node->Components()) {
            const auto* filter = dynamic_cast<IHitFilter*>(component);
            if (filter && component->IsActiveAndEnabled() && !filter->IsRaycastLocationValid(screenPoint)) return false;
        }
    }
    return true;
}

} // namespace

// Files each graphic in a layer: the world, the screen, a canvas or a sorting group. Layers nest, and each is sorted
// on its own when they are laid end to end.
class DrawList::Gatherer {
public:
    explicit Gatherer(DrawList& list) : m_list(list) {}

    void Run() {
        for (Node* root : Scene::Roots())
            Visit(*root, {.item = {.clip = kWholeScreen, .takesHits = true}});
        Flatten(kWorld);
        Flatten(kScreen);
    }

private:
    static constexpr int kWorld = 0;
    static constexpr int kScreen = 1;

    // A graphic, or else a whole layer.
    struct Entry {
        int order;
        float z;
        Item item;
        // Read only when the item has no graphic; for graphics it is a filler 0.
        int layer;
    };
    struct Layer {
        bool sorted = true;
        std::vector<Entry> entries;
    };
    struct Inherited {
        Item item;
        int layer = kWorld;
        bool onCanvas = false;
    };

    // Adds a layer and an entry for it in its parent, and returns its index. Layers are known by
    // index because growing the vector may move them. On the screen z counts as 0, so equal orders
    // there fall back to the order of the hierarchy.
    int OpenLayer(int parent, int order, const Node& node, bool sorted) {
        const int layer = static_cast<int>(m_layers.size());
        m_layers[parent].entries.push_back({order, parent == kScreen ? 0 : node.Position().z, {}, layer});
        m_layers.push_back({sorted, {}});
        return layer;
    }

    void Enter(const Canvas& canvas, Inherited& state) {
        // A nested canvas that does not override sorting changes nothing: its graphics stay in the
        // outer canvas's layer and under its clip.
        if (state.onCanvas && !canvas.overrideSorting) return;
        if (!state.onCanvas) state.item.onScreenCanvas = canvas.renderMode == RenderMode::Screen;
        // An overriding nested canvas is filed straight under the screen or the world, leaving any
        // layers around it. An outermost world canvas stays in the current layer, which may be a
        // sorting group's.
        const int parent = state.item.onScreenCanvas ? kScreen : state.onCanvas ? kWorld : state.layer;
        state.layer = OpenLayer(parent, canvas.sortingOrder, *canvas.GetNode(), false);
        // Masks above the canvas stop counting here, while alpha and the blocking of hits carry
        // on.
        state.item.clip = kWholeScreen;
        state.onCanvas = true;
    }

    void Visit(const Node& node, Inherited state) {
        if (!node.ActiveSelf()) return;
        bool masks = false;
        for (Component* component : node.Components()) {
            if (!component->IsActiveAndEnabled()) continue;
            switch (component->Role()) {
            case DrawRole::Canvas: Enter(*static_cast<Canvas*>(component), state); break;
            case DrawRole::CanvasGroup:
                // Groups multiply down the tree: 0.5 inside 0.5 gives 0.25.
                state.item.alpha *= base::Clamp01(static_cast<CanvasGroup*>(component)->alpha);
                state.item.takesHits &= static_cast<CanvasGroup*>(component)->blocksRaycasts;
                break;
            case DrawRole::SortingGroup:
                state.layer = OpenLayer(state.layer, static_cast<SortingGroup*>(component)->sortingOrder, node, true);
                break;
            case DrawRole::RectMask: masks = true; break;
            default: break;
            }
        }
        // Waits until all components are read, since a canvas on the same node resets the clip and
        // may change the view. Bounds gives an upright rectangle, so a turned mask clips to the
        // box around it.
        if (masks) state.item.clip = state.item.clip.Intersection(m_list.ViewOf(state.item).Bounds(node.WorldRect()));

        // A second pass, so that groups and masks affect the node's graphics wherever they stand
        // among its components.
        for (Component* component : node.Components()) {
            if (component->Role() != DrawRole::Graphic || !component->IsActiveAndEnabled()) continue;
            Item item = state.item;
            item.graphic = static_cast<Graphic*>(component);
            item.takesHits &= state.onCanvas && item.graphic->raycastTarget;
            m_layers[state.layer].entries.push_back({item.graphic->sortingOrder, node.Position().z, item, 0});
        }
        for (int i = 0; i < node.ChildCount(); ++i)
            Visit(*node.Child(i), state);
    }

    // A nested layer is written out whole at its entry's place, so nothing from outside can fall
    // between its graphics. In a sorted layer, (order 0, z 10) comes before (order 0, z 5), and
    // both before (order 1, z 20).
    void Flatten(int index) {
        Layer& layer = m_layers[index];
        if (layer.sorted) {
            std::ranges::stable_sort(layer.entries, [](const Entry& a, const Entry& b) {
                return a.order != b.order ? a.order < b.order : a.z > b.z;
            });
        }
        for (const Entry& entry : layer.entries) {
            if (entry.item.graphic)
                m_list.m_items.push_back(entry.item);
            else
                Flatten(entry.layer);
        }
    }

    DrawList& m_list;
    std::vector<Layer> m_layers{2};
};

DrawList DrawList::Gather() {
    DrawList list;
    list.m_uiView = Screen::UiView();
    list.m_worldView = Camera::MainView();
    Gatherer(list).Run();
    return list;
}

std::vector<Graphic*> DrawList::HitsAt(base::Vec2 screenPoint) const {
    std::vector<Graphic*> hits;
    for (auto item = m_items.rbegin(); item != m_items.rend(); ++item) {
        if (!item->takesHits || !item->clip.Contains(screenPoint)) continue;
        const Node* node = item->graphic->GetNode();
        // The point is taken back into the node's own space, so turned and scaled rectangles are
        // tested exactly. A determinant of 0, as from a scale of 0, has no inverse and takes no
        // hit.
        const Affine toScreen = ViewOf(*item) * node->LocalToWorld();
        if (toScreen.Determinant() != 0 && node->LocalRect().Contains(toScreen.Inverse().Point(screenPoint)) &&
            FiltersAccept(node, screenPoint))
            hits.push_back(item->graphic);
    }
    return hits;
}

void DrawList::Draw(Surface& surface) const {
    const Affine screenToDevice = surface.ScreenToDevice();
    const Camera* camera = Camera::Main();
    surface.Clear(camera ? camera->backgroundColor : Camera::kDefaultBackground);
    for (const Item& item : m_items) {
        // Skips the drawing alone: a graphic faded to nothing by its groups can still be hit.
        if (item.alpha <= 0 || item.clip.IsEmpty()) continue;
        surface.SetClip(screenToDevice.Bounds(item.clip));
        Painter painter(surface, screenToDevice * ViewOf(item), item.graphic->GetNode()->LocalToWorld(), item.alpha);
        base::Guard("drawing", [&] { item.graphic->Draw(painter); });
    }
    surface.EndFrame();
}

} // namespace engine
