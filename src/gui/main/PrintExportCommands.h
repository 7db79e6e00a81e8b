#pragma once
// The shown page's bets leaving the program as files and paper: "Exportar ..." (text, or a table as
// spreadsheet, CSV, HTML or PDF) and the listing "Folha de Jogos" (preview and print through the
// listings' printer and settings).
// The main window owns one and routes its menu actions here.

#include <QString>
#include <functional>
#include <optional>

class QSettings;

namespace vtx::gui {

class BetEditor;
class Tvantrix_principal;

class PrintExportCommands {
public:
    explicit PrintExportCommands(Tvantrix_principal& window);

    bool exportarArquivo(const QString& chosenFile);
    bool folhaDeJogos(bool preview);

private:
    Tvantrix_principal& w;
};

} // namespace vtx::gui
