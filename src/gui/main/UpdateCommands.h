#pragma once
// Program updates: the monthly reminder driven by the window's one-second timer, the background
// check for a newer version, and the update window of "Verificar Atualizações".
// The main window owns one and routes its menu actions here.

#include <QString>
#include <functional>
#include <optional>

class QSettings;

namespace vtx::gui {

class BetEditor;
class Tvantrix_principal;

class UpdateCommands {
public:
    explicit UpdateCommands(Tvantrix_principal& window);

    void verificacaoAutomatica(const std::function<int()>& newestCode);
    void verificarAtualizacoes();
    void setUpdateStore(QSettings* store);
    void reminderTick();

private:
    void showReminderAlert();
    Tvantrix_principal& w;
};

} // namespace vtx::gui
