// The stages of the pack tool. Each turns one kind of source into assets or tables; docs/content.md has the map.
#pragma once

namespace pack {

class Packer;

// Settings, texts, materials and fonts, which ship as they are written.
void PackPlainFiles(Packer& packer);

void PackArt(Packer& packer);
void PackSounds(Packer& packer);
// After the art, whose sprites they name.
void PackAnimations(Packer& packer);
void PackLayouts(Packer& packer);

// After everything that a table can name: sprites, templates, skeletons and sounds.
void PackTables(Packer& packer);

// The table of names and the sprite collections, derived from what the other stages added.
void PackIndexes(Packer& packer);

void RunStages(Packer& packer);

} // namespace pack
