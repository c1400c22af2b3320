// libFuzzer targets for everything that reads bytes from outside: vorlek-fuzz --target=NAME [libFuzzer's options].
// Each starts from samples of real input. A reader may throw; it may not crash, leak or hang.
#include "backend/Server.h"
#include "backend/commands/Families.h"
#include "base/Files.h"
#include "base/Guard.h"
#include "base/Log.h"
#include "base/Text.h"
#include "config/TableCatalogue.h"
#include "config/table/ConfigByteBuffer.h"
#include "engine/render/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/window/Display.h"
#include "framework/resource/ResourceList.h"
#include "server/routing/MainSceneData.h"
#include "shell/store/StoredValue.h"
#include "startup/update/AssemblyInfo.h"
#include "startup/update/FileUtils.h"
#include "tools/drive/Game.h"

namespace {

using Reader = std::function<void(const std::string& input)>;

/// What a target needs for the whole of a run.
struct Bench {
    // The corpus takes the samples that a target writes while it is set up; home is the folder
    // given to the game or the server.
    base::TemporaryFolder corpus, home;
    std::optional<drive::Driver> driver;
    std::optional<backend::Server> server;
    Reader read;
    int samples = 0;

    drive::Driver& Launch() { return driver.emplace(drive::DriverOptions{{.home = home.Path()}}); }
    void Sample(const std::string& bytes) { base::WriteFile(corpus.Path() / std::to_string(++samples), bytes); }
};

// Only std::exception is a permitted refusal. Anything else that is thrown passes through and ends
// the run as a failure.
template <class Work>
void MayThrow(Work work) {
    try {
        work();
    } catch (const std::exception&) {
    }
}

// Throws if the file cannot be read, so a missing sample stops the run at its start.
std::string Packed(const std::filesystem::path& name) {
    return base::ReadFile(base::ContentFolder() / "package" / name).value();
}

// The first byte chooses the table.
Reader Table(Bench& bench) {
    const std::span<const config::TableSlot> slots = config::TableSlots();
    for (const auto& file : std::filesystem::directory_iterator(base::ContentFolder() / "package/TableConfig/Datas"))
        for (std::size_t i = 0; i < slots.size(); ++i)
            if (file.path().filename().string().starts_with(slots[i].FileName() + "."))
                bench.Sample(static_cast<char>(i) + *base::ReadFile(file));
    return [slots](const std::string& input) {
        config::Tables tables;
        // There is a first byte to cut off, since empty inputs are turned away before a reader is
        // called. Fresh tables for each input keep one from affecting the next.
        config::ConfigByteBuffer buffer(input.substr(1));
        // Through unsigned char, since a negative char would turn into a huge index before the
        // remainder is taken. With 3 tables, a first byte of 5 chooses slot 2.
        slots[static_cast<unsigned char>(input[0]) % slots.size()].Build(tables, buffer);
    };
}

Reader Store(Bench& bench) {
    // One sample for each kind of value: text, integer, boolean and fraction.
    for (const shell::StoredValue& value :
         {shell::StoredValue("text"), shell::StoredValue(7), shell::StoredValue(true), shell::StoredValue(0.5)})
        bench.Sample(shell::EncodeStoredValue(value));
    return [](const std::string& input) { shell::DecodeStoredValue(input); };
}

Reader Versions(Bench& bench) {
    bench.Launch().UntilForm("UILoginForm");
    bench.Sample(Packed("ResourceList.json"));
    bench.Sample(Packed("TableConfig/ConfigVersion.xml"));
    const std::string modules = Packed("HotCodeAssemblies/AssembliesVersion.dat");
    // Only the part before the first separator; if there is none, find() gives npos and the whole
    // text is the sample.
    bench.Sample(modules.substr(0, modules.find(startup::AssemblyFileData::GetSeparator())));
    return [](const std::string& input) {
        std::string version;
        // Each parser sees each input, whatever its format. The guards keep a refusal by one from
        // hiding the input from the next; the last one's refusal is caught by the caller.
        MayThrow([&] { framework::ResourceList::Parse(input); });
        MayThrow([&] { startup::FileUtils::AnalyConfigXml(input, version); });
        for (const auto& module : base::FromJson<std::vector<startup::AssemblyInfo>>(base::ParseJson(input)))
            module.RequireSafePaths();
    };
}

Reader Text(Bench& bench) {
    bench.Launch();
    // Tags of several forms, some left open, next to Chinese text and an emoji joined from several
    // code points, which must not be cut apart byte by byte.
    bench.Sample("<color=#F36868>12</color>/<#00ff00>40 <sprite=3><sprite=ui_coin><br><size=150%><b><i><u>大家好</u> "
                 "👨‍👩‍👧 wrap me");
    engine::Node* canvas = engine::Node::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* label = engine::Node::Create("Label", canvas)->AddComponent<engine::Label>();
    label->GetNode()->SetSize({300, 120});
    // A narrow box with wrapping, ellipsis and outline all on, so that long or odd input meets
    // each of them.
    label->style = {.minSize = 16, .wrap = true, .ellipsis = true, .outline = 3};
    return [label](const std::string& input) {
        label->SetText(input);
        // Setting the text is followed by a capture of the display, so the input is taken through
        // drawing too. The one label is kept for all inputs.
        engine::Engine::Get().GetDisplay().Capture();
    };
}

backend::Response Post(backend::Server& server, std::string name, std::string body, std::string token = {},
                       int id = 0) {
    return server.Handle({"POST", std::move(name), std::move(body), std::move(token), std::to_string(id)});
}

base::Json LogIn(backend::Server& server) {
    // Logs in with an empty token and request id 0; the caller picks the token or the user's data
    // from the reply.
    return base::ParseJson(Post(server, "channels_login", R"({"uuid":"fuzz","area":1})").body)["data"];
}

Reader Reply(Bench& bench) {
    drive::EnterHall(bench.Launch());
    const base::Json snapshot = LogIn(*bench.driver->GetServer())["user_info"];
    // Each top-level entry of a real login snapshot becomes a block of its own, which gives the
    // fuzzer small samples to change.
    for (const auto& [key, value] : snapshot.items())
        bench.Sample(base::Json::object({{key, value}}).dump());
    bench.Sample(
        R"({"main_to":{"level":3},"cost":{"money":5},"award":{"11001":2},"item_cost":{"11001":1},"equipment":{"1":null}})");
    return [](const std::string& input) {
        const base::Json block = base::ParseJson(input);
        // The same block is applied as a change and then as a full state, each guarded so that a
        // refusal of the first does not skip the second. The hall keeps what it took from earlier
        // inputs.
        for (const bool incremental : {true, false})
            MayThrow([&] { server::Hall().Dispatcher(block, incremental, "get_character_info"); });
    };
}

// The first line is the method and the target; the rest is the body, and also the range.
Reader Server(Bench& bench) {
    backend::Server& server = bench.server.emplace(backend::ServerOptions{base::ContentFolder(), bench.home.Path()});
    // One sample per command, all with the same body, whose fields serve various commands.
    for (const auto& [name, handler] : backend::AllCommands())
        bench.Sample("POST " + name + "\n" +
                     R"({"amount":1,"goods_id":1,"award_id":1,"item_id":15001,"equipment_class":1,"batch":true})");
    bench.Sample("GET /Default0/Android/ResourceVersion.txt\nbytes=1-5");
    // The token comes from one login before the run, and the id counts up from 1 with each input,
    // so no request repeats the login's 0.
    return [&server, token = LogIn(server)["token"].get<std::string>(), id = 0](const std::string& input) mutable {
        // Without a line break find() gives npos, and the last byte is taken as the line's end, so
        // that the body's substr() starts at the size at most: "GET /a" becomes "GET /" with an
        // empty body.
        const std::size_t lineEnd = std::min(input.find('\n'), input.size() - 1);
        // The first word is the method and the last the target; a single word serves as both.
        const std::vector<std::string> words = base::Split(input.substr(0, lineEnd), ' ');
        const std::string body = input.substr(lineEnd + 1);
        server.Handle({words.front(), words.back(), body, token, std::to_string(++id), body});
        // Stricter than the other targets: an exception that was caught and counted on the way is
        // a failure here. abort() is used because a throw would be swallowed by MayThrow.
        if (base::CaughtExceptionCount() > 0) std::abort();
    };
}

// libFuzzer leaves through exit(), after the thread's context has gone, so the bench is never taken down.
Bench& TheBench() {
    static Bench* const bench = new Bench;
    return *bench;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    const std::map<std::string, Reader (*)(Bench&)> targets = {
        {"--target=table", Table}, {"--target=store", Store}, {"--target=versions", Versions},
        {"--target=text", Text},   {"--target=reply", Reply}, {"--target=server", Server}};
    // The target has to be the first argument, spelled exactly as in the map.
    const auto target = *count > 1 ? targets.find((*arguments)[1]) : targets.end();
    if (target == targets.end()) {
        std::fputs("usage: vorlek-fuzz --target=table|store|versions|text|reply|server [libFuzzer's options]\n",
                   stderr);
        std::exit(2);
    }
    Bench& bench = TheBench();
    // The folders are removed by hand because the bench, and with it their destructors, is never
    // run down.
    std::atexit([] {
        for (const base::TemporaryFolder* folder : {&TheBench().corpus, &TheBench().home})
            std::filesystem::remove_all(folder->Path());
    });
    // Writes the samples, so it must come before libFuzzer reads its corpus folder, which it does
    // after this function returns.
    bench.read = target->second(bench);
    // Silenced only once the set-up is over. Targets that launch no game, namely table, store and
    // server, keep their log.
    if (bench.driver) base::SetLogSink(nullptr);

    // The samples take the target's place among the arguments, unless the caller has named an input to run.
    const bool replay = *count > 2 && (*arguments)[*count - 1][0] != '-';
    // "--target=store -runs=10" gets the corpus folder, while "--target=store input" is left as it
    // is. libFuzzer adds its finds to the first folder named, so they go with the corpus at exit.
    // The pointer stays valid because the bench is not destroyed.
    if (!replay) (*arguments)[1] = const_cast<char*>(bench.corpus.Path().c_str());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    // libFuzzer also tries an empty input, which the readers are not made for: one takes input[0],
    // another size() - 1.
    if (size > 0) MayThrow([&] { TheBench().read({data, size}); });
    return 0;
}
