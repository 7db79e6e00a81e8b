#include "cli/CliApp.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace vtx::cli {

int run(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err)
{
    (void)in;
    CLI::App app{"vantrix-cli: acesso por linha de comando ao Vantrix Studio"};
    app.require_subcommand(1);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e, out, err);
    }
    return 0;
}

int run(int argc, char** argv)
{
    return run(argc, argv, std::cin, std::cout, std::cerr);
}

} // namespace vtx::cli
