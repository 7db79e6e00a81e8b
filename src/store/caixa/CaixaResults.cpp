#include "store/caixa/CaixaResults.h"

#include "core/catalog/Games.h"
#include "store/db/StoreError.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QStringList>
#include <array>
#include <cmath>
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

    // Two-digit token of a number as sent ("4" -> "04", "00" stays).
    QString token(const QString& sent)
    {
        const QString t = sent.trimmed();
        return t.size() < 2 ? t.rightJustified(2, u'0') : t;
    }

    // An integer sent as a JSON number or as a text of digits ("3047"); nothing else.
    std::optional<qint64> integerOf(const QJsonValue& v)
    {
        if (v.isDouble()) {
            const double d = v.toDouble();
            if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15)
                return static_cast<qint64>(d);
            return std::nullopt;
        }
        if (v.isString()) {
            const QString t = v.toString().trimmed();
            if (t.isEmpty() || t.size() > 15)
                return std::nullopt;
            for (QChar c : t)
                if (c < u'0' || c > u'9')
                    return std::nullopt;
            return t.toLongLong();
        }
        return std::nullopt;
    }

    // A money value sent as a JSON number or as a decimal text with a point ("1000.5").
    std::optional<double> numberOf(const QJsonValue& v)
    {
        if (v.isDouble())
            return std::isfinite(v.toDouble()) ? std::optional<double>(v.toDouble()) : std::nullopt;
        if (v.isString()) {
            static const QRegularExpression plain(QStringLiteral(R"(^\s*-?\d{1,15}(\.\d{1,10})?\s*$)"));
            if (!plain.match(v.toString()).hasMatch())
                return std::nullopt;
            return v.toString().trimmed().toDouble();
        }
        return std::nullopt;
    }

    // A drawn number sent as a text of one or two digits or as a JSON integer 0..99.
    QString numberToken(int contest, const QString& member, const QJsonValue& v)
    {
        const std::optional<qint64> n = integerOf(v);
        const QString text = v.isString() ? v.toString().trimmed() : QString();
        if (!n || *n < 0 || *n > 99 || (v.isString() && text.size() > 2))
            fail(contest,
                QStringLiteral("%1: item %2 não é uma dezena")
                    .arg(member, QString::fromUtf8(QJsonDocument(QJsonArray { v }).toJson(QJsonDocument::Compact))));
        return v.isString() ? token(text) : QStringLiteral("%1").arg(*n, 2, 10, QLatin1Char('0'));
    }

    QJsonArray arrayMember(int contest, const QJsonObject& a, const QString& member)
    {
        const QJsonValue v = a.value(member);
        if (!v.isArray())
            fail(contest, QStringLiteral("%1 ausente ou não é uma lista").arg(member));
        return v.toArray();
    }

    QString joinTokens(int contest, const QString& member, const QJsonArray& items)
    {
        QStringList parts;
        for (const QJsonValue& v : items)
            parts << numberToken(contest, member, v);
        return parts.join(u' ');
    }

    QString textMember(int contest, const QJsonObject& a, const QString& member)
    {
        const QJsonValue v = a.value(member);
        if (v.isNull() || v.isUndefined())
            return {};
        if (!v.isString())
            fail(contest, QStringLiteral("%1 não é um texto").arg(member));
        return v.toString();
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

    void putTier(int contest, int game, const QJsonObject& tier, ContestRow& row, int code)
    {
        const std::optional<int> slot = slotOfCode(game, code);
        if (!slot)
            return; // a tier the store has no column for
        const QString description = tier.value(QStringLiteral("descricaoFaixa")).toString();
        const std::optional<qint64> winners = integerOf(tier.value(QStringLiteral("numeroDeGanhadores")));
        if (!winners || *winners < 0)
            fail(contest, QStringLiteral("numeroDeGanhadores da faixa \"%1\" não é um número inteiro").arg(description));
        const std::optional<double> prize = numberOf(tier.value(QStringLiteral("valorPremio")));
        if (!prize || *prize < 0)
            fail(contest, QStringLiteral("valorPremio da faixa \"%1\" não é um valor").arg(description));
        row.qtde[*slot] = *winners;
        row.prem[*slot] = *prize;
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
    const QJsonValue numero = a.value(QStringLiteral("numero"));
    const std::optional<qint64> number = integerOf(numero);
    if (numero.isUndefined() || numero.isNull())
        fail(0, QStringLiteral("número de concurso ausente"));
    if (!number || *number <= 0 || *number > 999999)
        throw StoreError(QStringLiteral("Resposta com número de concurso inválido: %1")
                             .arg(QString::fromUtf8(QJsonDocument(QJsonArray { numero }).toJson(QJsonDocument::Compact)))
                             .toStdString());
    const int contest = static_cast<int>(*number);
    const QString tipo = a.value(QStringLiteral("tipoJogo")).toString();
    const GameOfAnswer* g = nullptr;
    for (const GameOfAnswer& candidate : kGames)
        if (tipo == QLatin1String(candidate.tipoJogo))
            g = &candidate;
    if (!g)
        fail(contest, QStringLiteral("jogo desconhecido \"%1\"").arg(tipo.left(40)));

    ContestRow row;
    row.table = std::string(gameTable(g->game, 1));
    row.concurso = contest;
    row.data = textMember(contest, a, QStringLiteral("dataApuracao")).trimmed().toStdString();
    const QJsonValue acumulado = a.value(QStringLiteral("valorAcumuladoProximoConcurso"));
    if (!acumulado.isNull() && !acumulado.isUndefined()) {
        const std::optional<double> v = numberOf(acumulado);
        if (!v)
            fail(contest, QStringLiteral("valorAcumuladoProximoConcurso não é um valor"));
        row.acumulado = *v;
    }

    const QString dezenas = QStringLiteral("listaDezenas");
    const QJsonArray numbers = arrayMember(contest, a, dezenas);
    if (g->game == kSuperSete) {
        // Seven single digits in column order become the cell codes of the columns.
        QStringList cells;
        for (qsizetype col = 0; col < numbers.size(); ++col) {
            const QString t = numberToken(contest, dezenas, numbers.at(col));
            const int digit = t.toInt();
            if (digit > 9)
                fail(contest, QStringLiteral("listaDezenas: coluna %1 com \"%2\" em vez de um algarismo").arg(col + 1).arg(t));
            cells << QString::number((col + 1) * 10 + digit);
        }
        row.dezenas = cells.join(u' ').toStdString();
    } else {
        row.dezenas = joinTokens(contest, dezenas, numbers).toStdString();
    }

    const QString extra = textMember(contest, a, QStringLiteral("nomeTimeCoracaoMesSorte"));
    if (g->game == kTimemania)
        row.extra = cleanTeam(extra.toStdString());
    else if (g->game == kDiaDeSorte)
        row.extra = monthName(extra.toStdString());
    else if (g->game == kMilionaria) {
        const QJsonValue sent = a.value(QStringLiteral("trevosSorteados"));
        QJsonArray trevos = sent.isArray() ? sent.toArray() : QJsonArray();
        if (!sent.isArray() && !sent.isNull() && !sent.isUndefined())
            fail(contest, QStringLiteral("trevosSorteados não é uma lista"));
        if (trevos.isEmpty()) {
            // Without the clover list, the clovers follow the six numbers in draw order.
            const QJsonArray ordered = a.value(QStringLiteral("dezenasSorteadasOrdemSorteio")).toArray();
            QStringList last;
            for (qsizetype i = 6; i < ordered.size(); ++i)
                last << numberToken(contest, QStringLiteral("dezenasSorteadasOrdemSorteio"), ordered.at(i));
            last.sort();
            for (const QString& t : last)
                trevos.append(t);
        }
        row.extra = joinTokens(contest, QStringLiteral("trevosSorteados"), trevos).toStdString();
    }

    const QJsonValue rateio = a.value(QStringLiteral("listaRateioPremio"));
    if (!rateio.isArray() || rateio.toArray().isEmpty())
        fail(contest, QStringLiteral("listaRateioPremio ausente ou vazia"));
    const QJsonArray tiers = rateio.toArray();
    for (const QJsonValue& v : tiers)
        if (!v.isObject())
            fail(contest, QStringLiteral("listaRateioPremio com item que não é um objeto"));
    if (g->game != kDuplaSena) {
        for (const QJsonValue& v : tiers) {
            const QJsonObject tier = v.toObject();
            const std::optional<int> code = hitCode(tier.value(QStringLiteral("descricaoFaixa")).toString());
            if (!code)
                fail(contest,
                    QStringLiteral("faixa desconhecida \"%1\"")
                        .arg(tier.value(QStringLiteral("descricaoFaixa")).toString().left(60)));
            putTier(contest, g->game, tier, row, *code);
        }
        return { row };
    }

    ContestRow second = row;
    second.table = std::string(gameTable(kDuplaSena, 2));
    const QString segundo = QStringLiteral("listaDezenasSegundoSorteio");
    second.dezenas = joinTokens(contest, segundo, arrayMember(contest, a, segundo)).toStdString();
    bool inSecond = false;
    int previous = 1000;
    for (const QJsonValue& v : tiers) {
        const QJsonObject tier = v.toObject();
        const std::optional<int> code = hitCode(tier.value(QStringLiteral("descricaoFaixa")).toString());
        if (!code || *code == kExtraTier)
            fail(contest,
                QStringLiteral("faixa desconhecida \"%1\"")
                    .arg(tier.value(QStringLiteral("descricaoFaixa")).toString().left(60)));
        if (*code >= previous || tier.value(QStringLiteral("faixa")).toInt() >= 5)
            inSecond = true;
        previous = *code;
        putTier(contest, kDuplaSena, tier, inSecond ? second : row, *code);
    }
    return { row, second };
}

QByteArray CaixaResults::readCapped(const std::filesystem::path& file, qsizetype maxBytes)
{
    // gzread passes files that are not compressed through unchanged.
    gzFile gz = gzopen(file.string().c_str(), "rb");
    if (!gz)
        throw StoreError("Não foi possível abrir o arquivo " + file.string() + ".");
    gzbuffer(gz, 1 << 17);
    QByteArray out;
    std::array<char, 1 << 16> buf;
    for (;;) {
        const int n = gzread(gz, buf.data(), static_cast<unsigned>(buf.size()));
        if (n < 0) {
            int code = 0;
            const std::string msg = gzerror(gz, &code);
            gzclose(gz);
            throw StoreError("Falha ao ler o arquivo " + file.string() + " (" + msg + ").");
        }
        if (n == 0)
            break;
        if (out.size() + n > maxBytes) {
            gzclose(gz);
            throw StoreError("O arquivo " + file.string() + " passa de " + std::to_string(maxBytes >> 20)
                + " MiB depois de descompactado; não foi importado.");
        }
        out.append(buf.data(), n);
    }
    gzclose(gz);
    return out;
}

void CaixaResults::forEachAnswer(const QByteArray& text, const std::function<void(const QJsonValue&, Place)>& answer,
    const std::function<void(int line, const QString& why)>& broken)
{
    // A whole-file document first (one answer, or a list of answers)...
    QJsonParseError err {};
    const QJsonDocument whole = QJsonDocument::fromJson(text, &err);
    if (err.error == QJsonParseError::NoError) {
        if (whole.isObject()) {
            answer(whole.object(), {});
        } else {
            const QJsonArray list = whole.array();
            for (qsizetype i = 0; i < list.size(); ++i)
                answer(list.at(i), Place { int(i) + 1, 0 });
        }
        return;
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
        if (err.error != QJsonParseError::NoError)
            broken(lineNo, err.errorString());
        else
            answer(doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(), Place { 0, lineNo });
    }
}

std::vector<ContestRow> CaixaResults::readText(const QByteArray& text)
{
    std::vector<ContestRow> rows;
    const auto invalidLine = [](int line, const QString& why) {
        return StoreError(QStringLiteral("Linha %1: JSON inválido (%2)").arg(line).arg(why).toStdString());
    };
    forEachAnswer(
        text,
        [&](const QJsonValue& v, Place place) {
            if (!v.isObject()) {
                if (place.line > 0)
                    throw invalidLine(place.line, QStringLiteral("a linha não é um objeto JSON"));
                throw StoreError("Resposta que não é um objeto JSON");
            }
            std::vector<ContestRow> r = fromAnswer(v.toObject());
            rows.insert(rows.end(), std::make_move_iterator(r.begin()), std::make_move_iterator(r.end()));
        },
        [&](int line, const QString& why) { throw invalidLine(line, why); });
    return rows;
}

std::vector<ContestRow> CaixaResults::readFile(const std::filesystem::path& file)
{
    try {
        return readText(readCapped(file));
    } catch (const StoreError& e) {
        throw StoreError(file.filename().string() + ": " + e.what());
    }
}

} // namespace vtx
