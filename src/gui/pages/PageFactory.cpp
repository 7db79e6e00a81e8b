#include "gui/pages/PageFactory.h"

#include "gui/pages/aleatorios/AleatoriosPage.h"
#include "gui/pages/aleatorios_linha/AleatoriosLinhaPage.h"
#include "gui/pages/aleatorios_pre/AleatoriosPrePage.h"
#include "gui/pages/combinacoes/CombinacoesPage.h"
#include "gui/pages/conferencia/ConferenciaPage.h"
#include "gui/pages/editor_matrizes/EditorMatrizesPage.h"
#include "gui/pages/estatisticas/EstatisticasPage.h"
#include "gui/pages/fechamentos/FechamentosPage.h"
#include "gui/pages/filtros/FiltrosPage.h"
#include "gui/pages/impressao_cartoes/ImpressaoCartoesPage.h"
#include "gui/pages/jogodecolunas/JogoDeColunasPage.h"
#include "gui/pages/matrizes/MatrizesPage.h"
#include "gui/pages/meusjogos/MeusJogosPage.h"
#include "gui/pages/milionaria/MilionariaPage.h"
#include "gui/pages/python/PythonPage.h"
#include "gui/pages/resultados_loterias/ResultadosPage.h"
#include "gui/pages/simulacoes/SimulacoesPage.h"
#include "gui/pages/super_7/SuperSetePage.h"
#include "gui/pages/tabuada/TabuadaPage.h"

namespace vtx::gui {

ModulePage* createModulePage(int index, QWidget* parent)
{
    switch (index) {
    case 0:
        return new CombinacoesPage(parent);
    case 1:
        return new AleatoriosPage(parent);
    case 2:
        return new AleatoriosPrePage(parent);
    case 3:
        return new AleatoriosLinhaPage(parent);
    case 4:
        return new MatrizesPage(parent);
    case 5:
        return new ConferenciaPage(parent);
    case 6:
        return new SimulacoesPage(parent);
    case 7:
        return new FiltrosPage(parent);
    case 8:
        return new ResultadosPage(parent);
    case 9:
        return new EstatisticasPage(parent);
    case 10:
        return new EditorMatrizesPage(parent);
    case 11:
        return new ImpressaoCartoesPage(parent);
    case 12:
        return new TabuadaPage(parent);
    case 13:
        return new JogoDeColunasPage(parent);
    case 14:
        return new MeusJogosPage(parent);
    case 15:
        return new PythonPage(parent);
    case 16:
        return new SuperSetePage(parent);
    case 17:
        return new FechamentosPage(parent);
    case 18:
        return new MilionariaPage(parent);
    default:
        return nullptr;
    }
}

} // namespace vtx::gui
