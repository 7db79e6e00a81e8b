#include "engine/statistics/TTextosEstatisticas.h"

namespace vtx {

namespace {

std::string aspas(const std::string& s)
{
    std::string out = "'";
    for (char c : s) {
        if (c == '\'')
            out += '\'';
        out += c;
    }
    return out + "'";
}

std::string atribuir(const std::string& nome, const std::string& valor)
{
    return nome + ":=" + valor + ";";
}

} // namespace

std::optional<MensagemEstatistica> TTextosEstatisticas::verificarLimite(
    const JogoEstatistica& jogo, int qtdeBarras)
{
    if (jogo.fim >= qtdeBarras)
        return std::nullopt;
    return MensagemEstatistica { 1, "Valor acima do limite",
        "O limite máximo para a geração é de apenas " + std::to_string(jogo.fim) + " dezenas." };
}

std::optional<MensagemEstatistica> TTextosEstatisticas::verificarSorteios(
    const std::string& nomeJogo, std::size_t sorteiosLidos, int ultimoConcurso)
{
    if (sorteiosLidos == 0)
        return MensagemEstatistica { 2, "Banco de resultados vazio",
            "O banco de dados da " + nomeJogo + " está vazio. Deseja atualizar pela internet?" };
    if (ultimoConcurso == 0)
        return MensagemEstatistica { 1, "Valor incorreto", "O valor do último concurso não pode ser zero!" };
    return std::nullopt;
}

std::optional<MensagemEstatistica> TTextosEstatisticas::verificarFaixa(int inicio, int fim)
{
    if (inicio > fim)
        return MensagemEstatistica { 1, "Valor incorreto",
            "Início maior que Fim: o concurso inicial (" + std::to_string(inicio) + ") vem depois do final ("
                + std::to_string(fim) + ")." };
    return std::nullopt;
}

std::optional<MensagemEstatistica> TTextosEstatisticas::verificarGrupo(const JogoEstatistica& jogo, int k)
{
    if (k >= 1 && (jogo.premFim <= 0 || k <= jogo.premFim))
        return std::nullopt;
    return MensagemEstatistica { 1, "Grupo maior que o sorteio",
        "Cada sorteio da " + jogo.nome + " tem " + std::to_string(jogo.premFim)
            + " dezenas: escolha grupos de 1 a " + std::to_string(jogo.premFim) + " dezenas." };
}

MensagemEstatistica TTextosEstatisticas::semConcursos()
{
    return { 1, "Sem Concursos", "Não há linhas de concursos !" };
}

MensagemEstatistica TTextosEstatisticas::semOcorrencias()
{
    return { 1, "Sem Ocorrências", "Não há uma pesquisa de ocorrências !" };
}

MensagemEstatistica TTextosEstatisticas::arquivoNaoSelecionado()
{
    return { 1, "Arquivo não selecionado", "Defina um arquivo para iniciar o processo de ocorrência" };
}

MensagemEstatistica TTextosEstatisticas::arquivoInexistente()
{
    return { 1, "Arquivo Inexistente", "O arquivo mencionado não existe!" };
}

MensagemEstatistica TTextosEstatisticas::copiado()
{
    return { 1, "Area de transfêrencia",
        "As dezenas selecionadas já estão copiadas na área de transferência" };
}

std::string TTextosEstatisticas::tituloGrafico(const std::string& nomeJogo, int inicio, int fim)
{
    return nomeJogo + " - Estatística do(s) concurso(s) " + std::to_string(inicio) + " ao "
        + std::to_string(fim);
}

std::vector<std::string> TTextosEstatisticas::scriptPreview(
    bool atraso, std::uint32_t corRgb, const std::string& nomeJogo, int inicio, int fim)
{
    const std::uint32_t bgr = ((corRgb & 0xFF) << 16) | (corRgb & 0xFF00) | ((corRgb >> 16) & 0xFF);
    const std::string faixa = std::to_string(inicio) + " ao " + std::to_string(fim);
    const std::string coluna = aspas(atraso ? "ATRASO" : "QTDE");
    return {
        "begin",
        atribuir("corgradiente.endcolor", std::to_string(bgr)),
        atribuir("titulo_estatisticas.text",
            aspas((atraso ? "Estatísticas de Atraso " : "Estatísticas da ") + nomeJogo)),
        atribuir("titulo_concurso.text",
            aspas((atraso ? "Estatística de atrasos do(s) concurso(s) " : "Estatística do(s) concurso(s) ")
                + faixa)),
        atribuir("qtde01.text", coluna),
        atribuir("qtde02.text", coluna),
        atribuir("qtde03.text", coluna),
        "end.",
    };
}

std::string TTextosEstatisticas::valorPreview(const LinhaDezena& linha)
{
    const std::string t = linha.texto();
    return t.substr(0, t.find(';')) + "   -   " + t.substr(t.find(';') + 1);
}

std::string TTextosEstatisticas::textoCopia(const std::vector<LinhaDezena>& selecionadas)
{
    std::string out;
    for (const LinhaDezena& l : selecionadas) {
        if (!out.empty())
            out += ' ';
        out += ListaDezenas::dezena(l.dezena);
    }
    return out;
}

std::string TTextosEstatisticas::textoCopia(const std::vector<LinhaGrupo>& selecionadas)
{
    std::string out;
    for (std::size_t i = 0; i < selecionadas.size(); ++i)
        out += (i ? " " : "") + selecionadas[i].grupo;
    return out;
}

} // namespace vtx
