/*
 * Binds command-line flags to fields of the caller's Options. AddOptions itself stores no parsed
 * value: the bindings keep references, and parsing the program later writes through them, so the
 * Options must outlive the parse.
 */
#include "app/Options.h"

#include "base/Files.h"
#include "engine/net/Url.h"

#include <CLI/CLI.hpp>

namespace app {
namespace {

// The words must follow the enumerators' order, counted from 0, because a word's position becomes
// the value: "updatable" is at 2, which is Resources::Updatable.
template <class Choice>
void AddChoice(CLI::App& program, const char* name, Choice& choice, std::vector<std::string> words, const char* help) {
    // Copies the words because it runs during parsing, after AddChoice has returned.
    const auto choose = [&choice, words](const std::string& word) {
        choice = static_cast<Choice>(std::ranges::find(words, word) - words.begin());
    };
    // The membership check runs before choose, so the search there finds its word.
    program.add_option_function<std::string>(name, choose, help)
        ->check(CLI::IsMember(words))
        ->default_str(words[static_cast<std::size_t>(choice)]);
}

} // namespace

void AddOptions(CLI::App& program, Options& options) {
    program.set_version_flag("--version", "Vorlek " VORLEK_VERSION);
    program.add_option("--home", options.home, "Where saves, settings and logs are kept")
        ->type_name("DIR")
        ->check(base::HomeFolderRefusal);
    const auto setServer = [&options](const std::string& address) {
        if (const auto refusal = engine::RefusalOf(address, "http")) throw CLI::ValidationError("--server", *refusal);
        options.server = address.ends_with('/') ? address : address + "/";
    };
    program.add_option_function<std::string>("--server", setServer, "A server to use in place of the local one")
        ->type_name("URL");
    AddChoice(program, "--sdk", options.sdk, {"publisher", "plain"}, "Who handles login, payment and ads");
    AddChoice(program, "--resources", options.resources, {"editor", "package", "updatable"},
              "Loose files, packs, or packs that the server may update");
    program.add_option("--platform", options.platform, "The content server's folder to update from")
        ->capture_default_str();
}

} // namespace app
