#pragma once
// The record side of the results page: the contest, numbers and date editors and, under the
// headings "Qtde:" and "Valor Premiação:", one prize row per tier of the shown table (plus its
// extra column). It builds the rows from the table's settings, binds everything to the page's
// mapper and checks what was typed before the page writes it.

#include <QList>
#include <QString>
#include <QWidget>

class QDataWidgetMapper;
class QDateEdit;
class QLineEdit;
class QScrollArea;
class QSqlTableModel;
class QVBoxLayout;

namespace vtx {
class TVTXINI;
}

namespace vtx::gui {

class TFormResultadosGrid;

class ResultadosRecordForm : public QWidget {
    Q_OBJECT
public:
    explicit ResultadosRecordForm(QWidget* parent = nullptr);

    // Prize rows from the section `caption` of the settings ("fields", "labels", "field_adicional",
    // "label_adicional"); none without settings.
    void rebuildRows(const TVTXINI* ini, const QString& caption);
    QList<TFormResultadosGrid*> rows() const { return m_rows; }

    // Maps every editor to its column of `model`; an editor whose column the table lacks is left
    // unbound (and skipped by the checks).
    void bind(QDataWidgetMapper* mapper, QSqlTableModel* model);
    // No current record: every editor blank.
    void clear();
    void setReadOnly(bool readOnly);
    void focusNumbers();

    // Every bound editor holds text.
    bool filled() const;
    // The first winners or prize editor whose text is not a number, as a message; empty when all are.
    QString numberProblem() const;
    // Writes the numbers back in the store's form ("1, 2 3" becomes "01 02 03"), then checks the
    // record against the game of `table`: count, board range, repeats, date, month, club, trevos.
    // Empty when it may be stored, else one sentence naming every problem.
    QString contestProblem(const QString& table);

    QLineEdit* concurso() const { return m_concurso; }
    QLineEdit* dezenas() const { return m_dezenas; }
    QDateEdit* data() const { return m_data; }

Q_SIGNALS:
    // The user changed an editor.
    void edited();

private:
    QList<QWidget*> boundEditors() const;

    QLineEdit* m_concurso = nullptr;
    QLineEdit* m_dezenas = nullptr;
    QDateEdit* m_data = nullptr;
    QScrollArea* m_scrBoxInfo = nullptr;
    QWidget* m_rowsHost = nullptr;
    QVBoxLayout* m_rowsLayout = nullptr;
    QList<TFormResultadosGrid*> m_rows;
};

} // namespace vtx::gui
