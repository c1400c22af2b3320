/*
 * Builds the notice dialog's nodes once at init and refills them from the open parameters on each
 * opening. Refresh rebuilds the tabs and selects the first; a press on a tab enters at SelectTab
 * too, which repaints the tabs and passes the notice on until ShowTexts sets both texts and has
 * the layout measured again. The suppress choice is read by the parameters' hash on opening and
 * written back under the same hash when the form closes, once per opening.
 */
#include "screens/hall/UINoticeForm.h"

#include "engine/render/Canvas.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "ui/Controls.h"

namespace screens {
namespace {

using base::Color;
using base::Vec2;
using engine::Image;
using engine::Label;
using engine::Node;
using engine::TextAlign;

// Dark and plain on cream, white in the ink outline on blue.
constexpr Color kInk = Color::Rgb(0x6B3F16);
constexpr Color kMuted = Color::Rgb(0x8A6638);
constexpr Vec2 kTabSize{124, 72};
constexpr float kFirstTab = 18, kTabGap = 12;
// What each picture falls back to while it is missing.
constexpr Color kCream = Color::Rgb(0xFFF9E8), kWell = Color::Rgb(0xF3DDB0), kBlue = Color::Rgb(0x2A8BF2),
                kRed = Color::Rgb(0xF03A4B), kField = base::kWhite;

// Offsets count from the anchors, so insets from the right and top edges are negative: the body's
// 94 and -104 leave 702 of the panel's 900 units of height.
Node* CreateStretch(std::string name, Node* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
    Node* node = Node::Create(std::move(name), parent);
    node->SetAnchors(anchorMin, anchorMax);
    node->SetOffsets(offsetMin, offsetMax);
    return node;
}

Node* StretchToParent(std::string name, Node* parent, Vec2 offsetMin, Vec2 offsetMax) {
    return CreateStretch(std::move(name), parent, {0, 0}, {1, 1}, offsetMin, offsetMax);
}

// With both anchors on one point the size delta is the size itself, and the position runs from
// that point to the pivot.
Node* CreateFixed(std::string name, Node* parent, Vec2 anchor, Vec2 size, Vec2 position, Vec2 pivot = {0.5f, 0.5f}) {
    Node* node = Node::Create(std::move(name), parent);
    node->SetAnchors(anchor, anchor);
    node->SetPivot(pivot);
    node->SetSizeDelta(size);
    node->SetAnchoredPosition(position);
    return node;
}

// Plain text: the file comes from outside.
Label* CreateText(Node* node, std::string text, float size, Color color, TextAlign align) {
    Label* label = node->AddComponent<Label>();
    label->style = {.size = size, .align = align, .wrap = true, .richText = false};
    label->color = color;
    label->SetText(std::move(text));
    return label;
}

Image* AddImage(Node* node, Color color) {
    Image* image = node->AddComponent<Image>();
    image->color = color;
    return image;
}

// The colour shows alone until the sprite has arrived, which brings its own.
Image* AddSpriteImage(Node* node, Color color, const std::string& sprite) {
    Image* image = AddImage(node, color);
    ui::SetSpriteByName(image, sprite, {image, [image] { image->color = base::kWhite; }});
    return image;
}

void SetLight(Label* label, float outline) {
    label->color = base::kWhite;
    label->style.outline = outline;
}

void AddButton(Node* node, base::Action<> onClick) {
    auto* button = node->AddComponent<ui::UIButtonSuper>();
    button->m_ScaleAnim = false;
    button->colors.highlighted.a = 230 / 255.0f;
    button->colors.pressed = Color::Rgb(0xE1E1E1);
    button->colors.disabled = Color::Rgb(0xA0A0A0);
    button->colors.disabled.a = 180 / 255.0f;
    button->onClick.Add(std::move(onClick));
}

// Untitled tabs are numbered from one: index 0 gives "Notice 1".
std::string GetTabTitle(const NoticeTabData& tab, int index) {
    return tab.tabTitle.empty() ? "Notice " + std::to_string(index + 1) : tab.tabTitle;
}

} // namespace

void UINoticeForm::OnInit(const base::Any& userData) {
    UIFixBaseForm::OnInit(userData);
    BuildLayout();
}

void UINoticeForm::BuildLayout() {
    GetNode()->DestroyChildren();
    // A cream panel with its title on a blue band across the top edge, as every dialog has.
    Node* main = AniNode = CreateFixed("Main", GetNode(), {0.5f, 0.5f}, {620, 900}, {0, -20});
    AddSpriteImage(main, kCream, "panel_cream");
    Node* header = CreateFixed("Header", main, {0.5f, 1}, {440, 100}, {0, -6});
    AddSpriteImage(header, kBlue, "button_blue");
    Label* title = CreateText(StretchToParent("Title", header, {24, 14}, {-24, -2}), "Notice", 44, base::kWhite,
                              TextAlign::Center);
    SetLight(title, 5);
    title->style.shadow = 3;
    Node* close = CreateFixed("Btn_Close", main, {1, 1}, {76, 80}, {-52, -62});
    AddSpriteImage(close, kRed, "button_red");
    // These insets leave 52 by 50 units of the 76 by 80 button and lift the icon 6 above its
    // centre. It is white from the start, so its sprite needs no callback to clear a fallback
    // colour.
    AddImage(StretchToParent("Icon", close, {12, 21}, {-12, -9}), base::kWhite)->raycastTarget = false;
    ui::SetSpriteByName(close->Find("Icon")->GetComponent<Image>(), "ui_close");
    AddButton(close, {this, &UINoticeForm::OnMaskClose});
    // Clear of the footer, whose check box takes presses a little above and below itself.
    BuildBody(StretchToParent("Body", main, {0, 94}, {0, -104}));
    BuildFooter(CreateStretch("Footer", main, {0, 0}, {1, 0}, {0, 10}, {0, 94}));
}

// Across the panel's 620 units the tabs take 28 to 173 and the content 184 to 592, so the content
// is 408 wide and its viewport 372.
void UINoticeForm::BuildBody(Node* body) {
    m_TabsRoot = CreateStretch("TabsPanel", body, {0, 0}, {0, 1}, {28, 0}, {173, 0});
    AddSpriteImage(m_TabsRoot, kWell, "well_cream");

    Node* panel = StretchToParent("ContentPanel", body, {184, 0}, {-28, 0});
    AddSpriteImage(panel, kField, "ui_field");
    m_TitleText = CreateText(CreateStretch("ContentTitle", panel, {0, 1}, {1, 1}, {24, -82}, {-24, -16}), "", 34, kInk,
                             TextAlign::Left);
    Node* viewport = StretchToParent("Viewport", panel, {18, 18}, {-18, -92});
    viewport->AddComponent<engine::RectMask>();
    m_ScrollContent = CreateFixed("Content", viewport, {0.5f, 1}, {0, 100}, {0, 0}, {0.5f, 1});
    // From here the width is relative to the viewport, so 0 fills it, and the pivot on the top
    // edge makes the content grow downwards. The height of 100 only stands until UpdateTextLayouts
    // sets the real one.
    m_ScrollContent->SetAnchors({0, 1}, {1, 1});
    m_InfoText = CreateText(StretchToParent("ContentInfo", m_ScrollContent, {20, 10}, {-20, -10}), "", 25, kInk,
                            TextAlign::Left);
    m_InfoText->style.verticalAlign = engine::TextVerticalAlign::Top;
    m_InfoText->style.lineHeight = 1.33f;

    m_ScrollRect = panel->AddComponent<engine::ScrollView>();
    m_ScrollRect->content = m_ScrollContent;
    m_ScrollRect->elastic = false;
    m_ScrollRect->scrollSensitivity = 35;
}

void UINoticeForm::BuildFooter(Node* footer) {
    CreateText(CreateFixed("SuppressLabel", footer, {1, 0.5f}, {300, 72}, {-100, 0}, {1, 0.5f}), "Do not show again",
               26, kInk, TextAlign::Right);
    // A white box whose green tick shows while the choice is on.
    Node* box = CreateFixed("Tog_SuppressAuto", footer, {1, 0.5f}, {50, 50}, {-62, 0});
    AddSpriteImage(box, kField, "ui_field");
    Node* mark = CreateFixed("Checkmark", box, {0.5f, 0.5f}, {54, 54}, {4, 4});
    AddImage(mark, Color::Rgb(0x5FD63A))->raycastTarget = false;
    ui::SetSpriteByName(mark->GetComponent<Image>(), "ui_tick",
                        {mark, [mark] { mark->GetComponent<Image>()->color = base::kWhite; }});
    mark->SetActive(false);
    // The label counts as part of the box, which makes a target for a finger.
    StretchToParent("TouchArea", box, {-300, -11}, {22, 11})->AddComponent<engine::Graphic>()->raycastTarget = true;
    // The touch area measures 372 by 72: 300 + 50 + 22 across and 11 + 50 + 11 high, as tall as
    // the label beside the box.
    m_SuppressToggle = box->AddComponent<engine::Toggle>();
    m_SuppressToggle->onNode = mark;
}

void UINoticeForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    // Without this reset a form opened a second time would skip saving its choice.
    m_HasSavedSuppressChoice = false;
    m_NoticeOpenParams = UserData<NoticeOpenParams>();
    m_SelectedIndex = 0;
    Refresh();
}

