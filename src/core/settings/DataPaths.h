#pragma once
// Where the program's files live: the data root (installed data) and the documents folder (the
// user's own files). The application sets the platform defaults at start-up; the environment
// variables VANTRIX_DATA_ROOT and VANTRIX_DOCUMENTS take precedence, so tests and portable
// set-ups can point the program elsewhere.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vtx
{

inline constexpr std::string_view kAppTitle = "Vantrix Studio 2.9";

void setDefaultDataRoot(std::filesystem::path root);
void setDefaultDocuments(std::filesystem::path folder);

// Throws std::runtime_error when neither the environment nor the application supplied a folder.
std::filesystem::path dataRoot();
// Throws std::runtime_error("Could not find MyDocuments folder location.") when none is known.
std::filesystem::path documentsDir();

// A path written the Windows way ("config\\config.ini", "Config\\param_premiacao.dat") below
// root. Each component matches an existing entry without regard to case, so the installed names
// are found on case-sensitive file systems; components that do not exist are used as written.
std::filesystem::path resolveDataPath(const std::filesystem::path& root, std::string_view windowsRelative);

std::filesystem::path dataFile(std::string_view windowsRelative);
std::filesystem::path documentsFile(std::string_view windowsRelative);

// UTF-8 text <-> path, independent of the platform's narrow encoding.
std::filesystem::path pathFromUtf8(std::string_view utf8);
std::string pathToUtf8(const std::filesystem::path& path);

// The installed files checked at start-up, in the order they are checked.
inline constexpr std::string_view kInstalledFiles[] = {
    "config\\config.ini",
    "config\\times.cps",
    "config\\param_premiacao.dat",
    "resultados\\base_dados_universal.vbd",
    "resultados\\base_estatisticas.vbd",
    "impressao\\cartelas_imprimir.vbd",
    "impressao\\bolao.vbd",
};

// The name (without folder) of the first installed file missing under root, or nullopt.
std::optional<std::string> firstMissingInstalledFile(const std::filesystem::path& root);

// The text shown when an installed file is missing.
std::string missingInstalledFileMessage(std::string_view fileName);

} // namespace vtx
