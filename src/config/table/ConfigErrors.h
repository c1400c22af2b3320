// The errors of the configuration layer. Loading raises the first two; look-ups raise the others.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace config {

// A value runs past the end of a table file.
class ConfigReadException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A table rejects one of its rows. It says where, so that the pack tool can point at the cell.
class RowException : public std::runtime_error {
public:
    RowException(const std::string& message, std::size_t rowIndex, std::string column)
        : std::runtime_error(message), RowIndex(rowIndex), Column(std::move(column)) {}

    std::size_t RowIndex;
    std::string Column;
};

class DuplicateKeyException : public RowException {
public:
    using RowException::RowException;
};

class KeyNotFoundException : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// A column was asked for by name as a type that it does not have.
class InvalidCastException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

} // namespace config
