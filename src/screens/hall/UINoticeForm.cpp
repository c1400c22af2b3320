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

constexpr Color kHeadline = Color::Rgb(0xFFF4B4);
constexpr Color kInk = Color::Rgb(0x46443B);
constexpr Vec2 kTabSize{124, 56};
constexpr float kFirstTab = 24, kTabGap = 13;

Node* CreateStretch(std::string name, Node* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
    Node* node = Node::Create(std::move(name), parent);
    node->SetAnchors(anchorMin, anchorMax);
    node->SetOffsets(offsetMin, offsetMax);
    return node;
}

Node* StretchToParent(std::string name, Node* parent, Vec2 offsetMin, Vec2 offsetMax) {
    return CreateStretch(std::move(name), parent, {0, 0}, {1, 1}, offsetMin, offsetMax);
}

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

// The colour shows alone until the sprite has arrived, and tints it from then on.
Image* AddSpriteImage(Node* node, Color color, const std::string& sprite) {
    Image* image = AddImage(node, color);
    ui::SetSpriteByName(image, sprite);
    return image;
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
    Node* main = AniNode = CreateFixed("Main", GetNode(), {0.5f, 0.5f}, {600, 900}, {0, 0});
    AddSpriteImage(main, Color::Rgb(0xEEEFE7), "bg_diban_da2");
    Node* header = CreateStretch("Header", main, {0, 1}, {1, 1}, {0, -100}, {0, 0});
    CreateText(StretchToParent("Title", header, {72, 0}, {-110, -8}), "Notice", 46, kHeadline, TextAlign::Left)
        ->style.outline = 5;
    Node* close = CreateFixed("Btn_Close", main, {1, 1}, {73, 75}, {-22, -38});
    AddSpriteImage(close, kHeadline, "btn_guanbi");
    AddButton(close, {this, &UINoticeForm::OnMaskClose});
    BuildBody(StretchToParent("Body", main, {0, 58}, {0, -100}));
    BuildFooter(CreateStretch("Footer", main, {0, 0}, {1, 0}, {0, 0}, {0, 58}));
}

void UINoticeForm::BuildBody(Node* body) {
    m_TabsRoot = CreateStretch("TabsPanel", body, {0, 0}, {0, 1}, {28, 20}, {173, -20});
    AddSpriteImage(m_TabsRoot, Color::Rgb(0xE5E4D9), "bg_2");

    Node* panel = StretchToParent("ContentPanel", body, {184, 20}, {-28, -20});
    AddSpriteImage(panel, Color::Rgb(0xD8D9CF), "bg_1");
    m_TitleText = CreateText(CreateStretch("ContentTitle", panel, {0, 1}, {1, 1}, {24, -82}, {-24, -16}), "", 32, kInk,
                             TextAlign::Left);
    Node* viewport = StretchToParent("Viewport", panel, {18, 18}, {-18, -92});
    viewport->AddComponent<engine::RectMask>();
    m_ScrollContent = CreateFixed("Content", viewport, {0.5f, 1}, {0, 100}, {0, 0}, {0.5f, 1});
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
    CreateText(CreateFixed("SuppressLabel", footer, {1, 0.5f}, {260, 58}, {-64, 2}, {1, 0.5f}), "Do not show again", 22,
               Color::Rgb(0x554E42), TextAlign::Right);
    Node* box = CreateFixed("Tog_SuppressAuto", footer, {1, 0.5f}, {28, 28}, {-38, 2});
    AddImage(box, Color::Rgb(0x56544B));
    Node* mark = StretchToParent("Checkmark", box, {5, 5}, {-5, -5});
    AddImage(mark, Color::Rgb(0xF6E395));
    mark->SetActive(false);
    // The box is too small for a finger, so its label counts as part of it.
    StretchToParent("TouchArea", box, {-220, -22}, {22, 22})->AddComponent<engine::Graphic>()->raycastTarget = true;
    m_SuppressToggle = box->AddComponent<engine::Toggle>();
    m_SuppressToggle->onNode = mark;
}

void UINoticeForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    m_HasSavedSuppressChoice = false;
    m_NoticeOpenParams = UserData<NoticeOpenParams>();
    m_SelectedIndex = 0;
    Refresh();
}

void UINoticeForm::OnClose(bool isShutdown, const base::Any& userData) {
    SaveSuppressChoice();
    UIFixBaseForm::OnClose(isShutdown, userData);
}

