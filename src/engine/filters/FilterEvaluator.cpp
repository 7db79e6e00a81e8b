#include "engine/filters/FilterEvaluator.h"

#include "core/betline/BetLine.h"
#include "core/betline/NumberSets.h"
#include "core/betline/TCartao.h"
#include "engine/filters/TFiltro.h"
#include "engine/filters/TFiltroConfig.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace vtx {

namespace {

// `ate` is the upper end of "Entre" (7), the value its lower end.
inline bool compare(int m, int op, int v, int ate = 0)
{
    switch (op) {
    case 6:
        return m != v;
    case 7:
        return v <= m && m <= ate;
    case 1:
        return m == v;
    case 2:
        return m < v;
    case 3:
        return m <= v;
    case 4:
        return m > v;
    case 5:
        return m >= v;
    default:
        return false;
    }
}

Mask128 evenMask()
{
    Mask128 m;
    for (int n = 2; n <= 100; n += 2)
        m.set(n);
    return m;
}

Mask128 oddMask()
{
    Mask128 m;
    for (int n = 1; n <= 100; n += 2)
        m.set(n);
    return m;
}

// The bits a number's inverse text puts in a set text: 12 gives "21", 20 gives "02", 5 gives
// "50", and 100 gives "001", inside which both "00" and "01" are found.
const std::array<Mask128, 101>& inverseTable()
{
    static const std::array<Mask128, 101> table = [] {
        std::array<Mask128, 101> t {};
        for (int n = 1; n <= 100; ++n)
            t[n] = BetMask::maskOfText(n > 9 ? [n] {
                    std::string d = std::to_string(n);
                    std::reverse(d.begin(), d.end());
                    return d;
                }()
                                                  : std::to_string(n) + "0");
        return t;
    }();
    return table;
}

// A pattern value is compared with the text the counts make; when the value is not such a text
// ("02-1", "1--2", other part counts) no count equals it.
bool readPattern(const std::string& text, std::size_t parts, std::vector<int>& out)
{
    out.clear();
    std::string rebuilt;
    std::size_t pos = 0;
    while (true) {
        const std::size_t end = text.find('-', pos);
        const std::string piece = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        int v = 0;
        const auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), v);
        if (piece.empty() || ec != std::errc() || ptr != piece.data() + piece.size() || v < 0)
            return false;
        out.push_back(v);
        if (!rebuilt.empty() || out.size() > 1)
            rebuilt += '-';
        rebuilt += std::to_string(v);
        if (end == std::string::npos)
            break;
        pos = end + 1;
    }
    return rebuilt == text && out.size() == parts;
}

} // namespace

FilterEvaluator::FilterEvaluator(const std::vector<TFiltroInfo>& filtros, TFiltroCasasHV casas, int jogo,
    const TFiltroCJResultados& resultados)
    : m_filtros(filtros)
    , m_casas(std::move(casas))
    , m_jogo(jogo)
    , m_resultados(resultados)
{
    for (std::size_t i = 0; i < m_filtros.size(); ++i) {
        const TFiltroInfo& f = m_filtros[i];
        if (f.Ativo == 0 || f.Filtro >= 21)
            continue;
        const TFiltroConfig c = TFiltroConfig::from(f);
        Op op;
        op.position = static_cast<int>(i);
        op.kind = f.Filtro;
        op.operador = c.Operador;
        op.valor = c.Valor;
        op.ate = c.Item;
        switch (op.kind) {
        case 0:
            op.set = BetMask::maskOfText(c.ValorTexto);
            op.wanted = tokenCount(c.ValorTexto);
            break;
        case 3:
            op.set = evenMask();
            break;
        case 4:
            op.set = oddMask();
            break;
        case 5:
        case 12:
        case 15:
        case 19:
            for (const std::string& h : m_casas.CasasH)
                op.houses.push_back(BetMask::maskOfText(h));
            break;
        case 6:
        case 13:
        case 16:
        case 20:
            for (const std::string& h : m_casas.CasasV)
                op.houses.push_back(BetMask::maskOfText(h));
            break;
        case 7:
            op.draws = std::make_unique<DrawIndex>(
                m_resultados.Faixa(c.ConcursoDe, c.ConcursoAte), c.Operador, c.Valor, c.Item);
            break;
        case 17:
            op.set = BetMask::maskOfText(m_resultados.UltimoSorteio());
            break;
        case 18:
            for (int n = 1; n <= 100; ++n)
                if (n % 10 == c.Item)
                    op.set.set(n);
            break;
        case 8:
            op.set = BetMask::maskOfText(kPrimos);
            break;
        case 9:
            op.set = BetMask::maskOfText(kFibonacci);
            break;
        case 11:
            for (int n = 1; n <= 100; ++n)
                if (c.Item != 0 && n % c.Item == 0)
                    op.set.set(n);
            break;
        case 14:
            op.set = BetMask::maskOfText(frameSet(jogo));
            break;
        default:
            break;
        }
        if (op.kind == 12 || op.kind == 13 || op.kind == 15 || op.kind == 16) {
            // With no house the counts make the empty text.
            op.patternReadable = op.houses.empty() ? c.ValorTexto.empty()
                                                   : readPattern(c.ValorTexto, op.houses.size(), op.pattern);
        }
        m_ops.push_back(std::move(op));
    }
}

