// A member's row in the lobby. A tap opens the member's card.
#pragma once

#include "server/records/AllianceRecords.h"
#include "ui/list/CommonItem.h"

namespace screens {

// Holds the record by value, so a row keeps what it was shown with even when the club's list
// changes; the lobby has to call Show again to bring news.
struct MemberItemData {
    server::Member data;
};

class MemberItem : public ui::DataItem<MemberItemData> {
    VORLEK_COMPONENT(MemberItem, ui::CommonItem);

public:
    VORLEK_CONTROLS((engine::Label, _textName), (engine::Label, _textPosition), (engine::Label, _textContribution),
                    (engine::Label, _textGrade), (engine::Label, _textLastLogin), (engine::Image, _sprHead),
                    (engine::Image, _sprFrame));
    // For the highest position in the table, or anything above it; _colorOther serves the rest.
    base::Color _colorCaptin{1, 0.43f, 0.43f, 1};
    base::Color _colorOther{0.3137255f, 0.454902f, 0.7450981f, 1};
    // For a last login under one hour old; _colorBlue is for older ones.
    base::Color _colorGreen{0.1019608f, 0.4196079f, 0.2588235f, 1};
    base::Color _colorBlue{0.1843137f, 0.2627451f, 0.427451f, 1};
    VORLEK_PROPERTIES(_colorCaptin, _colorOther, _colorGreen, _colorBlue);

    void ShowByData() override;
    void Select(bool selected) override;
};

} // namespace screens
