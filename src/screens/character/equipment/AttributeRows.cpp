/*
 * Turns the attribute lines of equipment into texts and colours, and puts them into rows. Parse
 * makes a line from JSON, the data constructors do all the formatting and colour lookup, and the
 * ShowByData methods only copy the result to the labels. A phase above 0 asks for a colour by the
 * quality of the roll; otherwise no quality is looked up.
 */
#include "screens/character/equipment/AttributeRows.h"

#include "base/Text.h"
#include "config/global/AttributeTables.h"
#include "screens/character/Display.h"

namespace screens {
namespace {

base::Color LineColor(const AttributeLine& line, int phase) {
    return Tb().QColor->Get(shell::Util::GetLineQuality(phase, line.name, line.value)).GetDarkColor();
}

std::string LineText(const AttributeLine& line) {
    return AttributeText(line.name, ": ", static_cast<float>(line.value));
}

} // namespace

std::optional<AttributeLine> AttributeLine::Parse(const base::Json& line) {
    // The test for an empty object protects begin() below. Only the first entry is read, so each
    // bonus needs an object of its own.
    if (!line.is_object() || line.empty()) return std::nullopt;
    const std::optional<int> value = base::ParseInt(base::JsonText(line.begin().value()));
    if (!value) return std::nullopt;
    return AttributeLine{line.begin().key(), *value};
}

std::vector<AttributeLine> AttributeLine::ParseAll(const std::vector<base::Json>& lines) {
    std::vector<AttributeLine> parsed;
    // Lines that cannot be read are dropped, so the result may be shorter and its indexes need not
    // match the input.
    for (const base::Json& line : lines)
        if (const auto one = Parse(line)) parsed.push_back(*one);
    return parsed;
}

EquipmentAttrItemData::EquipmentAttrItemData(const std::string& attriKey, int attriValue, int phase) {
    // An empty key or a value of 0 or less leaves the defaults, and the row reads "No Attributes
    // Currently".
    if (attriKey.empty() || attriValue <= 0) return;
    AttrKey = attriKey;
    AttrValue = attriValue;
    AttributeName = shell::DataUtil::GetAttrChnNameAndAmountStr(attriKey, static_cast<float>(attriValue)).first;
    AttrValueStr = LineText({attriKey, attriValue});
    IsQualityColor = phase > 0;
    if (IsQualityColor) TextColor = LineColor({attriKey, attriValue}, phase);
}

void EquipmentAttrItem::ShowByData() {
    SetText(m_TxtAttrName, _data.AttributeName);
    SetText(m_TxtAttrValue, _data.AttrValue);
    if (_data.IsQualityColor) m_TxtAttrName->color = m_TxtAttrValue->color = _data.TextColor;
    // The arrow is optional: a row without the image or either sprite shows just its texts.
    if (!m_ImgUpOrLow || !m_SprUp || !m_SprLow) return;
    SetShown(m_ImgUpOrLow, _data.Compare != EquipmentAttributeCompare::None);
    m_ImgUpOrLow->sprite = _data.Compare == EquipmentAttributeCompare::Up ? m_SprUp : m_SprLow;
}

EquAttrChangeItemData::EquAttrChangeItemData(const AttributeLine& current, const AttributeLine& next, bool isShowNext,
                                             int phase)
    : CurrentShowStr(LineText(current)), IsShowQuality(phase > 0), IsShowNextText(isShowNext) {
    // An empty name or a value of 0 both count as no next step.
    const bool hasNext = !next.name.empty() && next.value != 0;
    NextShowStr = hasNext ? LineText(next) : isShowNext ? "Max Level" : "?";
    if (IsShowQuality) CurrentColor = LineColor(current, phase);
    // Without a next line there is no roll to rate. NextColor then keeps the default colour, which
    // it copied from CurrentColor before the line above changed that.
    if (IsShowQuality && hasNext) NextColor = LineColor(next, phase);
}

void EquAttrChangeItem::ShowByData() {
    SetText(m_TxtCurrent, _data.CurrentShowStr);
    m_TxtCurrent->color = _data.CurrentColor;
    SetText(m_TxtNext, _data.NextShowStr);
    m_TxtNext->color = _data.NextColor;
}

} // namespace screens
