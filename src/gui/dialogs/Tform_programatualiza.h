#pragma once
// "Atualização": asks the update service for the newest version 1.5 s after opening (on a worker
// thread), shows whether there is one, downloads its installer into "Atualizacoes" of the documents
// folder and offers to run it only when its checksum matches. A download that breaks is named and can
// be tried again.

#include "net/update/TAtualizacaoPrograma.h"

#include <QDialog>
#include <QFile>
#include <QPointer>

#include <functional>
#include <memory>

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTimer;

namespace vtx::gui {
class BusyAnimation;
}

namespace vtx::gui {

class Tform_programatualiza : public QDialog {
    Q_OBJECT
public:
    using FetcherFactory = std::function<std::unique_ptr<vtx::HttpFetcher>()>;

    explicit Tform_programatualiza(QString baseUrl, QWidget* parent = nullptr);
    ~Tform_programatualiza() override;

    // Tests hand in their own answers.
    static void setFetcherFactory(FetcherFactory factory);
    // The check without the 1.5 s wait (tests).
    void verificarAgora();
    // Runs the downloaded installer; false when it could not be started (tests replace it).
    static void setExecutor(std::function<bool(const QString&)> run);
    // The maker's updates page of the links.
    static QString linkAtualizacoes();
    bool animando() const;

    QString paginaAtual() const;
    const vtx::InfoAtualizacao& info() const { return m_info; }

    void bt_downloadClick();

Q_SIGNALS:
    void verificado();

private:
    void mostrarResultado(const vtx::InfoAtualizacao& info);
    void downloadTerminado();

    QString m_baseUrl;
    vtx::InfoAtualizacao m_info;
    QStackedWidget* m_pages;
    QLabel* m_status;
    QLabel* m_version;
    QLabel* m_date;
    QPushButton* m_download;
    QProgressBar* m_progress;
    QPushButton* m_close;
    QTimer* m_timer;
    BusyAnimation* m_animation;
    QNetworkAccessManager* m_net = nullptr;
    QPointer<QNetworkReply> m_reply;
    std::unique_ptr<QFile> m_file;
    QString m_target;
    bool m_downloadFinished = false;
    bool m_closing = false; // the user closed the window: a stopped download is no failure
};

} // namespace vtx::gui
