#include "gui/pages/conferencia/BetSourceMenu.h"

#include "core/betline/BetLine.h"
#include "core/catalog/Games.h"
#include "core/settings/DataPaths.h"
#include "core/text/TextCodec.h"
#include "gui/editor/BetEditor.h"
#include "gui/pages/ModulePage.h"
#include "gui/pages/aleatorios/GamePageSupport.h"
#include "gui/services/AppContext.h"
#include "gui/services/TLoadingWait.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

namespace vtx::gui {

namespace {

// Numbers of a bet line, leaving out a month, team or trevo part after "|".
int numbersOf(const QString& line)
{
    const QString numbers = line.section(QLatin1Char('|'), 0, 0);
    return tokenCount(numbers.toStdString());
}

ModulePage* pageOf(QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (auto* page = qobject_cast<ModulePage*>(w))
            return page;
    return nullptr;
}

} // namespace

BetSourceMenu::BetSourceMenu(
    QWidget* page, QToolButton* button, QLineEdit* sourceField, BetEditor* memo, QComboBox* selector)
    : QObject(page)
    , m_page(page)
    , m_button(button)
    , m_field(sourceField)
    , m_memo(memo)
    , m_selector(selector)
    , m_menu(new QMenu(button))
{
    m_menu->setObjectName(button->objectName() + QStringLiteral("_menu"));
    QAction* text = m_menu->addAction(QStringLiteral("Arquivo de Texto"));
    text->setObjectName(QStringLiteral("fonte_txt"));
    connect(text, &QAction::triggered, this, [this] { importTextFile(); });
    for (const BetSourceModule& m : modules()) {
        QAction* a = m_menu->addAction(m.menuText);
        a->setObjectName(QStringLiteral("fonte_") + m.editorName);
        a->setData(m.tag);
        const QString tag = m.tag;
        connect(a, &QAction::triggered, this, [this, tag] { importModule(tag); });
    }
    connect(m_menu, &QMenu::aboutToShow, this, &BetSourceMenu::refreshMenu);
    m_button->setMenu(m_menu);
    m_button->setPopupMode(QToolButton::InstantPopup);
}

const QList<BetSourceModule>& BetSourceMenu::modules()
{
    static const QList<BetSourceModule> list {
        { QStringLiteral("Combinações"), QStringLiteral("[Combinacoes]"), QStringLiteral("comb_memo"), true },
        { QStringLiteral("Fechamentos"), QStringLiteral("[Fechamentos]"), QStringLiteral("memo_fechamento"),
            false },
        { QStringLiteral("Jogos Aleatórios"), QStringLiteral("[JogosAleatorios]"),
            QStringLiteral("aleatorios_memo"), true },
        { QStringLiteral("Jogos Aleatórios Pré - Definidos"), QStringLiteral("[JogosAleatoriosPre]"),
            QStringLiteral("aleatoriospre_memo"), true },
        { QStringLiteral("Jogos Aleatórios Por Linha"), QStringLiteral("[JogosAleatoriosLinha]"),
            QStringLiteral("aleatorioslinha_memo"), true },
        { QStringLiteral("Matrizes"), QStringLiteral("[Matrizes]"), QStringLiteral("matrizes_memo"), true },
        { QStringLiteral("Meus Jogos"), QStringLiteral("[MeusJogos]"), QStringLiteral("meus_jogos_memo"),
            true },
        { QStringLiteral("Jogo de Colunas"), QStringLiteral("[JogodeColunas]"),
            QStringLiteral("memo_jgocolunas"), true },
        { QStringLiteral("Filtros"), QStringLiteral("[Filtro]"), QStringLiteral("filtro_memo"), true },
        { QStringLiteral("Super Sete"), QStringLiteral("[SuperSete]"), QStringLiteral("memo_super7"), false },
        { QStringLiteral("+Milionária"), QStringLiteral("[Milionaria]"), QStringLiteral("memo_milionaria"),
            false },
    };
    return list;
}

const BetSourceModule* BetSourceMenu::moduleOfTag(const QString& tag)
{
    for (const BetSourceModule& m : modules())
        if (m.tag == tag)
            return &m;
    return nullptr;
}

void BetSourceMenu::refreshMenu()
{
    for (QAction* a : m_menu->actions()) {
        const BetSourceModule* m = moduleOfTag(a->data().toString());
        if (!m)
            continue;
        const BetEditor* editor = findEditor(m->editorName);
        a->setEnabled(editor && editor->length() > 0);
    }
}

BetEditor* BetSourceMenu::findEditor(const QString& editorName) const
{
    const QWidget* top = m_page->window();
    for (BetEditor* e : top->findChildren<BetEditor*>(editorName))
        if (e != m_memo)
            return e;
    return nullptr;
}

bool BetSourceMenu::importTextFile()
{
    QString folder = m_lastFolder;
    if (folder.isEmpty()) {
        try {
            folder = QString::fromStdString(pathToUtf8(documentsFile("Jogos Exportados")));
        } catch (const std::exception&) {
            folder.clear(); // no documents folder known: the dialog's own default
        }
    }
    const QString file = fileDialogs().openFileName(
        m_page, QStringLiteral("Importar TXT"), folder, QStringLiteral("Arquivo de Texto (*.txt)"));
    if (file.isEmpty())
        return false;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        messenger().simple(m_page, QStringLiteral("Importar TXT"),
            QStringLiteral("Não foi possível abrir o arquivo %1").arg(file), MsgKind::Error);
        return false;
    }
    const QByteArray bytes = in.readAll();
    m_lastFolder = QFileInfo(file).absolutePath();
    m_memo->setWordWrap(false);
    m_memo->setUtf8Text(decodeTextFile(std::string_view(bytes.constData(), std::size_t(bytes.size()))));
    m_memo->clearUndoHistory();
    m_field->setText(file);
    m_imported = m_memo->lineList();
    m_reportShown = false;
    Q_EMIT imported();
    return true;
}

