#pragma once
// Bets leaving for a bet: to the card-printing page, as a "VTX Print" task, or to the operator's
// betting site with the bets on the clipboard. Also says which bets module and game the shown page is.
// The main window owns one and routes its menu actions here.

#include <QString>
#include <functional>
#include <optional>

class QSettings;

namespace vtx::gui {

class BetEditor;
class Tvantrix_principal;

class BettingCommands {
public:
    explicit BettingCommands(Tvantrix_principal& window);

    static int betSourceOfPage(int index);
    std::optional<int> gameOfShownPage() const;
    bool apostarHabilitado() const;
    void imprimirCartoesDoModulo();
    bool enviarTarefaVtx();
    QString enderecoAposta() const;
    bool apostarNoSite();

private:
    Tvantrix_principal& w;
};

} // namespace vtx::gui
