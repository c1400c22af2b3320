// A row class's columns as data: their names, in file order, and where each lies in a row. There is one constant
// schema for each row class, made from its VORLEK_COLUMNS list. Only the generic code and the tools need this header.
#pragma once

#include "config/Enums.h"
#include "config/table/ConfigRowBase.h"

#include <memory>
#include <variant>

namespace config {

template <class... Cells>
using AnyMember = std::variant<Cells ConfigRowBase::*...>;

struct Column {
    std::string_view Name;
    AnyMember<int, float, bool, std::string, std::vector<int>, std::vector<std::string>, EnemyStatus,
              EnemyActiveBehaviourType, EnemyHurtBehaviourType, EffectPosition, BattleItemType, BattleItemEffectType,
              LottoType>
        Member;

    // Calls `visitor` with this column's cell of the row, by reference and as its own type.
    template <class Row, class Visitor>
    decltype(auto) Visit(Row& row, Visitor&& visitor) const {
        return std::visit([&](auto member) -> decltype(auto) { return visitor(row.*member); }, Member);
    }

    // Null when the column has another type.
    template <class Cell>
    const Cell* CellOf(const ConfigRowBase& row) const {
        const auto* member = std::get_if<Cell ConfigRowBase::*>(&Member);
        return member ? &(row.**member) : nullptr;
    }

    std::string TextOf(const ConfigRowBase& row) const;
};

struct RowSchema {
    std::string_view ClassName;
    std::unique_ptr<ConfigRowBase> (*Create)();
    std::vector<Column> Columns;

    const Column* Find(std::string_view name) const;
    // The columns stem1, stem2, ... up to the first number that is missing.
    std::vector<const Column*> Group(std::string_view stem) const;

    template <class Row, class Cell>
    void Add(std::string_view name, Cell Row::* member) {
        Append(name, static_cast<Cell ConfigRowBase::*>(member));
    }

private:
    void Append(std::string_view name, decltype(Column::Member) member);
};

} // namespace config
