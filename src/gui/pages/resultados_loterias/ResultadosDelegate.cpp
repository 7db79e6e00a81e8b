/*
 * Converts between stored values and the line and date editors of the results form. setEditorData
 * and setModelData each test the editor type in turn: a date editor, then a line editor whose
 * column is checked against the money names, then the base delegate for any other editor. The
 * column name comes from the index's model, so money handling applies only when that model is a
 * QSqlTableModel.
 */
#include "gui/pages/resultados_loterias/ResultadosDelegate.h"

#include "core/betline/TFormatar.h"

#include <QDate>
#include <QRegularExpression>
#include <QDateEdit>
#include <QLineEdit>
#include <QSqlRecord>
#include <QSqlTableModel>

namespace vtx::gui {

namespace {
const QString kDateFormat = QStringLiteral("dd/MM/yyyy");

QString columnOf(const QModelIndex& index)
{
    // Any other model gives an empty name, which never counts as money.
    const auto* model = qobject_cast<const QSqlTableModel*>(index.model());
    return model ? model->record().fieldName(index.column()) : QString();
}
} // namespace

bool ResultadosDelegate::isMoneyColumn(const QString& column)
{
    // The match ignores case, so a column starting "prem_" is also money.
    return column.startsWith(QStringLiteral("PREM_"), Qt::CaseInsensitive)
        || column.compare(QStringLiteral("ACUMULADO"), Qt::CaseInsensitive) == 0;
}

QString ResultadosDelegate::moneyText(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    bool ok = false;
    const double d = value.toDouble(&ok);
    // A value that is not a number is shown as it is.
    if (!ok)
        return value.toString();
    return QString::fromStdString(TFormatar::money(static_cast<long double>(d)));
}

QVariant ResultadosDelegate::parseMoney(const QString& text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    // Brazilian money: "." between thousands, "," before the cents, "R$" optional. "1.500" is one
    // thousand five hundred reais, never one real and a half.
    static const QRegularExpression brl(
        QStringLiteral("^-?\\s*(?:R\\$)?\\s*(\\d{1,3}(?:\\.\\d{3})+|\\d+)(?:,(\\d+))?$"));
    const QRegularExpressionMatch m = brl.match(t);
    if (!m.hasMatch())
        return QVariant(t); // kept as typed: the page refuses it
    // "1.234,50" captures "1.234" and "50"; the dots are dropped and the parts joined with a
    // point, giving 1234.5. The sign comes from the text's first character.
    QString number = m.captured(1).remove(QLatin1Char('.'));
    if (m.hasCaptured(2))
        number += QLatin1Char('.') + m.captured(2);
    if (t.startsWith(QLatin1Char('-')))
        number.prepend(QLatin1Char('-'));
    bool ok = false;
    const double d = number.toDouble(&ok);
    return ok ? QVariant(d) : QVariant(t);
}

void ResultadosDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QVariant value = index.data(Qt::EditRole);
    if (auto* date = qobject_cast<QDateEdit*>(editor)) {
        QDate d = QDate::fromString(value.toString().trimmed(), kDateFormat);
        // A stored text not in dd/MM/yyyy is tried as ISO. Anything else opens the editor on
        // today's date.
        if (!d.isValid())
            d = QDate::fromString(value.toString().trimmed(), Qt::ISODate);
        date->setDate(d.isValid() ? d : QDate::currentDate());
        return;
    }
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        if (isMoneyColumn(columnOf(index)))
            line->setText(moneyText(value));
        else
            line->setText(value.isNull() ? QString() : value.toString());
        return;
    }
    QItemDelegate::setEditorData(editor, index);
}

void ResultadosDelegate::setModelData(
    QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* date = qobject_cast<QDateEdit*>(editor)) {
        // The date goes back as dd/MM/yyyy text, the same form setEditorData reads first.
        model->setData(index, date->date().toString(kDateFormat), Qt::EditRole);
        return;
    }
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        const QString text = line->text();
        if (isMoneyColumn(columnOf(index))) {
            model->setData(index, parseMoney(text), Qt::EditRole);
        } else if (text.trimmed().isEmpty()) {
            model->setData(index, QVariant(), Qt::EditRole);
        } else {
            model->setData(index, text, Qt::EditRole);
        }
        return;
    }
    QItemDelegate::setModelData(editor, model, index);
}

} // namespace vtx::gui
