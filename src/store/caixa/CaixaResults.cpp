#include "store/caixa/CaixaResults.h"

#include "core/catalog/Games.h"
#include "store/db/StoreError.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QStringList>
#include <array>
#include <optional>
#include <zlib.h>

namespace vtx
{

namespace
{

    struct GameOfAnswer {
        const char* tipoJogo;
        int game;
        const char* fileName;
    };

    constexpr std::array<GameOfAnswer, 9> kGames { {
        { "MEGA_SENA", kMegaSena, "megasena.jsonl.gz" },
        { "QUINA", kQuina, "quina.jsonl.gz" },
        { "DUPLA_SENA", kDuplaSena, "duplasena.jsonl.gz" },
        { "LOTOMANIA", kLotomania, "lotomania.jsonl.gz" },
        { "LOTOFACIL", kLotofacil, "lotofacil.jsonl.gz" },
        { "TIMEMANIA", kTimemania, "timemania.jsonl.gz" },
        { "DIA_DE_SORTE", kDiaDeSorte, "diadesorte.jsonl.gz" },
        { "SUPER_SETE", kSuperSete, "supersete.jsonl.gz" },
        { "MAIS_MILIONARIA", kMilionaria, "maismilionaria.jsonl.gz" },
    } };

    constexpr std::array<const char*, 12> kMonths { "Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho",
        "Julho", "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro" };

    [[noreturn]] void fail(int contest, const QString& what)
    {
        throw StoreError(QStringLiteral("Resposta do concurso %1: %2").arg(contest).arg(what).toStdString());
    }

    QByteArray readWholeFile(const std::filesystem::path& file)
    {
        // gzread passes files that are not compressed through unchanged.
        gzFile gz = gzopen(file.string().c_str(), "rb");
        if (!gz)
            throw StoreError("Não foi possível abrir " + file.string());
        gzbuffer(gz, 1 << 17);
        QByteArray out;
        std::array<char, 1 << 16> buf;
        for (;;) {
            const int n = gzread(gz, buf.data(), static_cast<unsigned>(buf.size()));
            if (n < 0) {
                int code = 0;
                const std::string msg = gzerror(gz, &code);
                gzclose(gz);
                throw StoreError("Falha ao ler " + file.string() + ": " + msg);
            }
            if (n == 0)
                break;
            out.append(buf.data(), n);
        }
        gzclose(gz);
        return out;
    }

    // Two-digit token of a number as sent ("4" -> "04", "00" stays).
    QString token(const QString& sent)
    {
        const QString t = sent.trimmed();
        return t.size() < 2 ? t.rightJustified(2, u'0') : t;
    }

    QString joinTokens(const QJsonArray& items)
    {
        QStringList parts;
        for (const QJsonValue& v : items)
            parts << token(v.isString() ? v.toString() : QString::number(v.toInt()));
        return parts.join(u' ');
    }