void UINoticeForm::OnClose(bool isShutdown, const base::Any& userData) {
    // Covers a close that did not pass through OnStartClose; after one that did, the flag makes
    // this call do nothing.
    SaveSuppressChoice();
    UIFixBaseForm::OnClose(isShutdown, userData);
}

void UINoticeForm::Refresh() {
    // Comes before the early return, so that an opening without notices does not keep the tabs of
    // the one before.
    ClearTabs();
    if (!m_NoticeOpenParams || m_NoticeOpenParams->Notices.empty()) return ShowTexts("No notices", "");
    // Starting from the stored choice means that closing without touching the box writes the same
    // choice back.
    m_SuppressToggle->SetIsOn(NoticeService::IsAutoOpenSuppressed(m_NoticeOpenParams->NoticeHash));
    RenderTabs();
    SelectTab(m_SelectedIndex);
}

void UINoticeForm::ClearTabs() {
    m_TabsRoot->DestroyChildren();
    // The views refer to parts of the nodes just destroyed, and RenderTabs appends, so old entries
    // would also shift the match between view and notice index.
    m_TabViews.clear();
}

void UINoticeForm::RenderTabs() {
    for (int index = 0; index < std::ssize(m_NoticeOpenParams->Notices); ++index) {
        // Tabs hang from the top edge, 84 units apart (72 + 12): their tops lie at -18, -102,
        // -186.
        const Vec2 place{0, -kFirstTab - static_cast<float>(index) * (kTabSize.y + kTabGap)};
        Node* tab = CreateFixed("Tab_" + std::to_string(index), m_TabsRoot, {0.5f, 1}, kTabSize, place, {0.5f, 1});
        Image* background = AddImage(tab, kCream);
        AddButton(tab, {this, [this, index] { SelectTab(index); }});
        Label* text = CreateText(StretchToParent("Text", tab, {8, 10}, {-8, -2}),
                                 GetTabTitle(m_NoticeOpenParams->Notices[index], index), 23, kInk, TextAlign::Center);
        text->style.minSize = 20;
        m_TabViews.push_back({background, text});
    }
}

