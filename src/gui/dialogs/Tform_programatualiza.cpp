#include "gui/dialogs/Tform_programatualiza.h"

#include "core/settings/DataPaths.h"
#include "gui/services/AppContext.h"
#include "net/results/QtHttpFetcher.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace vtx::gui {

namespace {

Tform_programatualiza::FetcherFactory& factory()
{
    static Tform_programatualiza::FetcherFactory f;
    return f;
}

QWidget* page(QStackedWidget* pages, const char* name, const QString& text, QVBoxLayout** layoutOut = nullptr)
{
    auto* w = new QWidget(pages);
    w->setObjectName(QLatin1String(name));
    auto* l = new QVBoxLayout(w);
    auto* label = new QLabel(text, w);
    label->setWordWrap(true);
    l->addWidget(label);
    if (layoutOut)
        *layoutOut = l;
    pages->addWidget(w);
    return w;
}

} // namespace

void Tform_programatualiza::setFetcherFactory(FetcherFactory f)
{
    factory() = std::move(f);
}

Tform_programatualiza::Tform_programatualiza(QString baseUrl, QWidget* parent)
    : QDialog(parent)
    , m_baseUrl(std::move(baseUrl))
{
    setObjectName(QStringLiteral("Tform_programatualiza"));
    setWindowTitle(QStringLiteral("Atualização"));
    auto* banner = new QLabel(QStringLiteral("<b>Verificar Atualização</b><br>Procura uma versão mais nova do programa no site."), this);
    m_pages = new QStackedWidget(this);

    QVBoxLayout* l = nullptr;
    page(m_pages, "page_inicio", QString(), &l);
    m_status = new QLabel(QStringLiteral("Conectando ao servidor. Aguarde ..."), m_pages->widget(0));
    m_status->setObjectName(QStringLiteral("status_net"));
    l->addWidget(m_status);
    page(m_pages, "page_erro",
        QStringLiteral("Infelizmente devido a problemas do site ou de sua rede, não conseguimos uma conexão com o servidor "
                       "para a verificação de atualização.\n\nPoderá visitar manualmente o link abaixo, verificando se há "
                       "uma atualização disponível."));
    page(m_pages, "page_atualizar",
        QStringLiteral("Há uma atualização disponível no site para download. Para dar inicio, baixe o arquivo clicando no "
                       "botão \"Download\" logo abaixo."),
        &l);
    m_version = new QLabel(m_pages->widget(2));
    m_version->setObjectName(QStringLiteral("versaoprograma"));
    m_date = new QLabel(m_pages->widget(2));
    m_date->setObjectName(QStringLiteral("dataprograma"));
    m_download = new QPushButton(QStringLiteral("Download"), m_pages->widget(2));
    m_download->setObjectName(QStringLiteral("bt_download"));
    m_progress = new QProgressBar(m_pages->widget(2));
    m_progress->setObjectName(QStringLiteral("progresso"));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    for (QWidget* w : { static_cast<QWidget*>(m_version), static_cast<QWidget*>(m_date), static_cast<QWidget*>(m_download),
             static_cast<QWidget*>(m_progress) })
        l->addWidget(w);
    page(m_pages, "page_naoha", QStringLiteral("Sua versão é a mais atual seguindos os parâmetros atualizados do servidor."));

    m_close = new QPushButton(QStringLiteral("OK"), this);
    m_close->setObjectName(QStringLiteral("bt_cancel"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(banner);
    layout->addWidget(m_pages, 1);
    layout->addWidget(m_close, 0, Qt::AlignRight);
    resize(480, 300);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("contador"));
    m_timer->setSingleShot(true);
    m_timer->setInterval(1500);
    connect(m_timer, &QTimer::timeout, this, &Tform_programatualiza::verificarAgora);
    connect(m_download, &QPushButton::clicked, this, &Tform_programatualiza::bt_downloadClick);
    connect(m_close, &QPushButton::clicked, this, &Tform_programatualiza::reject);
    connect(this, &QDialog::finished, this, [this] {
        if (m_reply)
            m_reply->abort();
    });
    m_timer->start();
}

Tform_programatualiza::~Tform_programatualiza()
{
    if (m_reply)
        m_reply->abort();
}

QString Tform_programatualiza::paginaAtual() const
{
    return m_pages->currentWidget()->objectName();
}

void Tform_programatualiza::verificarAgora()
{
    m_timer->stop();
    m_downloadFinished = false;
    m_status->setText(QStringLiteral("Verificando Arquivo ..."));
    QPointer<Tform_programatualiza> self(this);
    const QString base = m_baseUrl;
    QThread* worker = QThread::create([self, base] {
        std::unique_ptr<vtx::HttpFetcher> http = factory() ? factory()() : std::make_unique<vtx::QtHttpFetcher>(10000);
        const vtx::InfoAtualizacao info = vtx::TAtualizacaoPrograma::buscar(*http, base);
        QMetaObject::invokeMethod(qApp, [self, info] {
            if (self)
                self->mostrarResultado(info);
        });
    });
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}

void Tform_programatualiza::mostrarResultado(const vtx::InfoAtualizacao& info)
{
    m_info = info;
    if (!info.lida) {
        m_pages->setCurrentIndex(1);
    } else if (vtx::TAtualizacaoPrograma::kCodeVersion >= info.codigo) {
        m_pages->setCurrentIndex(3);
    } else {
        m_version->setText(QStringLiteral("Versão: ") + info.versao);
        m_date->setText(QStringLiteral("Data: ") + info.data);
        m_pages->setCurrentIndex(2);
    }
    Q_EMIT verificado();
}

void Tform_programatualiza::bt_downloadClick()
{
    QString folder;
    try {
        folder = QString::fromStdString(vtx::pathToUtf8(vtx::documentsFile("Atualizacoes")));
    } catch (const std::exception&) {
        folder = QDir::homePath();
    }
    QDir().mkpath(folder);
    m_target = QDir(folder).filePath(vtx::TAtualizacaoPrograma::nomeArquivo(m_info.url));
    m_file = std::make_unique<QFile>(m_target);
    if (m_info.url.isEmpty() || !m_file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        messenger().simple(this, QStringLiteral("Atualização"),
            QStringLiteral("Não foi possível gravar o arquivo %1").arg(m_target), MsgKind::Error);
        return;
    }
    if (!m_net)
        m_net = new QNetworkAccessManager(this);
    m_reply = m_net->get(QNetworkRequest(QUrl(m_info.url)));
    m_download->setEnabled(false);
    m_close->setText(QStringLiteral("Cancelar"));
    connect(m_reply, &QNetworkReply::readyRead, this, [this] {
        if (m_reply && m_file)
            m_file->write(m_reply->readAll());
    });
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        if (total > 0)
            m_progress->setValue(int(received * 100 / total));
        if (total > 0 && received >= total)
            m_downloadFinished = true;
    });
    connect(m_reply, &QNetworkReply::finished, this, &Tform_programatualiza::downloadTerminado);
}

