// Using and wearing what the player owns.
#include "backend/commands/Families.h"
#include "base/Text.h"
#include "config/content/EquipmentTables.h"
#include "config/content/ItemTables.h"

namespace backend {
namespace {

/// The (item id, amount) pairs that a self-select box offers.
Awards ChoicesOf(const config::ItemConfig& box) {
    // The text is cut at brackets, commas and spaces, so "[(1001, 5), (1002, 3)]" gives 1001, 5,
    // 1002, 3 and from these the pairs (1001, 5) and (1002, 3).
    const std::vector<std::string> numbers = base::Tokens(box.ResourceId, "[](), ");
    Awards choices;
    // A last number without a partner is left out, and one that does not parse counts as 0.
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
        choices.emplace_back(base::ParseInt(numbers[i]).value_or(0), base::ParseInt(numbers[i + 1]).value_or(0));
    return choices;
}

base::Json UseItem(Command& command) {
    const config::ItemConfig& box = Existing(command.tables.TbItem->GetOrDefault(command.Int("item_id")));
    Require(box.ResourceType == "self_pick", Code::NotAllowed);
    const Awards choices = ChoicesOf(box);

    Awards awards;
    std::int64_t opened = 0;
    // Maps the zero-based place of a pair in the box to the number of boxes spent on it. With {0:
    // 2, 2: 1} three boxes are opened, the first pair is granted twice and the third once, and
    // "amount" must be 3.
    for (const auto& [index, count] : command.Arg<Counts>("choices")) {
        Require(index >= 0 && index < std::ssize(choices) && count > 0, Code::BadRequest);
        awards.push_back(Times({choices[index]}, count).front());
        opened += count;
    }
    Require(opened == command.Int("amount", 1), Code::BadRequest);
    command.Spend(box.ItemId, opened);
    return command.Grant(awards);
}

base::Json AvatarWear(Command& command) {
    const auto type = command.Arg<std::string>("avatar_type");
    const int id = command.Int("avatar_id");
    const auto isIt = [&](const Avatar& owned) { return owned.avatar_type == type && owned.avatar_id == id; };
    // Only a skin that the player owns can be worn; the ledger keeps one per type, so the new one
    // replaces the old.
    Require(std::ranges::any_of(command.player.avatar, isIt), Code::Locked);
    command.player.ledger.worn[type] = id;
    return nullptr;
}

} // namespace

Params RollEquipment(Command& command, int equipmentId) {
    const config::EquipmentConfig& piece = command.tables.TbEquipment->Get(equipmentId);
    std::vector<const config::LinesConfig*> pool;
    std::vector<double> weights;
    for (const config::LinesConfig* line : command.tables.TbLines->DataList()) {
        // Only lines of the piece's own phase can be drawn. The pool and the weights are filled
        // together, because the index drawn from one is used in the other.
        if (line->Phase != piece.Phase) continue;
        pool.push_back(line);
        weights.push_back(line->AttributeProbabilityPercent);
    }

    Params params;
    // A drawn line stays in the pool, so one piece can get the same attribute twice. An empty pool
    // gives no lines.
    for (int count = 0; count < piece.LinesAmount && !pool.empty(); ++count) {
        const config::LinesConfig& line = *pool[command.world.random.Weighted(weights)];
        // The upper bound of Range is exclusive, hence the + 1: with Min 5 and Max 8 the value is
        // 5, 6, 7 or 8. Each line is an object with a single key, the attribute.
        params.lines.push_back(
            base::Json::object({{line.Attribute, command.world.random.Range(line.Min, line.Max + 1)}}));
    }
    return params;
}

void AddBelongingCommands(Commands& commands) {
    commands["use_item"] = UseItem;
    commands["avatar_wear"] = AvatarWear;
}

} // namespace backend
