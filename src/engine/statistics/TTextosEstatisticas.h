#pragma once
// The user-visible texts of the statistics of the results base: the checks shared by the
// statistics, progress captions, chart titles and the preview script of the Frequência and
// Atrasos lists.

#include "engine/statistics/JogoEstatistica.h"
#include "engine/statistics/ListaDezenas.h"
#include "engine/statistics/TGruposDezenas.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vtx {

// A message dialog: kind 1 notice, 2 question, 3 success, 4 error.
struct MensagemEstatistica {
    int tipo = 1;
    std::string titulo;
    std::string texto;
    bool operator==(const MensagemEstatistica&) const = default;
};

class TTextosEstatisticas {
public:
    TTextosEstatisticas() = delete;

    static constexpr const char* kVerificandoDezenas = "Verificando Dezenas. Aguarde...";
    static constexpr const char* kAnalisandoGrupos = "Analisando Dezenas Grupos. Aguarde...";
    static constexpr const char* kVerificandoHorizontal = "Verificando Colunas Horizontal ...";
    static constexpr const char* kVerificandoVertical = "Verificando Colunas Vertical ...";

    // Frequência and Atrasos: more bars asked for than the game's "fim".
    static std::optional<MensagemEstatistica> verificarLimite(const JogoEstatistica& jogo, int qtdeBarras);
    // After reading the range: no draws (the question that offers the update), then a last
    // contest of 0.
    static std::optional<MensagemEstatistica> verificarSorteios(
        const std::string& nomeJogo, std::size_t sorteiosLidos, int ultimoConcurso);

    // A range whose first contest is after its last: "Início maior que Fim".
    static std::optional<MensagemEstatistica> verificarFaixa(int inicio, int fim);
    // Grupos: a group size of no group (0, or more numbers than a draw of the game holds).
    static std::optional<MensagemEstatistica> verificarGrupo(const JogoEstatistica& jogo, int k);

    static MensagemEstatistica semConcursos(); // export, preview or chart print of an empty list
    static MensagemEstatistica semOcorrencias(); // export of an empty Ocorrência grid
    static MensagemEstatistica arquivoNaoSelecionado();
    static MensagemEstatistica arquivoInexistente();
    static MensagemEstatistica copiado(); // after copying the selected rows

    // "%s - Estatística do(s) concurso(s) %d ao %d": chart titles and the Colunas label.
    static std::string tituloGrafico(const std::string& nomeJogo, int inicio, int fim);

    // The preview script of the Frequência (atraso = false) or Atrasos list: "begin", the
    // settings of the template's objects, "end.". corRgb is the game's "cor" (0xRRGGBB); the
    // template takes the platform colour value, blue in the high byte, as a decimal number.
    static std::vector<std::string> scriptPreview(
        bool atraso, std::uint32_t corRgb, const std::string& nomeJogo, int inicio, int fim);
    // The preview's "valor" of one row: "07   -   0153".
    static std::string valorPreview(const LinhaDezena& linha);
    // The text copied to the clipboard: the first field of the selected rows joined with blanks.
    static std::string textoCopia(const std::vector<LinhaDezena>& selecionadas);
    // On the Grupos tab the groups (second field, with its closing blank) joined with blanks.
    static std::string textoCopia(const std::vector<LinhaGrupo>& selecionadas);
};

} // namespace vtx