void UINoticeForm::SelectTab(int index) {
    // Set before the two calls below, which read it to paint the chosen tab and to number an
    // untitled one. The index must belong to an existing notice.
    m_SelectedIndex = index;
    UpdateTabVisual();
    ShowNotice(m_NoticeOpenParams->Notices.at(index));
}

void UINoticeForm::UpdateTabVisual() {
    for (int index = 0; index < std::ssize(m_TabViews); ++index) {
        // The chosen tab is a blue button, the others cream cards.
        const bool selected = index == m_SelectedIndex;
        Image* background = m_TabViews[index].Background.Get();
        // Each repaint returns to the fallback colour first, so the chosen tab stands out even if
        // its sprite never arrives.
        background->color = selected ? kBlue : kCream;
        ui::SetSpriteByName(background, selected ? "button_blue" : "card_cream",
                            {background, [background] { background->color = base::kWhite; }});
        Label* text = m_TabViews[index].Text.Get();
        text->color = selected ? base::kWhite : kMuted;
        text->style.outline = selected ? 3 : 0;
    }
}

// The first entry's title is the heading; the later ones run on in the body, and a notice that was cut says so at its
// end.
void UINoticeForm::ShowNotice(const NoticeTabData& tab) {
    const std::string_view cut = tab.IsCut ? "\n\n(This notice is too long to show in full.)" : "";
    // Without entries there is no first one to read below, so the tab's own title becomes the
    // heading and the body holds at most the remark about the cut.
    if (tab.tabInfo.empty()) return ShowTexts(tab.tabTitle.empty() ? "Notice" : tab.tabTitle, std::string(cut));
    const NoticeInfoData& first = *tab.tabInfo.front();
    std::string body = first.info;
    for (const auto& entry : std::span(tab.tabInfo).subspan(1)) {
        // An empty first entry leaves no gap at the top. With "x" first, then title "B" and text
        // "y", the body reads "x", a blank line, "B", "y".
        if (!body.empty()) body += "\n\n";
        if (!entry->title.empty()) body += entry->title + "\n";
        body += entry->info;
    }
    body += cut;
    ShowTexts(first.title.empty() ? GetTabTitle(tab, m_SelectedIndex) : first.title, std::move(body));
}

