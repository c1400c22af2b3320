// vorlek-pack: turns the sources under content/ into what the client loads.
#include "tools/pack/Stages.h"
#include "tools/pack/Trees.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

int main(int argc, char** argv) try {
    std::filesystem::path sources;
    std::filesystem::path output;
    CLI::App options("Packs Vorlek's content.");
    options.add_option("sources", sources, "The content folder")->required()->check(CLI::ExistingDirectory);
    options.add_option("output", output, "Where the trees go")->required();
    CLI11_PARSE(options, argc, argv);

    pack::Packer packer(sources, output / "cache");
    pack::RunStages(packer);
    for (const std::string& error : packer.Errors())
        fmt::print(stderr, "{}\n", error);
    // The trees of the last good run stay as they are.
    if (!packer.Errors().empty()) return 1;

    const int written = pack::WriteTrees(pack::BuildTrees(packer), output);
    fmt::print("Packed {} assets and {} tables; {} files changed.\n", packer.Assets().size(), packer.Tables().size(),
               written);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "vorlek-pack: {}\n", error.what());
    return 1;
}
