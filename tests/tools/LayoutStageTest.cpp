/*
 * Packs a small folder of layouts, two of them faulty, and checks both the packed result and the
 * errors.
 */
#include "base/Files.h"
#include "base/TemporaryFolder.h"
#include "tools/pack/Packer.h"
#include "tools/pack/Stages.h"

#include <gmock/gmock.h>

namespace pack {
namespace {

using testing::HasSubstr;

TEST(LayoutStageTest, PacksLayoutsThatStandAloneAndReportsFaultsWhereTheyAre) {
    const base::TemporaryFolder folder;
    // Good holds "No. 7" only if the include brings in Piece and the theme's Badge then puts its n
    // of 7 into the label.
    const std::pair<const char*, const char*> files[] = {
        {"theme.xml", "<Theme><Define tag='Badge' n=''><Label text='No. {n}'/></Define></Theme>"},
        {"layouts/Piece.xml", "<Badge n='7'/>"},
        {"layouts/Good.xml", "<Node><Include src='Piece'/></Node>"},
        {"layouts/Unclosed.xml", "<Node>\n<Row>\n</Node>"},
        {"entities/Artless.xml", "<Node>\n<SpriteRenderer sprite='absent'/></Node>"},
    };
    for (const auto& [name, xml] : files)
        base::WriteFile(folder.Path() / name, xml);

    Packer packer(folder.Path(), folder.Path() / "cache");
    PackLayouts(packer);
    EXPECT_THAT(packer.Assets().at("Layouts/Good.xml"), HasSubstr("No. 7"));
    EXPECT_THAT(packer.Errors(),
                testing::ElementsAre(HasSubstr("layouts/Unclosed.xml:3: "),
                                     HasSubstr("entities/Artless.xml:2: there is no sprite 'absent'")));
}

} // namespace
} // namespace pack