void UINoticeForm::ShowTexts(std::string heading, std::string body) {
    m_TitleText->SetText(std::move(heading));
    m_InfoText->SetText(std::move(body));
    SetScrollToTop();
}

void UINoticeForm::SetScrollToTop() {
    // The position is a fraction of the scrollable height, 1 being the top, so the content needs
    // its new height first.
    UpdateTextLayouts();
    m_ScrollRect->SetVerticalNormalizedPosition(1);
}

void UINoticeForm::UpdateTextLayouts() {
    Node* viewport = m_ScrollRect->Viewport();
    // The 40 is the body text's two side margins: 372 - 40 = 332. The heading has 360, so
    // measuring it at 332 can overstate its height but not cut it short.
    const float width = std::max(280.0f, viewport->Size().x - 40);
    // A heading 90 high ends at 114 and the viewport starts at 124; a short one keeps the built 82
    // and 92.
    const float headingEnd = std::max(82.0f, m_TitleText->PreferredHeight(width) + 24);
    m_TitleText->GetNode()->SetOffsets({24, -headingEnd}, {-24, -16});
    viewport->SetOffsets({18, 18}, {-18, -headingEnd - 10}); // A long heading must not run into the body.
    const float bodyHeight = m_InfoText->Text().empty() ? 48 : m_InfoText->PreferredHeight(width) + 12;
    // Never less than the viewport. The 20 is the text's margins above and below: in a viewport
    // 592 high, text of 700 gives 732, leaving 140 to scroll.
    m_ScrollContent->SetSizeDelta({0, std::max(viewport->Size().y, bodyHeight + 20)});
}

void UINoticeForm::SaveSuppressChoice() {
    // The exchange stands last, so the flag is set only when there is something to save.
    if (!m_NoticeOpenParams || !m_SuppressToggle || std::exchange(m_HasSavedSuppressChoice, true)) return;
    if (m_SuppressToggle->IsOn())
        NoticeService::SuppressAutoOpen(m_NoticeOpenParams->NoticeHash);
    else
        NoticeService::ClearAutoOpenSuppress(m_NoticeOpenParams->NoticeHash);
}

} // namespace screens
