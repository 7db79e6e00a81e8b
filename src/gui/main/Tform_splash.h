#pragma once
// The start-up window "Vantrix Studio 2.9": picture, version line and a status line that start-up
// steps (and plugin installation) write into.

#include <QColor>
#include <QWidget>

class QLabel;

namespace vtx::gui {

class Tform_splash : public QWidget {
    Q_OBJECT
public:
    explicit Tform_splash(QWidget* parent = nullptr);

    // Shows `text` in the status line `LblStatus` in the given colour and weight, repainted at once.
    void setStatus(const QString& text, const QColor& colour = Qt::black, bool bold = false);
    QString status() const;
    void setVersion(const QString& version);

private:
    QLabel* m_image = nullptr;
    QLabel* m_version = nullptr;
    QLabel* m_status = nullptr;
};

} // namespace vtx::gui