FilterEvaluator::~FilterEvaluator() = default;

#if defined(__GNUC__)
__attribute__((always_inline))
#endif
inline bool
FilterEvaluator::fastEliminates(const Op& op, const BetMask& bet)
{
    switch (op.kind) {
    case 0: {
        const int found = op.wanted == 0 ? 0 : bet.mask.countAnd(op.set);
        if (op.operador == kConjuntoAoMenos)
            return op.ate >= 1 && found >= op.ate;
        if (op.operador == kConjuntoNenhuma)
            return found == 0;
        return found == op.wanted;
    }
    case 1: {
        int sum = 0;
        for (int i = 0; i < bet.count; ++i)
            sum += bet.nums[i];
        if (bet.mask.test(100))
            sum -= 100;
        return compare(sum, op.operador, op.valor, op.ate);
    }
    case 2: {
        int best = 0;
        if (bet.count >= 3) {
            int run = 1;
            best = 1;
            for (int i = 1; i < bet.count; ++i) {
                run = bet.nums[i] == bet.nums[i - 1] + 1 ? run + 1 : 1;
                best = std::max(best, run);
            }
            if (best == 1)
                best = 0;
        }
        return compare(best, op.operador, op.valor, op.ate);
    }
    case 3:
    case 4:
    case 8:
    case 9:
    case 11:
    case 14:
    case 17:
        return compare(bet.mask.countAnd(op.set), op.operador, op.valor, op.ate);
    case 18: // its item is the final digit, not an upper end
        return compare(bet.mask.countAnd(op.set), op.operador, op.valor);
    case 5:
    case 6: {
        int best = 0;
        for (const Mask128& h : op.houses)
            best = std::max(best, bet.mask.countAnd(h));
        return compare(best, op.operador, op.valor, op.ate);
    }
    case 7:
        return op.draws->eliminates(bet);
    case 19:
    case 20: {
        int empty = 0;
        for (const Mask128& h : op.houses)
            empty += bet.mask.countAnd(h) == 0 ? 1 : 0;
        return compare(empty, op.operador, op.valor, op.ate);
    }
    case 10: {
        const auto& table = inverseTable();
        Mask128 inv;
        for (int i = 0; i < bet.count; ++i)
            inv = inv | table[bet.nums[i]];
        return compare(bet.mask.countAnd(inv), op.operador, op.valor, op.ate);
    }
    case 12:
    case 13:
    case 15:
    case 16: {
        bool equal = op.patternReadable;
        for (std::size_t i = 0; equal && i < op.houses.size(); ++i)
            equal = bet.mask.countAnd(op.houses[i]) == op.pattern[i];
        return (op.kind == 12 || op.kind == 13) ? equal : !equal;
    }
    default:
        return false;
    }
}

int FilterEvaluator::slowFirst(std::string_view numeros) const
{
    TCartao::parse(numeros); // rejects unreadable tokens whatever the filters read
    for (const Op& op : m_ops) {
        const TFiltroInfo& f = m_filtros[static_cast<std::size_t>(op.position)];
        if (TFiltro::Testar(f.Filtro, numeros, TFiltroConfig::from(f), m_casas, m_jogo, m_resultados))
            return op.position;
    }
    return -1;
}

// Bit counts are most of the work; processors that have a population-count instruction get a
// copy of this loop that uses it (the choice is made by the ELF loader, so Windows builds go
// without). Answers -2 when the line is not of the two-digit form.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__) && defined(__ELF__)
__attribute__((target_clones("popcnt", "default")))
#endif
int FilterEvaluator::fastFirst(const std::vector<Op>& ops, std::string_view numeros, BetMask& bet)
{
    if (!bet.parse(numeros))
        return -2;
    for (const Op& op : ops)
        if (fastEliminates(op, bet))
            return op.position;
    return -1;
}

int FilterEvaluator::firstEliminating(std::string_view numeros) const
{
    BetMask bet;
    const int first = fastFirst(m_ops, numeros, bet);
    if (first != -2)
        return first;
    // "1 6 12" is the bet "01 06 12": judged as a text it would count "1" inside "10" and "21".
    const std::string normal = normalizeLine(numeros, false);
    const int again = fastFirst(m_ops, normal, bet);
    return again == -2 ? slowFirst(normal) : again;
}

} // namespace vtx
