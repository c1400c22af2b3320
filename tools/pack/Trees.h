// Lays out what the stages made as the three trees the client can start from: loose files, the package, and what a
// content server offers. docs/content.md describes them.
#pragma once

#include "tools/pack/Packer.h"

namespace pack {

// By path below the output folder.
Packer::Files BuildTrees(const Packer& packer);

// Writes the files that differ from what is there, and removes those of earlier runs that are no longer made.
// Answers how many were written.
int WriteTrees(const Packer::Files& files, const std::filesystem::path& outputFolder);

} // namespace pack
