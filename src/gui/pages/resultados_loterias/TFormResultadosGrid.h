#pragma once
// One prize row of the results page: a borderless strip with two pages. The tier page shows the
// tier's caption, its winners and its prize; the extra page shows the caption and the value of the
// table's extra column (team, month or clovers). The page binds the editors to the current record.

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QStackedWidget;

namespace vtx::gui {

class TFormResultadosGrid : public QWidget {
    Q_OBJECT
public:
    // The tier rows share one column width for their captions; the prize field takes what is left.
    static constexpr int kCaptionWidth = 150;
    static constexpr int kCountWidth = 80;
    static constexpr int kMoneyWidth = 130;

    explicit TFormResultadosGrid(QWidget* parent = nullptr);

    // Shows the tier page for the columns QTDE_<slot> and PREM_<slot>.
    void showTier(const QString& caption, const QString& slot);
    // Shows the extra page for one column.
    void showExtra(const QString& caption, const QString& column);

    bool isExtra() const;
    QString caption() const;
    // The columns the visible editors are bound to: QTDE_n and PREM_n, or the extra column.
    QString qtdeField() const { return m_qtdeField; }
    QString premField() const { return m_premField; }
    QString extraField() const { return m_extraField; }

    QLineEdit* DBEdtQtde() const { return m_qtde; }
    QLineEdit* DBEdtPrem() const { return m_prem; }
    QLineEdit* DBEdtAdicional() const { return m_adicional; }
    // The editors of the visible page.
    QList<QLineEdit*> boundEditors() const;

private:
    QStackedWidget* m_pages = nullptr;
    QLabel* m_lblQtdePrem = nullptr;
    QLabel* m_lblAdicional = nullptr;
    QLineEdit* m_qtde = nullptr;
    QLineEdit* m_prem = nullptr;
    QLineEdit* m_adicional = nullptr;
    QString m_qtdeField;
    QString m_premField;
    QString m_extraField;
};

} // namespace vtx::gui