bool BetSourceMenu::importModule(const QString& tag)
{
    const BetSourceModule* m = moduleOfTag(tag);
    BetEditor* source = m ? findEditor(m->editorName) : nullptr;
    if (!source || source->length() == 0)
        return false;
    TLoadingWait wait;
    wait.show(QStringLiteral("Importando ... Aguarde"));
    if (const ModulePage* page = pageOf(source)) {
        const auto game = GamePageSupport::gameOf(page->gameSelector());
        if (game) {
            // The consumer's own list may name the game differently ordered: match by game.
            for (int i = 0; i < m_selector->count(); ++i) {
                if (gameNumberOfText(m_selector->itemText(i).toStdString()) == game) {
                    m_selector->setCurrentIndex(i);
                    break;
                }
            }
        }
    }
    m_memo->setUtf8Text(source->utf8Text());
    m_memo->clearUndoHistory();
    m_memo->setWordWrap(true);
    m_field->setText(tag);
    m_imported = m_memo->lineList();
    m_reportShown = false;
    wait.close();
    Q_EMIT imported();
    return true;
}

bool BetSourceMenu::isTextFile() const
{
    return m_field->text().endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive);
}

QStringList BetSourceMenu::bets() const
{
    if (!isTextFile()) {
        if (const BetSourceModule* m = moduleOfTag(m_field->text()))
            if (const BetEditor* source = findEditor(m->editorName))
                return source->lineList();
        return m_imported;
    }
    return m_reportShown ? m_imported : m_memo->lineList();
}

bool BetSourceMenu::sourceChanged() const
{
    const BetSourceModule* m = moduleOfTag(m_field->text());
    if (!m || !m->checked)
        return false;
    const BetEditor* source = findEditor(m->editorName);
    if (!source)
        return false;
    if (const ModulePage* page = pageOf(const_cast<BetEditor*>(source))) {
        const auto theirs = GamePageSupport::gameOf(page->gameSelector());
        const auto ours = GamePageSupport::gameOf(m_selector);
        if (theirs && ours && *theirs != *ours)
            return true;
    }
    const int sourceLines = source->lineCount();
    const int sourceNumbers = sourceLines > 0 ? numbersOf(source->lineText(0)) : 0;
    const int copyLines = int(m_imported.size());
    const int copyNumbers = copyLines > 0 ? numbersOf(m_imported.first()) : 0;
    return (sourceNumbers != 0 && sourceNumbers != copyNumbers)
        || (sourceLines != 0 && sourceLines != copyLines);
}

} // namespace vtx::gui