    // Hit code of a tier description; kExtraTier for the team or month tier.
    constexpr int kExtraTier = -100;
    std::optional<int> hitCode(const QString& description)
    {
        static const QRegularExpression re(
            QStringLiteral(
                R"(^\s*(\d+)\s+acertos?\s*(?:\+\s*(?:(\d)\s+trevos?|1\s+ou\s+nenhum\s+trevo))?\s*$)"),
            QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = re.match(description);
        if (m.hasMatch()) {
            const int hits = m.captured(1).toInt();
            if (!description.contains(u'+'))
                return hits;
            // "1 ou nenhum trevo" shares the tier of one clover.
            const int clovers = m.captured(2).isEmpty() ? 1 : m.captured(2).toInt();
            return hits * 10 + clovers;
        }
        const QString d = description.trimmed().toLower();
        if (d == QStringLiteral("time do coração") || d == QStringLiteral("mês da sorte"))
            return kExtraTier;
        return std::nullopt;
    }

    std::optional<int> slotOfCode(int game, int code)
    {
        const GameRules& rules = gameRules(game);
        if (code == kExtraTier)
            return rules.extraSlot >= 0 ? std::optional<int>(rules.extraSlot) : std::nullopt;
        for (const TierSlot& t : rules.tiers)
            if (t.hits == code)
                return t.slot;
        return std::nullopt;
    }

    void putTier(int game, const QJsonObject& tier, ContestRow& row, int code)
    {
        const std::optional<int> slot = slotOfCode(game, code);
        if (!slot)
            return; // a tier the store has no column for
        row.qtde[*slot] = tier.value(QStringLiteral("numeroDeGanhadores")).toInteger();
        row.prem[*slot] = tier.value(QStringLiteral("valorPremio")).toDouble();
    }

} // namespace

std::string CaixaResults::fileNameOfGame(int game)
{
    for (const GameOfAnswer& g : kGames)
        if (g.game == game)
            return g.fileName;
    return {};
}

std::string CaixaResults::cleanTeam(std::string_view sent)
{
    QString s = QString::fromUtf8(sent.data(), static_cast<qsizetype>(sent.size()));
    s.remove(QChar(u'\0'));
    s = s.simplified();
    static const QRegularExpression aroundSlash(QStringLiteral(R"(\s*/\s*)"));
    s.replace(aroundSlash, QStringLiteral("/"));
    return s.toStdString();
}

std::string CaixaResults::monthName(std::string_view sent)
{
    const QString s
        = QString::fromUtf8(sent.data(), static_cast<qsizetype>(sent.size())).remove(QChar(u'\0')).trimmed();
    bool ok = false;
    const int n = s.toInt(&ok);
    if (ok && n >= 1 && n <= 12)
        return kMonths[static_cast<std::size_t>(n - 1)];
    return s.toStdString();
}

std::vector<ContestRow> CaixaResults::fromAnswer(const QJsonObject& a)
{
    const int contest = a.value(QStringLiteral("numero")).toInt();
    if (contest <= 0)
        fail(contest, QStringLiteral("número de concurso ausente"));
    const QString tipo = a.value(QStringLiteral("tipoJogo")).toString();
    const GameOfAnswer* g = nullptr;
    for (const GameOfAnswer& candidate : kGames)
        if (tipo == QLatin1String(candidate.tipoJogo))
            g = &candidate;
    if (!g)
        fail(contest, QStringLiteral("jogo desconhecido \"%1\"").arg(tipo));

    ContestRow row;
    row.table = std::string(gameTable(g->game, 1));
    row.concurso = contest;
    row.data = a.value(QStringLiteral("dataApuracao")).toString().trimmed().toStdString();
    row.acumulado = a.value(QStringLiteral("valorAcumuladoProximoConcurso")).toDouble();

    const QJsonArray numbers = a.value(QStringLiteral("listaDezenas")).toArray();
    if (g->game == kSuperSete) {
        // Seven single digits in column order become the cell codes of the columns.
        QStringList cells;
        for (qsizetype col = 0; col < numbers.size(); ++col)
            cells << QString::number((col + 1) * 10 + numbers.at(col).toString().trimmed().toInt());
        row.dezenas = cells.join(u' ').toStdString();
    } else {
        row.dezenas = joinTokens(numbers).toStdString();
    }

    const QString extra = a.value(QStringLiteral("nomeTimeCoracaoMesSorte")).toString();
    if (g->game == kTimemania)
        row.extra = cleanTeam(extra.toStdString());
    else if (g->game == kDiaDeSorte)
        row.extra = monthName(extra.toStdString());
    else if (g->game == kMilionaria) {
        QJsonArray trevos = a.value(QStringLiteral("trevosSorteados")).toArray();
        if (trevos.isEmpty()) {
            // Without the clover list, the clovers follow the six numbers in draw order.
            const QJsonArray ordered = a.value(QStringLiteral("dezenasSorteadasOrdemSorteio")).toArray();
            QStringList last;
            for (qsizetype i = 6; i < ordered.size(); ++i)
                last << token(ordered.at(i).toString());
            last.sort();
            for (const QString& t : last)
                trevos.append(t);
        }
        row.extra = joinTokens(trevos).toStdString();
    }

    const QJsonArray tiers = a.value(QStringLiteral("listaRateioPremio")).toArray();
    if (g->game != kDuplaSena) {
        for (const QJsonValue& v : tiers) {
            const QJsonObject tier = v.toObject();
            const std::optional<int> code = hitCode(tier.value(QStringLiteral("descricaoFaixa")).toString());
            if (!code)
                fail(contest,
                    QStringLiteral("faixa desconhecida \"%1\"")
                        .arg(tier.value(QStringLiteral("descricaoFaixa")).toString()));
            putTier(g->game, tier, row, *code);
        }
        return { row };
    }

    ContestRow second = row;
    second.table = std::string(gameTable(kDuplaSena, 2));
    second.dezenas
        = joinTokens(a.value(QStringLiteral("listaDezenasSegundoSorteio")).toArray()).toStdString();
    bool inSecond = false;
    int previous = 1000;
    for (const QJsonValue& v : tiers) {
        const QJsonObject tier = v.toObject();
        const std::optional<int> code = hitCode(tier.value(QStringLiteral("descricaoFaixa")).toString());
        if (!code || *code == kExtraTier)
            fail(contest,
                QStringLiteral("faixa desconhecida \"%1\"")
                    .arg(tier.value(QStringLiteral("descricaoFaixa")).toString()));
        if (*code >= previous || tier.value(QStringLiteral("faixa")).toInt() >= 5)
            inSecond = true;
        previous = *code;
        putTier(kDuplaSena, tier, inSecond ? second : row, *code);
    }
    return { row, second };
}

std::vector<ContestRow> CaixaResults::readText(const QByteArray& text)
{
    std::vector<ContestRow> rows;
    auto addAnswer = [&](const QJsonObject& o) {
        std::vector<ContestRow> r = fromAnswer(o);
        rows.insert(rows.end(), std::make_move_iterator(r.begin()), std::make_move_iterator(r.end()));
    };

    // A whole-file document first (one answer, or a list of answers)...
    QJsonParseError err {};
    const QJsonDocument whole = QJsonDocument::fromJson(text, &err);
    if (err.error == QJsonParseError::NoError) {
        if (whole.isObject())
            addAnswer(whole.object());
        else
            for (const QJsonValue& v : whole.array())
                addAnswer(v.toObject());
        return rows;
    }
    // ...else one answer per line.
    qsizetype start = 0;
    int lineNo = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        ++lineNo;
        const QByteArray line = text.mid(start, end - start).trimmed();
        start = end + 1;
        if (line.isEmpty())
            continue;
        const QJsonDocument doc = QJsonDocument::fromJson(line, &err);
        if (err.error != QJsonParseError::NoError || !doc.isObject())
            throw StoreError(QStringLiteral("Linha %1: JSON inválido (%2)")
                                 .arg(lineNo)
                                 .arg(err.errorString())
                                 .toStdString());
        addAnswer(doc.object());
    }
    return rows;
}

std::vector<ContestRow> CaixaResults::readFile(const std::filesystem::path& file)
{
    try {
        return readText(readWholeFile(file));
    } catch (const StoreError& e) {
        throw StoreError(file.filename().string() + ": " + e.what());
    }
}

} // namespace vtx
