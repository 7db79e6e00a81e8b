#include "core/settings/DataPaths.h"

#include "core/text/TextCase.h"

#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace vtx
{

namespace
{

    struct Defaults {
        std::mutex mutex;
        fs::path dataRoot;
        fs::path documents;
    };

    Defaults& defaults()
    {
        static Defaults d;
        return d;
    }

    fs::path fromEnvironment(const char* name)
    {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0')
            return {};
        return pathFromUtf8(value);
    }

} // namespace

void setDefaultDataRoot(fs::path root)
{
    std::lock_guard lock(defaults().mutex);
    defaults().dataRoot = std::move(root);
}

void setDefaultDocuments(fs::path folder)
{
    std::lock_guard lock(defaults().mutex);
    defaults().documents = std::move(folder);
}

fs::path dataRoot()
{
    if (auto env = fromEnvironment("VANTRIX_DATA_ROOT"); !env.empty())
        return env;
    std::lock_guard lock(defaults().mutex);
    if (defaults().dataRoot.empty())
        throw std::runtime_error("Could not find the data folder location.");
    return defaults().dataRoot;
}

fs::path documentsDir()
{
    if (auto env = fromEnvironment("VANTRIX_DOCUMENTS"); !env.empty())
        return env;
    std::lock_guard lock(defaults().mutex);
    if (defaults().documents.empty())
        throw std::runtime_error("Could not find MyDocuments folder location.");
    return defaults().documents;
}

fs::path pathFromUtf8(std::string_view utf8)
{
    return fs::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

std::string pathToUtf8(const fs::path& path)
{
    const std::u8string u8 = path.u8string();
    return std::string(reinterpret_cast<const char*>(u8.data()), u8.size());
}

fs::path resolveDataPath(const fs::path& root, std::string_view windowsRelative)
{
    fs::path result = root;
    bool folderExists = true;
    std::size_t start = 0;
    while (start <= windowsRelative.size()) {
        auto end = windowsRelative.find_first_of("\\/", start);
        if (end == std::string_view::npos)
            end = windowsRelative.size();
        const std::string_view part = windowsRelative.substr(start, end - start);
        start = end + 1;
        if (part.empty())
            continue;

        fs::path next = result / pathFromUtf8(part);
        std::error_code ec;
        // Once a folder is missing nothing below it can exist; skip the directory scans.
        if (folderExists && !fs::exists(next, ec)) {
            for (fs::directory_iterator it(result, ec), endIt; !ec && it != endIt; it.increment(ec)) {
                if (equalsIgnoreCase(pathToUtf8(it->path().filename()), part)) {
                    next = it->path();
                    break;
                }
            }
        }
        folderExists = folderExists && fs::exists(next, ec);
        result = std::move(next);
    }
    return result;
}

fs::path dataFile(std::string_view windowsRelative)
{
    return resolveDataPath(dataRoot(), windowsRelative);
}

fs::path documentsFile(std::string_view windowsRelative)
{
    return resolveDataPath(documentsDir(), windowsRelative);
}

std::optional<std::string> firstMissingInstalledFile(const fs::path& root)
{
    for (const auto rel : kInstalledFiles) {
        std::error_code ec;
        if (!fs::is_regular_file(resolveDataPath(root, rel), ec)) {
            const auto slash = rel.find_last_of('\\');
            return std::string(rel.substr(slash == std::string_view::npos ? 0 : slash + 1));
        }
    }
    return std::nullopt;
}

std::string missingInstalledFileMessage(std::string_view fileName)
{
    return "O arquivo " + std::string(fileName)
        + " não foi encontrado. Esse arquivo é padrão \r\nna instalação do software. A solução é reinstalar "
          "o "
          "software novamente. \r\nO software não funciona em pendrives ou drives removiveis! ";
}

} // namespace vtx
