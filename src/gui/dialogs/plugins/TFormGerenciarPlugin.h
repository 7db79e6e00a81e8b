#pragma once
// "Gerenciar Plugins": the installed plugins with their state. Activating, deactivating and deleting
// only change the rows; "Aplicar" hands the rows to the main window, which writes them and restarts.
// Plugins are installed from a ".pvt" file or from the on-line repository, and updated from it.

#include <QDialog>
#include <QList>
#include <QPair>

class QLabel;
class QPushButton;
class QTableWidget;

namespace vtx {
class TPluginServerVTX;
}

namespace vtx::gui {

class PluginHost;

class TFormGerenciarPlugin : public QDialog {
    Q_OBJECT
public:
    // Status pictures of the image list.
    static constexpr int kAtivo = 90;
    static constexpr int kInativo = 91;
    static constexpr int kDeletar = 95;

    enum Column { NxColLogo, NxColPlugin, NxColVersao, NxColData, NxColAutor, NxColStatus, NxColDescricao, NxColID,
        NxColVersaoID, kColumns };

    TFormGerenciarPlugin(PluginHost& host, QWidget* parent = nullptr);
    ~TFormGerenciarPlugin() override;

    // (plugin ID, status) of every row, in row order.
    QList<QPair<QString, int>> estados() const;
    QTableWidget* grade() const { return m_grid; }

    // Adds the row of a plugin file of the plugins folder, or refreshes the row with its ID.
    bool adicionarLinha(const QString& path);
    void ativar();
    void desativar();
    void deletar();
    void aplicar();
    void instalarViaArquivo();
    void instalarViaRepositorio();
    void atualizarPlugins();

    PluginHost& host() { return m_host; }
    vtx::TPluginServerVTX servidor() const;

private:
    void selecionado();
    void setStatus(int row, int status);
    int status(int row) const;
    void totais();

    PluginHost& m_host;
    QTableWidget* m_grid;
    QLabel* m_total;
    QLabel* m_descricao;
    QPushButton* m_ativar;
    QPushButton* m_desativar;
    QPushButton* m_deletar;
};

} // namespace vtx::gui
