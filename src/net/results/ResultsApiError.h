#pragma once
// A failed exchange with the results web service: no connection, a timeout, an HTTP error status,
// an answer that is not the expected JSON or lacks a member. The text never carries the token.

#include <stdexcept>
#include <string>

namespace vtx {

class ResultsApiError : public std::runtime_error {
public:
    explicit ResultsApiError(const std::string& what)
        : std::runtime_error(what)
    {
    }
};

} // namespace vtx
