/*
 * Turns one line of text into one driver action and a JSON reply. Execute splits the line into a
 * name and words, puts them in a Call, and Run looks for the entry of kCommands whose name and
 * word count fit. The entry's function takes its arguments from the Call, acts on the driver and
 * may add keys to the reply. Whatever is thrown on the way from Run down becomes the error text of
 * a failed reply, so the functions here simply throw when an argument is wrong.
 */
#include "tools/drive/Commands.h"

#include "base/Text.h"
#include "engine/window/Screen.h"
#include "tools/drive/Campaign.h"
#include "tools/drive/Chores.h"
#include "tools/drive/ContactSheet.h"
#include "tools/drive/Game.h"
#include "tools/drive/RunBot.h"
#include "tools/drive/Sight.h"

#include <iomanip>
#include <sstream>

namespace drive {
namespace {

// A line's words, of which one in double quotes may hold blanks.
struct Call {
    Driver& driver;
    // The command's own name is not among them, so words[0] is its first argument.
    std::vector<std::string> words;
    // Everything after the command's name, as it was written.
    std::string rest;
    // Commands that only act leave this as it is; those with something to tell add their keys
    // beside "ok".
    base::Json reply = {{"ok", true}};

    // A word that is missing gives the fallback, which is how optional time limits work; a word
    // that is there but wrong throws instead.
    float Number(std::size_t index, float fallback = 0) const {
        if (index >= words.size()) return fallback;
        const std::optional<float> number = base::ParseFloat(words[index]);
        // NaN is not below 0, so the sign test alone would let it through.
        if (!number || !std::isfinite(*number) || *number < 0)
            throw std::runtime_error("Not a number from 0 up: " + words[index]);
        return *number;
    }
    // Has no fallback and does not check the index, so the command's fewestWords must cover it.
    // Unlike Number, it lets negative values pass.
    int Integer(std::size_t index) const {
        const std::optional<int> number = base::ParseInt(words[index]);
        if (!number) throw std::runtime_error("Not a whole number: " + words[index]);
        return *number;
    }
    // Scripts count from the top left, as a screenshot does.
    base::Vec2 Point(std::size_t index) const { return {Number(index), engine::Screen::kHeight - Number(index + 1)}; }
};

// The usage is also the key: its first word is the name that Run compares. The two counts leave
// the name out.
struct Command {
    std::string_view usage;
    std::size_t fewestWords, mostWords;
    void (*run)(Call& call);
};

void Until(Call& call) {
    if (call.words[0] == "form")
        call.driver.UntilForm(call.words[1], call.Number(2, 30));
    else if (call.words[0] == "procedure")
        call.driver.UntilProcedure(call.words[1], call.Number(2, 30));
    else
        throw std::runtime_error("One can wait for a form or a procedure");
}

// From and to: two points or two nodes. The place to drop on need not take hits.
std::pair<base::Vec2, base::Vec2> Stroke(Call& call) {
    // Words 0 and 1 are the start, words 2 and 3 the end.
    if (call.words.size() == 4) return {call.Point(0), call.Point(2)};
    if (call.words.size() == 3) throw std::runtime_error("A drag takes two nodes or four numbers");
    const engine::Node* target = Driver::Find(call.words[1]);
    if (!target) throw std::runtime_error("There is no visible node " + call.words[1]);
    // PointOn throws when the start cannot be reached, while the end is just the centre of the
    // node's rectangle.
    return {Driver::PointOn(call.words[0]), engine::Screen::RectOf(target).Center()};
}

void Drag(Call& call) {
    const auto [from, to] = Stroke(call);
    call.driver.Drag(from, to);
}

void Swipe(Call& call) {
    const auto [from, to] = Stroke(call);
    call.driver.Swipe(from, to);
}

// The first command of that name that takes so many words is the one.
void Play(Call& call, bool attentive) {
    // Without a word, the limit stays at PlayStyle's own default.
    PlayStyle style{.attentive = attentive};
    if (!call.words.empty()) style.limitSeconds = call.Number(0);
    call.reply.update(base::ToJson(PlayRun(call.driver, style)));
}

// Run takes the first entry that fits, so entries that share a name need word counts that do not
// overlap, as the two for "tap" do with 1 and 2. "type" has no upper limit because it sends the
// rest of the line as written, with its blanks and quotes.
const Command kCommands[] = {
    {"wait SECONDS", 1, 1, [](Call& call) { call.driver.Wait(call.Number(0)); }},
    {"until form|procedure NAME [SECONDS]", 2, 3, Until},
    {"tap NODE", 1, 1, [](Call& call) { call.driver.Tap(call.words[0]); }},
    {"tap X Y", 2, 2, [](Call& call) { call.driver.Tap(call.Point(0)); }},
    {"drag FROM TO, drag X1 Y1 X2 Y2", 2, 4, Drag},
    {"quicktap NODE", 1, 1, [](Call& call) { call.driver.QuickTap(Driver::PointOn(call.words[0])); }},
    {"quicktap X Y", 2, 2, [](Call& call) { call.driver.QuickTap(call.Point(0)); }},
    {"swipe FROM TO, swipe X1 Y1 X2 Y2", 2, 4, Swipe},
    {"type TEXT", 1, SIZE_MAX, [](Call& call) { call.driver.Type(call.rest); }},
    {"login", 0, 0, [](Call& call) { LogIn(call.driver); }},
    {"hall", 0, 0, [](Call& call) { EnterHall(call.driver); }},
    {"play [SECONDS]", 0, 1, [](Call& call) { Play(call, true); }},
    {"coast [SECONDS]", 0, 1, [](Call& call) { Play(call, false); }},
    {"chores", 0, 0, [](Call& call) { DoChores(call.driver); }},
    {"campaign DAYS", 1, 1,
     [](Call& call) { call.reply.update(base::ToJson(PlayCampaign(call.driver, call.Integer(0)))); }},
    {"dismiss", 0, 0, [](Call& call) { ClosePopups(call.driver); }},
    {"set FIELD VALUE", 2, 2,
     [](Call& call) {
         // The value is read as JSON first and kept as text if that fails: 5 is a number, abc a
         // string. Execute has already removed the outer quotes, so "5" is a number too, and the
         // string needs "\"5\"".
         SetField(call.driver, call.words[0], base::TryParseJson(call.words[1]).value_or(call.words[1]));
     }},
    {"give ITEM AMOUNT", 2, 2, [](Call& call) { Give(call.driver, call.Integer(0), call.Integer(1)); }},
    {"sleep HOURS", 1, 1, [](Call& call) { call.driver.Sleep(call.Number(0)); }},
    {"monkey N", 1, 1, [](Call& call) { call.driver.Monkey(base::ToInt(call.Number(0))); }},
    {"open NAME", 1, 1, [](Call& call) { Open(call.driver, call.words[0]); }},
    {"tree", 0, 0, [](Call& call) { call.reply["nodes"] = VisibleNodes(); }},
    {"state", 0, 0, [](Call& call) { call.reply.update(State(call.driver)); }},
    {"shot FILE", 1, 1, [](Call& call) { call.driver.Screenshot(call.words[0]); }},
    {"sprites FILE [TEXT]", 1, 2,
     [](Call& call) {
         call.reply["sprites"] = WriteContactSheet(call.words[0], call.words.size() > 1 ? call.words[1] : "");
     }},
};

void Run(Call& call, const std::string& name) {
    std::vector<std::string> usages;
    for (const Command& command : kCommands) {
        // The whole first word must match. A usage without a blank, such as "login", is itself the
        // name.
        if (command.usage.substr(0, command.usage.find(' ')) != name) continue;
        if (call.words.size() >= command.fewestWords && call.words.size() <= command.mostWords)
            return command.run(call);
        // Collected only when the name fits but the count does not: a bare "tap" fails with
        // "Usage: tap NODE, tap X Y".
        usages.emplace_back(command.usage);
    }
    throw std::runtime_error(usages.empty() ? "Unknown command: " + name : "Usage: " + base::Join(usages, ", "));
}

} // namespace

base::Json Execute(Driver& driver, std::string_view line) {
    line = base::Trim(line);
    const std::string name(line.substr(0, line.find_first_of(" \t")));
    Call call{driver, {}, std::string(base::Trim(line.substr(name.size())))};
    std::istringstream stream(call.rest);
    // Blanks are skipped before looking for the end, so a command without arguments gets no words
    // rather than one empty word.
    for (std::string word; stream >> std::ws, stream.peek() != EOF;) {
        stream >> std::quoted(word);
        call.words.push_back(word);
    }
    try {
        Run(call, name);
        return call.reply;
    } catch (const std::exception& error) {
        // A fresh object, so nothing that the command had already put in its reply gets out.
        return {{"ok", false}, {"error", error.what()}};
    }
}

} // namespace drive
