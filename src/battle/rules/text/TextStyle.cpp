/*
 * Defines the ready-made looks of floating texts, from sizes and colour to times and speeds.
 * FloatTextManager2 reads them when it creates and steps a text.
 */
#include "battle/rules/text/TextStyle.h"

namespace battle::TextStyleLibrary {
namespace {

using enum TextStyle::Alignment;
constexpr base::Color kYellow = base::Color::Rgb(0xFFEB04);
constexpr base::Color kOrange = base::Color::Rgb(0xFF9700);
constexpr base::Color kGreen{0, 1, 0, 1};
constexpr base::Color kRed{1, 0, 0, 1};

} // namespace

// The last three vectors are the lowest and highest starting velocity and the gravity. Here the
// sideways speed is drawn between -10 and 10, and the upward speed is fixed at 10.
const TextStyle UIStyle_1{20, 46, 0.2f, kYellow, Geometry, 0.5f, 0.07f, 0.2f, {-10, 10, 0}, {10, 10, 0}, {0, 0, 0}};
const TextStyle UIStyle_2{20, 46, 0.2f, kYellow, Geometry, 1, 0.5f, 0.5f, {-5, 10, 0}, {5, 10, 0}, {0, -50, 0}};
const TextStyle UIStyle_3{46, 46, 0, kYellow, Geometry, 1, 0.7f, 0.5f, {0, 3, 0}, {0, 3, 0}, {0, -4, 0}};
const TextStyle worldStyle_1{1, 5, 0.3f, kYellow, Geometry, 0.6f, 0.07f, 0.3f, {0, 10, 0}, {0, 10, 0}, {0, 0, 0}};
const TextStyle worldStyle_2{1, 5, 0.3f, kGreen, Geometry, 0.6f, 0.07f, 0.3f, {0, 10, 0}, {0, 10, 0}, {0, 0, 0}};
const TextStyle EnemyHurt{0, 5, 0.15f, base::kWhite, Center, 0.4f, 0.15f, 0.3f, {0, 5.5f, 0}, {0, 5.5f, 0}, {0, 0, 0}};
const TextStyle PlayerHurt{1, 6, 0.3f, kRed, Geometry, 0.8f, 0.05f, 0.3f, {0, 0, 0}, {0, 5, 0}, {0, 50, 0}};
const TextStyle Heal{1, 6, 0.3f, kGreen, Center, 0.6f, 0.05f, 0.3f, {0, 10, 0}, {0, 12, 0}, {0, -20, 0}};
const TextStyle Crit{0, 6, 0.2f, kOrange, Center, 0.6f, 0.05f, 0.3f, {0, 15, 0}, {0, 20, 0}, {0, -40, 0}};
// Copies Crit, so it must stay below it: objects in one source file are initialised in order of
// definition.
const TextStyle Shield = Crit;

} // namespace battle::TextStyleLibrary
