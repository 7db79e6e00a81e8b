#include "gui/pages/resultados_loterias/ResultadosDelegate.h"

#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include <QSqlRecord>
#include <QSqlTableModel>

namespace vtx::gui {

namespace {
const QString kDateFormat = QStringLiteral("dd/MM/yyyy");

QString columnOf(const QModelIndex& index)
{
    const auto* model = qobject_cast<const QSqlTableModel*>(index.model());
    return model ? model->record().fieldName(index.column()) : QString();
}
} // namespace

bool ResultadosDelegate::isMoneyColumn(const QString& column)
{
    return column.startsWith(QStringLiteral("PREM_"), Qt::CaseInsensitive)
        || column.compare(QStringLiteral("ACUMULADO"), Qt::CaseInsensitive) == 0;
}

QString ResultadosDelegate::moneyText(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    bool ok = false;
    const double d = value.toDouble(&ok);
    if (!ok)
        return value.toString();
    return QString::number(d, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

QVariant ResultadosDelegate::parseMoney(const QString& text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    if (t.contains(QLatin1Char(','))) {
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    bool ok = false;
    const double d = t.toDouble(&ok);
    // A text that is no number is kept as typed, so the database's own check reports it.
    return ok ? QVariant(d) : QVariant(text.trimmed());
}

void ResultadosDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QVariant value = index.data(Qt::EditRole);
    if (auto* date = qobject_cast<QDateEdit*>(editor)) {
        QDate d = QDate::fromString(value.toString().trimmed(), kDateFormat);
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
