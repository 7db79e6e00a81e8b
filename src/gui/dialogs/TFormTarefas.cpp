#include "gui/dialogs/TFormTarefas.h"

#include "core/text/TextCodec.h"
#include "gui/services/AppContext.h"
#include "print/tasks/TTaskManager.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QUuid>
#include <QVBoxLayout>

namespace vtx::gui {

TFormTarefas::TFormTarefas(QString dataRoot, QString gameWord, QStringList lines, QWidget* parent)
    : QDialog(parent)
    , m_root(std::move(dataRoot))
    , m_word(std::move(gameWord))
    , m_lines(std::move(lines))
{
    setObjectName(QStringLiteral("TFormTarefas"));
    setWindowTitle(QStringLiteral("Tarefas VTX"));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("EdtTarefa"));
    m_name->setStyleSheet(QStringLiteral("background: #FFFFC0;"));
    auto* send = new QPushButton(QStringLiteral("Enviar"), this);
    send->setObjectName(QStringLiteral("BtnEnviar"));
    send->setDefault(true);
    auto* info = new QLabel(QStringLiteral("A tarefa vai para o VTX Print: dê um nome à tarefa e clique em \"Enviar\"; depois abra o "
                                           "VTX Print, escolha o modelo de impressão do jogo e imprima a tarefa."),
        this);
    info->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(info);
    layout->addWidget(new QLabel(QStringLiteral("Nome da tarefa:"), this));
    layout->addWidget(m_name);
    layout->addWidget(send, 0, Qt::AlignRight);
    connect(send, &QPushButton::clicked, this, [this] { enviar(); });
}

QString TFormTarefas::taskFile() const
{
    return QDir(m_root).filePath(QStringLiteral("VTX Print/tasks.json"));
}

bool TFormTarefas::enviar()
{
    const QString name = m_name->text();
    if (name.trimmed().isEmpty()) {
        messenger().simple(this, QStringLiteral("Tarefa de Impressão"), QStringLiteral("Informe o nome da tarefa"), MsgKind::Notice);
        m_name->setFocus();
        return false;
    }
    const QString bets = QDir::temp().filePath(QUuid::createUuid().toString(QUuid::Id128).toLower() + QStringLiteral(".txt"));
    QString failure;
    {
        // The bets first: a task never names a file that is not there.
        QSaveFile out(bets);
        QByteArray bytes;
        for (int i = 0; i < m_lines.size(); ++i) {
            if (i > 0)
                bytes += "\r\n";
            const std::string line = utf8ToCp1252(m_lines[i].toStdString());
            bytes.append(line.data(), qsizetype(line.size()));
        }
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
            failure = QStringLiteral("não foi possível gravar %1").arg(bets);
    }
    if (failure.isEmpty()) {
        QDir().mkpath(QFileInfo(taskFile()).absolutePath());
        vtx::TTaskManager tasks(taskFile());
        if (!tasks.AddTask(m_word, name, QDir::toNativeSeparators(bets)) || !tasks.Save())
            failure = QStringLiteral("não foi possível gravar %1").arg(taskFile());
    }
    if (!failure.isEmpty()) {
        messenger().simple(this, QStringLiteral("Tarefa de Impressão"),
            QStringLiteral("Ocorreu o seguinte erro na tarefa %1").arg(failure), MsgKind::Error);
        return false;
    }
    accept();
    messenger().simple(parentWidget(), QStringLiteral("Tarefa de Impressão"),
        QStringLiteral("Sua tarefa de impressão já foi enviada com sucesso para o VTX Print"), MsgKind::Success);
    return true;
}

} // namespace vtx::gui
