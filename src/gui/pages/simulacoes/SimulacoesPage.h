#pragma once

#include "gui/pages/ModulePage.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace vtx::gui {

class BetSourceMenu;

// "Simulações de Resultados": replays the bets of a text file or of another module against stored
// contests, simulated draws or the draws of a text file, and writes the report into the editor.
class SimulacoesPage : public ModulePage {
    Q_OBJECT
public:
    explicit SimulacoesPage(QWidget* parent = nullptr);

    QComboBox* gameSelector() const override { return m_selector; }
    bool runMainAction() override;
    void saveWorkspace(vtx::IniDocument& doc) const override;
    void loadWorkspace(const vtx::IniDocument& doc, int code) override;
    void resetWorkspace() override;
    bool differsFromStart() const override;

    BetSourceMenu* sourceMenu() const { return m_source; }
    // The draws file in use ("Importar Arquivo TXT"); empty when none or forgotten.
    const QString& arquivoSorteios() const { return m_drawsFile; }

    // Game change: clears bets, source and pool, resets the search and re-applies the draw source.
    void jogos_simulacoes_selecaoExecute();
    // "Base de Resultados" / "Simular Jogos" switch the fields of the draw source; the contest range
    // is bounded by the game's stored contests.
    void aplicarOrigemSorteios();
    // "Importar Arquivo TXT": a draws file replaces the simulated draws.
    void RzBtnTXTClick();
    // "Quadro de seleção de dezenas": the number picker fills the pool.
    void simulacoes_btdezenasClick();
    // "Simular". False when a validation, the store or the user stopped it before the run.
    bool jgos_simulacaoes_gerarExecute();

Q_SIGNALS:
    // The stored contests of the game are missing and the user asked to update them: the main
    // window opens the results module and starts its update.
    void atualizarResultadosSolicitado(int game);

private:
    bool validate(bool fromFile);
    // Dupla Sena "Os dois sorteios": both draws of every contest of the range in one run.
    bool bothDraws() const;
    void forgetDrawsFile();

    QComboBox* m_selector;
    QToolButton* m_menuButton;
    QLineEdit* m_arqJogo;
    QRadioButton* m_dupla1;
    QRadioButton* m_dupla2;
    QRadioButton* m_duplaAmbos;
    QCheckBox* m_pagos;
    QCheckBox* m_resumo;
    QRadioButton* m_base;
    QRadioButton* m_simular;
    QSpinBox* m_inicio;
    QSpinBox* m_fim;
    QPushButton* m_todos;
    QSpinBox* m_qtdeJogos;
    QLineEdit* m_pool;
    QPushButton* m_poolButton;
    QSpinBox* m_dzCartao;
    QPushButton* m_txtButton;
    QComboBox* m_tipoBusca;
    QSpinBox* m_valorBusca;
    QPushButton* m_simularButton;
    BetEditor* m_memo;
    BetSourceMenu* m_source;
    QString m_drawsFile;
    QString m_lastFolder;
    bool m_settingDrawsFile = false;
};

} // namespace vtx::gui