void Tform_programatualiza::downloadTerminado()
{
    QNetworkReply* reply = m_reply;
    if (reply && m_file) {
        m_file->write(reply->readAll());
        m_file->close();
    }
    const bool ok = reply && reply->error() == QNetworkReply::NoError && m_downloadFinished;
    if (reply)
        reply->deleteLater();
    m_close->setText(QStringLiteral("OK"));
    if (!ok)
        return; // cancelled or failed: the partial file stays, no question
    hide();
    if (!vtx::TAtualizacaoPrograma::conferirArquivo(m_target, m_info.sha256)) {
        messenger().simple(this, QStringLiteral("Atualização Vantrix Studeo"),
            QStringLiteral("A atualização foi recebida, mas não pôde ser verificada e não será executada. O arquivo se "
                           "encontra na pasta \"Atualizacoes\"."),
            MsgKind::Error);
        accept();
        return;
    }
    const int answer = messenger().simple(this, QStringLiteral("Atualização Vantrix Studeo"),
        QStringLiteral("A atualização foi recebida com sucesso. O arquivo se encontra na pasta \"Atualizacoes\" . Deseja "
                       "executar o arquivo de atualização agora?"),
        MsgKind::Question);
    accept();
    if (answer == MsgYes) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(m_target));
        QApplication::quit();
    }
}

} // namespace vtx::gui
