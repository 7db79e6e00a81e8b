#pragma once
// The "Bolão" menu: quota receipts of the shown page's bets ("Gerar Cotas de Bolões") and the
// check-marks PDF of a bets file against a draw ("Gera PDF com Marcações de Confêrencia").
// The main window owns one and routes its menu actions here.

#include <QString>
#include <functional>
#include <optional>

class QSettings;

namespace vtx::gui {

class BetEditor;
class Tvantrix_principal;

class PoolCommands {
public:
    explicit PoolCommands(Tvantrix_principal& window);

    bool gerarCotasBolao(const QString& chosenFile);
    bool pdfMarcacoes();

private:
    Tvantrix_principal& w;
};

} // namespace vtx::gui
