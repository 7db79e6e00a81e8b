#pragma once
// "Como funciona?": the short lesson shown the first time the statistics page opens. Its animation
// steps through frames; at frame 2 and frame 70 it tells how to reach a statistic, at the last
// frame it clears the text and enables "OK, ENTENDI". Closing with that button marks the lesson
// as seen ("tutor_est" of section "Config"), so it is not shown again.

#include <QDialog>

#include <filesystem>

class QLabel;
class QPushButton;
class QTimer;

namespace vtx::gui {

class TFormAulaEst : public QDialog {
    Q_OBJECT
public:
    static constexpr int kQuadroPrimeiroTexto = 2;
    static constexpr int kQuadroSegundoTexto = 70;
    static constexpr int kQuadroFinal = 155;
    static constexpr int kMsPorQuadro = 60;

    explicit TFormAulaEst(QWidget* parent = nullptr);

    // The frame shown; the timer advances it, tests may jump.
    int quadro() const { return m_quadro; }
    void irParaQuadro(int quadro);
    QString texto() const;
    bool podeFechar() const;

    // What the page action calls on opening the statistics page: shows the lesson modally unless
    // "tutor_est" is already true in `settings`, and sets it when the lesson is closed with
    // "OK, ENTENDI". True when the lesson was shown.
    static bool mostrarSeNecessario(QWidget* parent, const std::filesystem::path& settings);

private:
    void avancar();

    QLabel* m_animacao;
    QLabel* m_texto;
    QPushButton* m_ok;
    QTimer* m_timer;
    int m_quadro = 0;
};

} // namespace vtx::gui
