#include "gui/dialogs/ClampSpinBox.h"

#include <QLineEdit>

namespace vtx::gui {

ClampSpinBox::ClampSpinBox(QWidget* parent)
    : QSpinBox(parent)
{
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    connect(this, &QSpinBox::editingFinished, this, &ClampSpinBox::commit);
}

QValidator::State ClampSpinBox::validate(QString& input, int&) const
{
    const QString t = input.trimmed();
    if (t.isEmpty() || t == QLatin1String("-"))
        return QValidator::Intermediate;
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok);
    if (!ok)
        return QValidator::Invalid;
    return (v >= minimum() && v <= maximum()) ? QValidator::Acceptable : QValidator::Intermediate;
}

void ClampSpinBox::fixup(QString& input) const
{
    bool ok = false;
    const qlonglong v = input.trimmed().toLongLong(&ok);
    if (!ok) {
        input = QString::number(value());
        return;
    }
    input = QString::number(std::clamp<qlonglong>(v, minimum(), maximum()));
}

void ClampSpinBox::commit()
{
    QString t = lineEdit()->text();
    fixup(t);
    const int v = t.toInt();
    if (v != value())
        setValue(v);
    else if (lineEdit()->text() != t)
        lineEdit()->setText(t);
}

ClampSpinBox* ClampSpinBox::create(QWidget* parent, const char* objectName, int min, int max, int value)
{
    auto* box = new ClampSpinBox(parent);
    box->setObjectName(QLatin1String(objectName));
    box->setRange(min, max);
    box->setValue(value);
    return box;
}

} // namespace vtx::gui
