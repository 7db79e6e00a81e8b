#pragma once
// The one exception type of the store layer: a failed connection, statement or import, with the
// driver's or reader's message, so the operation that asked can report it.

#include <stdexcept>
#include <string>

namespace vtx
{

class StoreError : public std::runtime_error
{
public:
    explicit StoreError(const std::string& what)
        : std::runtime_error(what)
    {
    }
};

} // namespace vtx
