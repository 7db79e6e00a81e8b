#pragma once
// The streams a command works with; replaceable so tests can drive commands in-process.

#include <iosfwd>

namespace vtx::cli {

struct CliIo {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

} // namespace vtx::cli
