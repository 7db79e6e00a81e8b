#include "gui/pages/filtros/TLyFiltroSeletor.h"

#include "core/catalog/Games.h"
#include "engine/filters/TFiltroUtils.h"
#include "gui/dialogs/Tform_seletor_jogos.h"
#include "gui/dialogs/filtros/TFormLinhaColuna.h"
#include "gui/pages/aleatorios/GamePageSupport.h"
#include "gui/pages/filtros/TSeletorConjunto.h"

#include <QLineEdit>

namespace vtx::gui {

void TLyFiltroSeletor::BtnSeletorClick()
{
    const QString gameText = m_gameText ? m_gameText() : QString();
    const QByteArray utf8 = gameText.toUtf8();
    const auto game = gameNumberOfText(std::string_view(utf8.constData(), std::size_t(utf8.size())));
    const int kind = filtro();
    if (kind == 12 || kind == 13 || kind == 15 || kind == 16) {
        const bool linhas = kind == 12 || kind == 15;
        int houses = 0;
        try {
            const TFiltroCasasHV casas = TFiltroUtils::CarregarCasas(game ? *game : kPersonalizado);
            houses = int(linhas ? casas.CasasH.size() : casas.CasasV.size());
        } catch (const std::exception&) {
            houses = 0; // no settings file: nothing to edit
        }
        if (const auto valor = TFormLinhaColuna::Editar(this, linhas, houses, m_dezenas->text()))
            m_dezenas->setText(*valor);
        return;
    }
    if (game && (*game == kSuperSete || *game == kMilionaria)) {
        // A set of numbers, not a whole bet: a board of the game's cells (Super Sete's seven columns
        // of digits), never the bet selector with its columns or trevos.
        if (const auto valor = TSeletorConjunto::Escolher(this, GamePageSupport::settingsFile(), gameText, m_dezenas->text()))
            m_dezenas->setText(*valor);
        return;
    }
    // The picker enables only the game's range, so numbers above its last one drop out here.
    const PickResult pick = Tform_seletor_jogos::PickNumbers(
        this, GamePageSupport::settingsFile(), gameText, m_dezenas->text(), 0);
    if (pick.accepted)
        m_dezenas->setText(pick.numbers);
}

} // namespace vtx::gui
