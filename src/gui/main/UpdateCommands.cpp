#include "gui/main/UpdateCommands.h"

#include "gui/dialogs/Tform_programatualiza.h"
#include "gui/main/Tvantrix_principal.h"
#include "gui/main/UpdateAlert.h"
#include "gui/main/UpdateReminder.h"
#include "net/update/TAtualizacaoPrograma.h"

#include <QApplication>
#include <QSettings>
#include <QThread>
#include <QTimer>

namespace vtx::gui {
namespace {

// The program's message texts are written with "\r" line breaks; Qt wants "\n".
QString lines(const char* text)
{
    return QString::fromUtf8(text).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace

UpdateCommands::UpdateCommands(Tvantrix_principal& window)
    : w(window)
{
}

void UpdateCommands::verificacaoAutomatica(const std::function<int()>& newestCode)
{
    // Every failure reads as version 0: no alert, nothing else.
    QPointer<Tvantrix_principal> self(&w);
    QThread* worker = QThread::create([self, newestCode] {
        const int newest = newestCode ? newestCode() : 0;
        if (newest <= TAtualizacaoPrograma::kCodeVersion)
            return;
        QMetaObject::invokeMethod(qApp, [self] {
            if (!self)
                return;
            QApplication::beep();
            auto* alert = new UpdateAlert(UpdateAlert::Tone::Green,
                lines("Prezado Usuário\r\rJá se encontra disponível para download uma nova\rversão do Vantrix "
                      "Studio.\r\rClique no menu Sobre | Verificar Atualizações para\rmaiores informações."),
                self);
            alert->setWindowTitle(QStringLiteral("Atualização Vantrix Studio"));
            self->m_lastAlert = alert;
            alert->popUp(self);
        });
    });
    QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}


void UpdateCommands::verificarAtualizacoes()
{
    w.m_reminderTimer->stop();
    {
        Tform_programatualiza window(TAtualizacaoPrograma::baseUrl(*w.ini_config), &w);
        window.exec();
    }
    if (w.ini_config->ReadBool("config", "ativaratualizacao", true))
        w.m_reminderTimer->start();
}


void UpdateCommands::setUpdateStore(QSettings* store)
{
    w.m_updateStore = store;
}


void UpdateCommands::reminderTick()
{
    ++w.ticks_lembrete;
    if (w.ticks_lembrete == 5 && w.lembrete_pendente) {
        if (!w.m_updateStore)
            w.m_updateStore = UpdateReminder::openStore(&w);
        const QDate last = UpdateReminder::readLastUpdate(*w.m_updateStore, w.m_today);
        if (UpdateReminder::reminderDue(last, w.m_today)) {
            showReminderAlert();
            UpdateReminder::storeLastUpdate(*w.m_updateStore, w.m_today);
        }
        w.lembrete_pendente = false;
    }
    if (w.ticks_lembrete >= 25) {
        w.ticks_lembrete = 0;
        w.m_reminderTimer->stop();
        if (w.backgroundUpdateCheck)
            w.backgroundUpdateCheck();
    }
}


void UpdateCommands::showReminderAlert()
{
    // The notification sound needs an audio back-end the program does not link; the system bell
    // stands in for it.
    QApplication::beep();
    auto* alert = new UpdateAlert(UpdateAlert::Tone::Orange,
        lines("Prezado Usuário\r\rHá mais de 30 dias você não verifica se existe\ruma atualização do Vantrix "
              "Studio.\r\rClique no menu Sobre | Verificar Atualizações\rpara verificar a possibilidade de "
              "uma nova "
              "versão"),
        &w);
    w.m_lastAlert = alert;
    alert->popUp(&w);
}


} // namespace vtx::gui
