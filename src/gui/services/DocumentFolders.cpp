#include "gui/services/DocumentFolders.h"

#include "core/settings/DataPaths.h"

#include <exception>

namespace vtx::gui {

QString exportedGamesFolder()
{
    try {
        return QString::fromStdString(pathToUtf8(documentsFile("Jogos Exportados")));
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace vtx::gui
