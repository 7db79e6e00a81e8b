#pragma once
// "Repositório Plugins On-Line": one card per plugin of the on-line repository, with its help page
// and its installation (a download checked against the repository's SHA-256).

#include "net/update/TPluginServerVTX.h"

#include <QDialog>

class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace vtx::gui {

class TFormGerenciarPlugin;

class TFormRepositorioPlugins : public QDialog {
    Q_OBJECT
public:
    TFormRepositorioPlugins(TFormGerenciarPlugin& manager, QWidget* parent = nullptr);

    bool falhou() const { return m_failed; }
    const vtx::TListInfoPluginServer& lista() const { return m_list; }
    // The install picture of the card at this position.
    void instalar(int index);
    void ajuda(int index);

    // "Tamanho: 12 KB | Grátis" or "Tamanho: 12 KB | Comercial R$ 19,90".
    static QString linhaInformacao(const vtx::TInfoPluginServer& info);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* card(const vtx::TInfoPluginServer& info, int index);
    void marcarInstalado(QToolButton* button, const QString& hint);

    TFormGerenciarPlugin& m_manager;
    vtx::TListInfoPluginServer m_list;
    QScrollArea* m_scroll;
    QVBoxLayout* m_cards;
    bool m_failed = false;
    bool m_shownOnce = false;
};

} // namespace vtx::gui
