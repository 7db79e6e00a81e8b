#pragma once
// "Gerar Cota de Bolões": the pool's data (contest, game, quotas, price, prize rule, title,
// participating numbers, extra information) and how the bets appear on the receipts.

#include "engine/pools/TBolao.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace vtx::gui {

class Tform_bolao : public QDialog {
    Q_OBJECT
public:
    // `colunas`: the column counts offered for the bets.
    Tform_bolao(const QString& modalidade, const QString& dezenas, const QString& premiacao, const std::vector<int>& colunas,
        QWidget* parent = nullptr);

    // The fields as the pool's data; meaningful after "Gerar" closed the dialog.
    vtx::DadosBolao dados() const;
    bool linhasCorte() const;

    // "Gerar": every field but the extra information must be filled. False (with the notice) when not.
    bool gerar();

private:
    void regras();

    QLineEdit* m_concurso;
    QLineEdit* m_modalidade;
    QLineEdit* m_qtde;
    QLineEdit* m_valor;
    QLineEdit* m_premiacao;
    QLineEdit* m_titulo;
    QLineEdit* m_dezenas;
    QLineEdit* m_info;
    QCheckBox* m_linhas;
    QCheckBox* m_jogos;
    QComboBox* m_colunas;
    QCheckBox* m_delimitador;
    QCheckBox* m_negrito;
};

} // namespace vtx::gui
