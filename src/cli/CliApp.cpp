#include "cli/CliApp.h"

#include "cli/CliIo.h"
#include "cli/CliMessages.h"
#include "cli/CmdCheck.h"
#include "cli/CmdCombos.h"
#include "cli/CmdFilter.h"
#include "cli/CmdGenerate.h"
#include "cli/CmdNormalize.h"
#include "cli/CmdResults.h"
#include "cli/CmdSimulate.h"
#include "cli/CmdStats.h"
#include "cli/CmdWheel.h"
#include "cli/CmdPrint.h"

#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>

namespace vtx::cli {

int run(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err)
{
    CLI::App app { "vantrix-cli: acesso por linha de comando ao Vantrix Studio", "vantrix-cli" };
    usePortugueseHelp(app);
    app.require_subcommand(1);

    CmdNormalize normalize(app);
    CmdCombos combos(app);
    CmdGenerate generate(app);
    CmdResults results(app);
    CmdFilter filter(app);
    CmdCheck check(app);
    CmdSimulate simulate(app);
    CmdStats stats(app);
    CmdWheel wheel(app);
    CmdPrint print(app);
    for (auto* sub : app.get_subcommands({}))
        sub->group("Comandos");
    app.footer("Use \"vantrix-cli COMANDO --help\" para ver as opções de cada comando.");

    if (argc < 2) {
        err << "vantrix-cli: informe um comando.\n\n" << app.help();
        return 2;
    }

    CliIo io { in, out, err };
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e, out, err);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e, out, err);
    } catch (const CLI::ParseError& e) {
        err << "vantrix-cli: " << describeParseError(e) << '\n'
            << "Use --help para ver os comandos e as opções.\n";
        return 2;
    }

    try {
        if (normalize.chosen())
            return normalize.execute(io);
        if (combos.chosen())
            return combos.execute(io);
        if (generate.chosen())
            return generate.execute(io);
        if (results.chosen())
            return results.execute(io);
        if (filter.chosen())
            return filter.execute(io);
        if (check.chosen())
            return check.execute(io);
        if (simulate.chosen())
            return simulate.execute(io);
        if (stats.chosen())
            return stats.execute(io);
        if (wheel.chosen())
            return wheel.execute(io);
        if (print.chosen())
            return print.execute(io);
    } catch (const std::exception& e) {
        err << "vantrix-cli: erro: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

int run(int argc, char** argv)
{
    return run(argc, argv, std::cin, std::cout, std::cerr);
}

} // namespace vtx::cli
