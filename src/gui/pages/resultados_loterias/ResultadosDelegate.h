#pragma once
// Moves values between the results record and its editors the way the user reads them: the draw
// date as "dd/mm/yyyy" in a date editor (the table keeps that text), money with a decimal comma,
// and an empty editor as a null value so the save check can see it.

#include <QItemDelegate>

namespace vtx::gui {

class ResultadosDelegate : public QItemDelegate {
    Q_OBJECT
public:
    using QItemDelegate::QItemDelegate;

    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    // "1234.5" -> "1234,50"; null gives "".
    static QString moneyText(const QVariant& value);
    // Accepts "1234,50", "1.234,50" and "1234.50"; an empty text gives a null value.
    static QVariant parseMoney(const QString& text);
    static bool isMoneyColumn(const QString& column);
};

} // namespace vtx::gui
