#include "cli/CmdCombos.h"

#include "cli/CliMessages.h"
#include "cli/CliValidators.h"
#include "core/combo/TComboSet.h"

#include <array>
#include <charconv>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace vtx::cli {

CmdCombos::CmdCombos(CLI::App& parent)
    : m_command(parent.add_subcommand("combos", "Lista as seleções de k itens entre 1..n, uma por linha"))
{
    usePortugueseHelp(*m_command);
    m_nOption = m_command->add_option("-n,--n", m_n, "Quantidade de itens (obrigatório)")
                    ->type_name("N")
                    ->check(integerBetween(0, TComboSet::kMaxN));
    m_kOption = m_command->add_option("-k,--k", m_k, "Itens por seleção (obrigatório)")
                    ->type_name("K")
                    ->check(integerBetween(0, TComboSet::kMaxN));
    m_command
        ->add_option("-m,--mode", m_mode,
            "Modo: 0 combinações, 1 arranjos, 2 combinações decrescentes, 3 arranjos decrescentes, "
            "4 e 5 combinações em ordem colexicográfica (crescente, decrescente), 6 e 7 sequências com "
            "repetição, 8 sequências decrescentes, 9 e 10 multiconjuntos, 11 multiconjuntos "
            "decrescentes (padrão 0)")
        ->type_name("M")
        ->check(integerBetween(0, 255));
    m_command->add_flag("-c,--count", m_countOnly, "Mostra apenas a quantidade de seleções");
}

int CmdCombos::execute(CliIo& io) const
{
    if (m_nOption->count() == 0 || m_kOption->count() == 0) {
        io.err << "combos: informe --n e --k (use --help para ver as opções)\n";
        return 2;
    }
    TComboSet combos;
    try {
        combos.Setup(m_k, m_n, m_mode);
    } catch (const std::exception& e) {
        io.err << "combos: " << e.what() << '\n';
        return 2;
    }
    if (m_countOnly) {
        io.out << combos.Count() << '\n';
        return io.out ? 0 : 1;
    }
    if (!writeSelections(combos, io.out)) {
        io.err << "combos: falha ao escrever a saída\n";
        return 1;
    }
    return 0;
}

bool CmdCombos::writeSelections(TComboSet& combos, std::ostream& out)
{
    // Items below 100 are the common case: two digits from a table. Larger ones go through
    // to_chars. Lines are gathered in a large block so the stream sees few, big writes.
    static constexpr auto kPairs = [] {
        std::array<char, 200> t {};
        for (int v = 0; v < 100; ++v) {
            t[2 * v] = static_cast<char>('0' + v / 10);
            t[2 * v + 1] = static_cast<char>('0' + v % 10);
        }
        return t;
    }();
    constexpr std::size_t kBlock = 1 << 20;
    const int k = combos.K();
    const std::size_t longestLine = static_cast<std::size_t>(k) * 7 + 1;
    std::vector<char> buffer(kBlock + longestLine);
    char* const begin = buffer.data();
    char* const flushAt = begin + kBlock;
    char* p = begin;
    while (combos.Next()) {
        const std::int32_t* s = combos.Selection();
        for (int i = 0; i < k; ++i) {
            const std::int32_t v = s[i];
            if (v >= 0 && v < 100) {
                p[0] = kPairs[static_cast<std::size_t>(2 * v)];
                p[1] = kPairs[static_cast<std::size_t>(2 * v + 1)];
                p += 2;
            } else {
                p = std::to_chars(p, p + 6, v).ptr;
            }
            *p++ = ' ';
        }
        p[-1] = '\n'; // a selection has at least one item, so this overwrites the last blank
        if (p >= flushAt) {
            out.write(begin, p - begin);
            if (!out)
                return false;
            p = begin;
        }
    }
    out.write(begin, p - begin);
    out.flush();
    return static_cast<bool>(out);
}

} // namespace vtx::cli
