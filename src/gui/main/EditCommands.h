#pragma once
// The Edit menu and toolbar: which editor they act on (`editor_atual`), which of their actions apply
// to the shown page, and the commands that rewrite the editor ("Auto Formatação", "Gerar Time / Mês").
// The main window owns one and routes its menu actions here.

#include <QString>
#include <functional>
#include <optional>

class QSettings;

namespace vtx::gui {

class BetEditor;
class Tvantrix_principal;

class EditCommands {
public:
    explicit EditCommands(Tvantrix_principal& window);

    void updateEditActions();
    void runEdit(const std::function<void(BetEditor*)>& fn);
    void autoFormat();
    void gerarTimeMes();

private:
    Tvantrix_principal& w;
};

} // namespace vtx::gui
