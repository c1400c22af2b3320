// Texts and outlines in the colours of a quality grade, 1 to 7.
#pragma once

#include "engine/widgets/Label.h"

namespace ui {

// <Label class="QualityFontTMP" .../>. A grade outside the seven shows as the nearest of them.
class QualityFontTMP : public engine::Label {
    VORLEK_COMPONENT(QualityFontTMP, engine::Label);

public:
    void SetQualityGradient(int quality, std::string content);
    void SetQualityGradient(int quality);
    // Each as "#RRGGBBAA".
    void SetGradientColor(std::string_view topLeft, std::string_view topRight, std::string_view bottomLeft,
                          std::string_view bottomRight);
};

// Holds one label for each grade, in order, and shows one of them.
class QualityFontComp : public engine::Component {
public:
    void SetQuality(int quality, std::string content, std::optional<float> fontSize = {});
};

// Draws an icon a second time, larger and in the grade's colour. Its node has the image and lies behind the icon.
class UIQualityOutline : public engine::Component {
    VORLEK_COMPONENT(UIQualityOutline, engine::Component);

public:
    float m_scale = 1.2f;
    // The outline's colour for each grade from 1.
    std::vector<base::Color> m_OutlineMaterials;
    base::Ref<engine::Image> m_TargetImage;
    VORLEK_PROPERTIES(m_scale, m_OutlineMaterials, m_TargetImage);

    void SetImage(const std::string& iconPath, int quality);
};

} // namespace ui