void UINoticeForm::Refresh() {
    ClearTabs();
    if (!m_NoticeOpenParams || m_NoticeOpenParams->Notices.empty()) return ShowTexts("No notices", "");
    m_SuppressToggle->SetIsOn(NoticeService::IsAutoOpenSuppressed(m_NoticeOpenParams->NoticeHash));
    RenderTabs();
    SelectTab(m_SelectedIndex);
}

void UINoticeForm::ClearTabs() {
    m_TabsRoot->DestroyChildren();
    m_TabViews.clear();
}

void UINoticeForm::RenderTabs() {
    for (int index = 0; index < std::ssize(m_NoticeOpenParams->Notices); ++index) {
        const Vec2 place{0, -kFirstTab - static_cast<float>(index) * (kTabSize.y + kTabGap)};
        Node* tab = CreateFixed("Tab_" + std::to_string(index), m_TabsRoot, {0.5f, 1}, kTabSize, place, {0.5f, 1});
        Image* background = AddSpriteImage(tab, base::kWhite, "btn_da1");
        AddButton(tab, {this, [this, index] { SelectTab(index); }});
        Label* text = CreateText(StretchToParent("Text", tab, {8, 4}, {-8, -4}),
                                 GetTabTitle(m_NoticeOpenParams->Notices[index], index), 21, kInk, TextAlign::Center);
        text->style.minSize = 14;
        m_TabViews.push_back({background, text});
    }
}

void UINoticeForm::SelectTab(int index) {
    m_SelectedIndex = index;
    UpdateTabVisual();
    ShowNotice(m_NoticeOpenParams->Notices.at(index));
}

void UINoticeForm::UpdateTabVisual() {
    for (int index = 0; index < std::ssize(m_TabViews); ++index) {
        const bool selected = index == m_SelectedIndex;
        m_TabViews[index].Background->color = Color::Rgb(selected ? 0xFFF4CD : 0xE2DAC7);
        m_TabViews[index].Text->color = Color::Rgb(selected ? 0x524223 : 0x756441);
    }
}

// The first entry's title is the heading; the later ones run on in the body.
void UINoticeForm::ShowNotice(const NoticeTabData& tab) {
    if (tab.tabInfo.empty()) return ShowTexts(tab.tabTitle.empty() ? "Notice" : tab.tabTitle, "");
    const NoticeInfoData& first = *tab.tabInfo.front();
    std::string body = first.info;
    for (const auto& entry : std::span(tab.tabInfo).subspan(1)) {
        if (!body.empty()) body += "\n\n";
        if (!entry->title.empty()) body += entry->title + "\n";
        body += entry->info;
    }
    ShowTexts(first.title.empty() ? GetTabTitle(tab, m_SelectedIndex) : first.title, std::move(body));
}

void UINoticeForm::ShowTexts(std::string heading, std::string body) {
    m_TitleText->SetText(std::move(heading));
    m_InfoText->SetText(std::move(body));
    SetScrollToTop();
}

void UINoticeForm::SetScrollToTop() {
    UpdateTextLayouts();
    m_ScrollRect->SetVerticalNormalizedPosition(1);
}

void UINoticeForm::UpdateTextLayouts() {
    Node* viewport = m_ScrollRect->Viewport();
    const float width = std::max(280.0f, viewport->Size().x - 40);
    const float headingEnd = std::max(82.0f, m_TitleText->PreferredHeight(width) + 24);
    m_TitleText->GetNode()->SetOffsets({24, -headingEnd}, {-24, -16});
    viewport->SetOffsets({18, 18}, {-18, -headingEnd - 10}); // A long heading must not run into the body.
    const float bodyHeight = m_InfoText->Text().empty() ? 48 : m_InfoText->PreferredHeight(width) + 12;
    m_ScrollContent->SetSizeDelta({0, std::max(viewport->Size().y, bodyHeight + 20)});
}

void UINoticeForm::SaveSuppressChoice() {
    if (!m_NoticeOpenParams || !m_SuppressToggle || std::exchange(m_HasSavedSuppressChoice, true)) return;
    if (m_SuppressToggle->IsOn())
        NoticeService::SuppressAutoOpen(m_NoticeOpenParams->NoticeHash);
    else
        NoticeService::ClearAutoOpenSuppress(m_NoticeOpenParams->NoticeHash);
}

} // namespace screens
