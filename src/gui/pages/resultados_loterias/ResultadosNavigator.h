#pragma once
// The record navigator of the results page (`resultados_nav`): first, prior, next, last, post and
// cancel. It only reports the buttons; the page moves its query and says which buttons apply.

#include <QWidget>

class QToolButton;

namespace vtx::gui {

class ResultadosNavigator : public QWidget {
    Q_OBJECT
public:
    enum Move { First, Prior, Next, Last };

    explicit ResultadosNavigator(QWidget* parent = nullptr);

    // Enables the buttons for `row` of `count` rows (-1: none) and whether a record is in edit.
    void showState(int row, int count, bool editing);

Q_SIGNALS:
    void moveRequested(ResultadosNavigator::Move move);
    void postRequested();
    void cancelRequested();

private:
    QToolButton* m_first = nullptr;
    QToolButton* m_prior = nullptr;
    QToolButton* m_next = nullptr;
    QToolButton* m_last = nullptr;
    QToolButton* m_post = nullptr;
    QToolButton* m_cancel = nullptr;
};

} // namespace vtx::gui
