#include "ui/widgets/AdMark.h"

#include "playerdata/growth/AttributeServerData.h"
#include "server/reddot/EventTypes.h"

namespace ui {

bool AdMark::AdsSkipped() {
    const auto& attributes = server::Block<playerdata::AttributeServerData>();
    return attributes.HasAttributes() && attributes.ReadData()->attribute.adv_skip >= 1;
}

// The handler stays while the mark is hidden, so that it can show it again.
void AdMark::OnCreate() {
    m_subscriptions.Add(server::EFirstType::Attribute, {this, &AdMark::Refresh});
}

void AdMark::Refresh() {
    GetNode()->SetActive(!AdsSkipped());
}

} // namespace ui
