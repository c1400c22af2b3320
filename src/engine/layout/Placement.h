// What an element's attributes say about its node's rectangle and transform, gathered in their order and then applied.
#pragma once

#include "base/Math.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Node;

class Placement {
public:
    // False if the attribute is none of its own. Throws std::invalid_argument for a bad value.
    bool Read(std::string_view name, std::string_view value);
    // The node has its components, with their fields set. `parentFlows` says whether a flow will place it.
    void Apply(Node& node, bool parentFlows) const;

private:
    enum class Sizing { Unsaid, Fixed, Fit, Share, Margins };

    struct Axis {
        Sizing sizing = Sizing::Unsaid;
        float amount = 0; // The size, or the share.
        float anchor = 0.5f;
        float offset = 0;
        float lowMargin = 0;
        float highMargin = 0;

        void ReadSize(std::string_view word);
        void Pin(float to, float by);
        void Fill(const std::string& low, const std::string& high);
    };

    void ReadAt(std::string_view value);
    void ReadFill(std::string_view value);
    Axis Decided(int axis, const Node& node, bool flows) const;

    Axis m_axes[2];
    // Placed by hand, and so out of any flow.
    bool m_free = false;
    std::optional<base::Vec2> m_pivot;
    std::optional<base::Vec4> m_anchors;
    std::optional<base::Vec3> m_position;
    base::Vec3 m_scale{1, 1, 1};
    float m_rotation = 0;
    base::Vec2 m_minSize{0, 0};
    base::Vec2 m_maxSize{0, 0};
};

} // namespace engine
