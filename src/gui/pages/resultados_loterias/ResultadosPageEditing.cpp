// The record side of the results page's handlers: saving (post, with its checks) and cancelling
// the record being edited, adding a result, deleting one or every result of the table, the update
// dialog and the contest search. The page's building, tabs, query and grid are in ResultadosPage.cpp.

#include "gui/pages/resultados_loterias/ResultadosPage.h"

#include "gui/pages/resultados_loterias/ContestSearchDialog.h"
#include "gui/pages/resultados_loterias/ResultadosPageSupport.h"
#include "gui/pages/resultados_loterias/ResultadosRecordForm.h"
#include "gui/services/AppContext.h"
#include "store/results/ResultsErase.h"
#include "store/results/ResultsLimits.h"

#include <QDataWidgetMapper>
#include <QEvent>
#include <QFocusEvent>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTableView>

namespace vtx::gui {

using namespace resultados;

// --- editing ------------------------------------------------------------------------------------

bool ResultadosPage::post()
{
    if (!m_model || m_state == RecordState::Browse)
        return false;
    if (!m_form->filled()) {
        messenger().simple(this, QStringLiteral("Preenchimento de Campos"),
            QStringLiteral("O preenchimentos de todos os campos são obrigatórios"), MsgKind::Notice);
        return false;
    }
    if (const QString problem = m_form->numberProblem(); !problem.isEmpty()) {
        messenger().simple(this, appTitle(), problem, MsgKind::Error);
        return false;
    }
    // A draw the game cannot have is never stored: it would give false prizes to every check.
    if (const QString problem = m_form->contestProblem(m_table); !problem.isEmpty()) {
        messenger().simple(this, QStringLiteral("Resultado Inválido"), problem, MsgKind::Notice);
        return false;
    }

    const int row = m_mapper->currentIndex();
    bool written = false;
    int contest = 0;
    {
        Quiet quiet(m_populating);
        m_mapper->submit();
        contest = m_model->data(m_model->index(row, m_model->fieldIndex(QStringLiteral("CONCURSO")))).toInt();
        written = m_model->submitAll();
        if (written) {
            while (m_model->canFetchMore())
                m_model->fetchMore();
        }
    }
    if (!written) {
        showDatabaseError(m_model->lastError().text());
        return false;
    }
    m_state = RecordState::Browse;
    const int at = rowOfContest(contest);
    goToRow(at >= 0 ? at : std::min(row, m_model->rowCount() - 1));
    updateTotal();
    return true;
}

void ResultadosPage::cancel()
{
    if (!m_model || m_state == RecordState::Browse)
        return;
    const int row = m_mapper->currentIndex();
    m_state = RecordState::Browse;
    {
        Quiet quiet(m_populating);
        m_model->revertAll();
    }
    const int count = m_model->rowCount();
    goToRow(count == 0 ? -1 : std::clamp(row, 0, count - 1));
    updateTotal();
}

bool ResultadosPage::eventFilter(QObject* watched, QEvent* event)
{
    // Entering the grid drops the record being added or edited.
    if (m_state != RecordState::Browse && (watched == m_grid || watched == m_grid->viewport())) {
        bool entering = event->type() == QEvent::MouseButtonPress;
        if (event->type() == QEvent::FocusIn) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            entering = reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason
                || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
        }
        if (entering)
            cancel();
    }
    return ModulePage::eventFilter(watched, event);
}

void ResultadosPage::jgos_resultados_add()
{
    if (m_state != RecordState::Browse && !post())
        return;
    if (!m_model)
        openQuery();
    if (!m_model)
        return;
    int newest = 0;
    try {
        bool ok = false;
        QSqlDatabase db = database(&ok);
        if (!ok)
            return;
        newest = ResultsLimits::NewestContest(db, utf8(m_table));
    } catch (const std::exception& e) {
        showDatabaseError(QString::fromUtf8(e.what()));
        return;
    }
    const int row = m_model->rowCount();
    {
        Quiet quiet(m_populating);
        if (!m_model->insertRow(row)) {
            showDatabaseError(m_model->lastError().text());
            return;
        }
        m_model->setData(m_model->index(row, m_model->fieldIndex(QStringLiteral("CONCURSO"))), newest + 1);
    }
    m_state = RecordState::Insert;
    goToRow(row);
    m_form->focusNumbers();
}

void ResultadosPage::jgos_resultados_delete()
{
    if (!m_model || currentRow() < 0)
        return;
    const int answer = messenger().simple(this, QStringLiteral("Deletar resultado"),
        QStringLiteral("Tem certeza que deseja deletar este resultado da %1?").arg(m_caption),
        MsgKind::Question);
    if (answer != MsgYes)
        return;
    if (m_state == RecordState::Insert) {
        // Deleting a record that was never stored just drops it.
        cancel();
        return;
    }
    if (m_state == RecordState::Edit)
        cancel();
    const int row = currentRow();
    QString error;
    {
        Quiet quiet(m_populating);
        if (!m_model->removeRow(row) || !m_model->submitAll()) {
            error = m_model->lastError().text();
            m_model->revertAll();
        }
        while (m_model->canFetchMore())
            m_model->fetchMore();
    }
    if (!error.isEmpty()) {
        showDatabaseError(error);
        goToRow(std::clamp(row, 0, m_model->rowCount() - 1));
        return;
    }
    const int count = m_model->rowCount();
    goToRow(count == 0 ? -1 : std::min(row, count - 1));
    updateTotal();
}

void ResultadosPage::jgos_resultados_deleteall()
{
    if (!m_model || m_table.isEmpty())
        return;
    const bool dupla = isDuplaSena(m_table);
    const QString subject = dupla ? QStringLiteral("Dupla Sena 1 e 2") : m_caption;
    const int answer = messenger().simple(this, QStringLiteral("Deletar banco de resultados"),
        QStringLiteral("Tem certeza que deseja deletar todos os resultados da %1?").arg(subject),
        MsgKind::Question);
    if (answer != MsgYes)
        return;
    const int keep = currentContest();
    closeQuery();
    bool ok = false;
    QSqlDatabase db = database(&ok);
    if (ok) {
        try {
            eraseResults(db, m_table.toStdString());
        } catch (const std::exception& e) {
            showDatabaseError(QString::fromUtf8(e.what()));
        }
    }
    openQuery(keep);
}

void ResultadosPage::jgos_resultados_atualiza()
{
    if (!openUpdateDialog)
        return;
    openUpdateDialog(this);
    // New contests show at once; a record being edited is left alone.
    if (m_activatedOnce && m_state == RecordState::Browse)
        openQuery(currentContest());
}

void ResultadosPage::jgos_resultados_busca()
{
    if (!m_model || currentRow() < 0)
        return;
    const std::optional<QString> entry = ContestSearchDialog::ask(this);
    if (!entry || entry->isEmpty())
        return;
    bool ok = false;
    const int contest = entry->trimmed().toInt(&ok);
    if (!ok) {
        messenger().simple(this, appTitle(), QStringLiteral("'%1' is not a valid integer value").arg(*entry),
            MsgKind::Error);
        return;
    }
    if (m_state != RecordState::Browse && !post())
        return;
    const int row = rowOfContest(contest);
    if (row >= 0) {
        goToRow(row);
        return;
    }
    goToRow(0);
    messenger().simple(this, QStringLiteral("Concurso não existe"),
        QStringLiteral(
            "O concurso %1 não existe no banco de dados. Se o concurso existir, pode ser que sua base "
            "de dados não esteja atualizada")
            .arg(*entry),
        MsgKind::Notice);
}

} // namespace vtx::gui
