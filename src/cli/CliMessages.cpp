#include "cli/CliMessages.h"

namespace vtx::cli {

void usePortugueseHelp(CLI::App& app)
{
    auto fmt = app.get_formatter();
    fmt->label("Usage", "Uso");
    fmt->label("OPTIONS", "OPÇÕES");
    fmt->label("SUBCOMMAND", "COMANDO");
    fmt->label("SUBCOMMANDS", "COMANDOS");
    fmt->label("REQUIRED", "OBRIGATÓRIO");
    fmt->label("Positionals", "Argumentos");
    fmt->label("Needs", "Requer");
    fmt->label("Excludes", "Exclui");
    fmt->column_width(24);
    app.option_defaults()->group("Opções");
    app.set_help_flag("-h,--help", "Mostra esta ajuda e termina");
}

std::string describeParseError(const CLI::ParseError& error)
{
    const std::string text = error.what();
    if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
        const auto colon = text.find(": ");
        return "argumento não esperado: " + (colon == std::string::npos ? text : text.substr(colon + 2));
    }
    if (text == "A subcommand is required")
        return "informe um comando válido";
    return text;
}

} // namespace vtx::cli
