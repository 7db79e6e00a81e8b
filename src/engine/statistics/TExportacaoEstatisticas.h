#pragma once
// The tables that the statistics hand to the export dialog: fields, header, captions, widths,
// base file name and the rows in the list's current order.

#include "engine/statistics/ListaDezenas.h"
#include "engine/statistics/TColunasHV.h"
#include "engine/statistics/TGruposDezenas.h"
#include "engine/statistics/TOcorrenciaDezenas.h"

#include <string>
#include <vector>

namespace vtx {

struct CampoExportacao {
    std::string nome;
    bool inteiro = false; // integer field, else text
    int tamanho = 0; // text length
    bool operator==(const CampoExportacao&) const = default;
};

struct TabelaExportacao {
    std::string tabela = "tb_exportacao";
    std::string cabecalho;
    std::vector<CampoExportacao> campos;
    std::vector<std::string> legendas; // "dezena=Dezena"
    std::vector<std::string> larguras; // "qtde_ocorrencia=10"
    std::string nomeArquivo; // base name, under "Jogos Exportados\" of the work folder
    std::vector<std::vector<std::string>> linhas; // one text per field
};

class TExportacaoEstatisticas {
public:
    TExportacaoEstatisticas() = delete;

    // nomeJogo, inicio, fim: the exported tab's game and contest range.
    static TabelaExportacao frequencia(
        const std::vector<LinhaDezena>& linhas, const std::string& nomeJogo, int inicio, int fim);
    static TabelaExportacao atraso(
        const std::vector<LinhaDezena>& linhas, const std::string& nomeJogo, int inicio, int fim);
    static TabelaExportacao grupos(
        const std::vector<LinhaGrupo>& linhas, const std::string& nomeJogo, int inicio, int fim);
    // arquivo: the input file; its name without folder goes into the header.
    static TabelaExportacao ocorrencia(
        const std::vector<LinhaOcorrencia>& linhas, const std::string& arquivo);
    // Fields C0 (row name "L1".. or "Qtde") and C1.. (the cells, the extra column last); one
    // record per horizontal house and the extra row of the vertical maxima.
    static TabelaExportacao colunas(
        const ResultadoColunas& resultado, const std::string& nomeJogo, int inicio, int fim);
};

} // namespace vtx
