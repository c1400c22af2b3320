// Texts by id: translations, server result codes, parts of random names, help pages and chat emojis.
#pragma once

#include "config/table/Table.h"

namespace config {

struct LanguageConfig : ConfigRowBase {
    VORLEK_COLUMNS(LanguageConfig, (int, Id), (std::string, English), (std::string, Schinese));
};

// The table names no key column, so the default key of Table applies, and it inherits the
// constructors because it builds no index of its own.
class TbLanguage : public Table<LanguageConfig> {
public:
    using Table::Table;
};

struct CodeConfig : ConfigRowBase {
    VORLEK_COLUMNS(CodeConfig, (int, Id), (std::string, Code));
};

class TbCode : public Table<CodeConfig> {
public:
    using Table::Table;
};

struct NameConfig : ConfigRowBase {
    VORLEK_COLUMNS(NameConfig, (int, Id), (std::string, Type), (std::string, Name));
};

// Rows are not grouped by Type here; a caller that wants the names of one Type has to pick them
// out itself.
class TbName : public Table<NameConfig> {
public:
    using Table::Table;
};

struct HelpConfig : ConfigRowBase {
    VORLEK_COLUMNS(HelpConfig, (int, Id), (std::string, Title), (std::string, Describe));
};

class TbHelp : public Table<HelpConfig> {
public:
    using Table::Table;
};

struct EmojiConfig : ConfigRowBase {
    VORLEK_COLUMNS(EmojiConfig, (int, Id), (int, Index), (std::string, Name), (std::string, SpriteAsset));
};

// Lookups go by the default key and not by Index, which is an ordinary column here.
class TbEmoji : public Table<EmojiConfig> {
public:
    using Table::Table;
};

} // namespace config
