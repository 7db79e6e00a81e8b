#include "gui/pages/impressao_cartoes/ImpressaoCartoesPage.h"

#include "core/catalog/Games.h"
#include "core/settings/DataPaths.h"
#include "core/settings/TVTXINI.h"
#include "core/text/TextCodec.h"
#include "gui/editor/BetEditor.h"
#include "gui/main/WorkspaceKeys.h"
#include "gui/pages/impressao_cartoes/AvisoPdf.h"
#include "gui/pages/aleatorios/GamePageSupport.h"
#include "gui/services/AppContext.h"
#include "gui/services/DocumentFolders.h"
#include "gui/services/ModuleImport.h"
#include "gui/services/TLoadingWait.h"
#include "print/slips/SlipPrintJob.h"
#include "print/slips/SlipRenderer.h"
#include "print/slips/SlipTemplate.h"
#include "print/slips/TConfigImpressaoCartao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace vtx::gui {

namespace {

template <class T> T* named(T* w, const char* name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

void fill(QComboBox* box, const std::vector<std::string>& items, const QString& none)
{
    const QSignalBlocker quiet(box);
    box->clear();
    if (items.empty())
        box->addItem(none);
    for (const std::string& i : items)
        box->addItem(qs(i));
    box->setCurrentIndex(0);
}

} // namespace

ImpressaoCartoesPage::ImpressaoCartoesPage(QWidget* parent)
    : ModulePage(11, parent)
{
    m_selector = named(new QComboBox(this), "impressao_selecao");
    GamePageSupport::fillSelector(m_selector, "impressao_cartoes");
    m_source = named(new QLineEdit(this), "impressao_nomejogo");
    m_source->setReadOnly(true);
    m_sourceMenu = named(new QToolButton(this), "impressao_03");
    m_sourceMenu->setText(QStringLiteral("Abrir"));
    m_first = named(new QSpinBox(this), "impressao_inicio");
    m_last = named(new QSpinBox(this), "impressao_fim");
    for (QSpinBox* s : { m_first, m_last })
        s->setRange(0, 99999999);
    m_paper = named(new QComboBox(this), "tipo_papel");
    m_paper->addItems({ QStringLiteral("Volantes CEF"), QStringLiteral("Papel A4") });
    m_layout = named(new QComboBox(this), "layout_volante");
    // The names change with the game: the box follows the longest of the shown game's layouts.
    m_layout->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_measures = named(new QGroupBox(QStringLiteral("Medidas"), this), "grupo_impressao");
    m_top = named(new QDoubleSpinBox(m_measures), "impressao_topo");
    m_left = named(new QDoubleSpinBox(m_measures), "impressao_esquerda");
    for (QDoubleSpinBox* s : { m_top, m_left }) {
        s->setRange(-10, 10);
        s->setDecimals(2);
        s->setSingleStep(0.05);
        s->setSuffix(QStringLiteral(" cm"));
    }
    m_scaleX = named(new QDoubleSpinBox(m_measures), "impressao_escala_x");
    m_scaleY = named(new QDoubleSpinBox(m_measures), "impressao_escala_y");
    for (QDoubleSpinBox* s : { m_scaleX, m_scaleY }) {
        s->setRange(80, 120);
        s->setDecimals(2);
        s->setSingleStep(0.1);
        s->setValue(100);
        s->setSuffix(QStringLiteral(" %"));
    }
    auto* save = named(new QPushButton(QStringLiteral("Salvar Definições"), m_measures), "impressao_btsalvar");
    auto* calibration = named(new QPushButton(QStringLiteral("Página de Calibração"), m_measures), "impressao_calibracao");
    calibration->setToolTip(QStringLiteral("Imprime réguas e as caixas do volante para medir Topo, Esquerda e Escala"));
    auto* defaultLayout = named(new QPushButton(QStringLiteral("Definir Layout Padrão"), this), "bt_salvar_layout");
    m_surpresinha = named(new QComboBox(this), "surpresinha");
    m_teimosinha = named(new QComboBox(this), "teimosinha");
    m_quota = named(new QComboBox(this), "cota_bolao");
    m_fill = named(new QComboBox(this), "preenchimento");
    m_fill->addItems({ QStringLiteral("Normal"), QStringLiteral("Econômica") });
    m_mirror = named(new QCheckBox(QStringLiteral("Aposta Espelho Lotomania"), this), "aposta_espelho");
    m_preview = named(new QPushButton(QStringLiteral("Visualizar impressão"), this), "impressao_visualizacao");
    auto* print = named(new QPushButton(QStringLiteral("Imprimir"), this), "impressao_btimprimir");
    auto* pdf = named(new QPushButton(QStringLiteral("Imprimir PDF"), this), "BtnImprimirPDF");

    auto* form = new QGridLayout;
    int row = 0;
    form->addWidget(new QLabel(QStringLiteral("Jogo:"), this), row, 0);
    form->addWidget(m_selector, row, 1);
    form->addWidget(new QLabel(QStringLiteral("Arquivo:"), this), row, 2);
    form->addWidget(m_source, row, 3, 1, 3);
    form->addWidget(m_sourceMenu, row++, 6);
    form->addWidget(new QLabel(QStringLiteral("Inicio"), this), row, 0);
    form->addWidget(m_first, row, 1);
    form->addWidget(new QLabel(QStringLiteral("Fim"), this), row, 2);
    form->addWidget(m_last, row, 3);
    form->addWidget(new QLabel(QStringLiteral("Papel:"), this), row, 4);
    form->addWidget(m_paper, row++, 5);
    form->addWidget(new QLabel(QStringLiteral("Layout:"), this), row, 0);
    form->addWidget(m_layout, row, 1, 1, 3);
    form->addWidget(defaultLayout, row++, 4, 1, 2);
    {
        auto* measures = new QGridLayout(m_measures);
        measures->addWidget(new QLabel(QStringLiteral("Topo (cm)"), m_measures), 0, 0);
        measures->addWidget(m_top, 0, 1);
        measures->addWidget(new QLabel(QStringLiteral("Esquerda (cm)"), m_measures), 0, 2);
        measures->addWidget(m_left, 0, 3);
        measures->addWidget(save, 0, 4);
        measures->addWidget(new QLabel(QStringLiteral("Escala horizontal"), m_measures), 1, 0);
        measures->addWidget(m_scaleX, 1, 1);
        measures->addWidget(new QLabel(QStringLiteral("Escala vertical"), m_measures), 1, 2);
        measures->addWidget(m_scaleY, 1, 3);
        measures->addWidget(calibration, 1, 4);
    }
    form->addWidget(m_measures, row++, 0, 1, 7);
    form->addWidget(new QLabel(QStringLiteral("Surpresinha:"), this), row, 0);
    form->addWidget(m_surpresinha, row, 1);
    form->addWidget(new QLabel(QStringLiteral("Teimosinha:"), this), row, 2);
    form->addWidget(m_teimosinha, row, 3);
    form->addWidget(new QLabel(QStringLiteral("Cota:"), this), row, 4);
    form->addWidget(m_quota, row++, 5);
    form->addWidget(new QLabel(QStringLiteral("Preenchimento:"), this), row, 0);
    form->addWidget(m_fill, row, 1);
    form->addWidget(m_mirror, row, 2, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_preview);
    buttons->addWidget(print);
    buttons->addWidget(pdf);
    form->addLayout(buttons, row++, 4, 1, 3);
    form->setColumnStretch(3, 1);
    pageLayout()->addLayout(form);
    m_memo = addEditor(QStringLiteral("impressao_memo"));
    pageLayout()->addWidget(m_memo, 1);

    auto* menu = new QMenu(m_sourceMenu);
    ImportConsumer consumer;
    consumer.owner = this;
    consumer.moduleKey = "impressao_cartoes";
    consumer.editor = m_memo;
    consumer.selector = m_selector;
    consumer.setSourceLabel = [this](const QString& label) { m_source->setText(label); };
    consumer.afterImport = [this](int lines) {
        m_first->setValue(lines > 0 ? 1 : 0);
        m_last->setValue(lines);
    };
    m_consumer = consumer;
    ModuleImport::fillMenu(menu, consumer, [this](int index) { return ModuleImport::mainWindowPages(this)(index); });
    m_sourceMenu->setMenu(menu);
    m_sourceMenu->setPopupMode(QToolButton::InstantPopup);

    connect(m_selector, &QComboBox::currentIndexChanged, this, &ImpressaoCartoesPage::impressao_selecaoChange);
    connect(m_layout, &QComboBox::currentIndexChanged, this, &ImpressaoCartoesPage::layout_volanteChange);
    connect(m_paper, &QComboBox::currentIndexChanged, this, &ImpressaoCartoesPage::tipo_papelChange);
    connect(save, &QPushButton::clicked, this, &ImpressaoCartoesPage::impressao_btsalvarClick);
    connect(defaultLayout, &QPushButton::clicked, this, &ImpressaoCartoesPage::bt_salvar_layoutClick);
    connect(calibration, &QPushButton::clicked, this, [this] { imprimirCalibracao(Visualizar); });
    connect(m_preview, &QPushButton::clicked, this, [this] { imprimir(Visualizar); });
    connect(print, &QPushButton::clicked, this, [this] { imprimir(Impressora); });
    connect(pdf, &QPushButton::clicked, this, [this] { imprimir(Pdf); });
    impressao_selecaoChange();
}

bool ImpressaoCartoesPage::importFrom(int source)
{
    return ModuleImport::ImportInto(source, m_consumer, ModuleImport::mainWindowPages(this));
}

bool ImpressaoCartoesPage::runMainAction()
{
    m_preview->setFocus();
    return imprimir(Visualizar);
}

int ImpressaoCartoesPage::game() const
{
    return TConfigImpressaoCartao::codigoJogo(m_selector->currentText().toStdString());
}

void ImpressaoCartoesPage::impressao_selecaoChange()
{
    if (!ModuleImport::importando()) {
        m_first->setValue(0);
        m_last->setValue(0);
        // Bets of the game chosen before must never reach this game's slips.
        m_memo->clear();
        m_source->clear();
    }
    const auto ini = TConfigImpressaoCartao::arquivoPadrao();
    const int jogo = game();
    {
        const QSignalBlocker quiet(m_layout);
        m_layout->clear();
        for (const std::string& name : TConfigImpressaoCartao::NomesLayouts(ini, jogo))
            m_layout->addItem(qs(name));
        const int position = TConfigImpressaoCartao::posicaoDoIndice(ini, jogo, TConfigImpressaoCartao::LayoutPadrao(ini, jogo));
        m_layout->setCurrentIndex(std::max(0, position));
    }
    m_mirror->setEnabled(jogo == kLotomania);
    if (jogo != kLotomania)
        m_mirror->setChecked(false);
    const bool noA4 = TConfigImpressaoCartao::A4Desabilitado(ini, jogo);
    if (noA4)
        m_paper->setCurrentIndex(0);
    m_paper->setEnabled(!noA4);
    layout_volanteChange();
}

void ImpressaoCartoesPage::layout_volanteChange()
{
    const TLayoutImpressao layout
        = TConfigImpressaoCartao::LerLayout(TConfigImpressaoCartao::arquivoPadrao(), game(), std::max(0, m_layout->currentIndex()));
    const bool a4 = m_paper->currentIndex() == 1;
    m_top->setValue(a4 ? 0.0 : layout.topo);
    m_left->setValue(a4 ? 0.0 : layout.esquerda);
    m_scaleX->setValue(a4 ? 100.0 : layout.escalaX * 100);
    m_scaleY->setValue(a4 ? 100.0 : layout.escalaY * 100);
    m_measures->setEnabled(!a4);
    m_measures->setTitle(QStringLiteral("Medidas ") + qs(layout.nome));
    fill(m_surpresinha, layout.surpresinha, QStringLiteral("0"));
    fill(m_teimosinha, layout.teimosinha, QStringLiteral("0"));
    fill(m_quota, layout.listaCota, QStringLiteral("0"));
}

bool ImpressaoCartoesPage::refreshFromSource()
{
    const QString source = m_source->text();
    if (source.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)) {
        QFile in(source);
        if (!in.open(QIODevice::ReadOnly))
            return false;
        const QByteArray bytes = in.readAll();
        QString text = qs(decodeTextFile(std::string_view(bytes.constData(), std::size_t(bytes.size()))));
        text.remove(QLatin1Char('\r'));
        while (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
        m_memo->setText(text);
        return true;
    }
    const int from = ModuleImport::sourceOfTag(source);
    if (from > ImportTexto) {
        const auto pages = ModuleImport::mainWindowPages(this);
        for (const ImportSourceEntry& e : ModuleImport::entries())
            if (e.source == from && !e.moduleKey.empty())
                if (ModulePage* producer = pages(moduleIndex(e.moduleKey)))
                    if (BetEditor* editor = producer->currentEditor(); editor && editor->length() > 0)
                        m_memo->setText(editor->text());
    }
    return true;
}

bool ImpressaoCartoesPage::imprimir(Saida saida, const QString& pdfFile)
{
    const auto ini = TConfigImpressaoCartao::arquivoPadrao();
    const int jogo = game();
    const TLayoutImpressao layout = TConfigImpressaoCartao::LerLayout(ini, jogo, std::max(0, m_layout->currentIndex()));
    auto refuse = [this](const SlipRefusal& r) {
        messenger().simple(this, qs(r.titulo), qs(r.texto), MsgKind::Notice);
        return false;
    };
    SlipRunInput run;
    run.jogo = jogo;
    for (const QString& line : m_memo->lineList())
        run.linhas.push_back(line.toStdString());
    run.inicio = m_first->value();
    run.fim = m_last->value();
    run.origem = m_source->text().toStdString();
    run.layout = layout;
    try {
        run.habilitarCota = TVTXINI(ini).ReadString(TConfigImpressaoCartao::secao(jogo), "habilitar_cota", "-1");
    } catch (const std::exception&) {
        run.habilitarCota = "-1";
    }
    run.posicaoSurpresinha = m_surpresinha->currentIndex();
    run.posicaoTeimosinha = m_teimosinha->currentIndex();
    run.posicaoCota = m_quota->currentIndex();
    if (const auto r = SlipPrintJob::validarOpcoes(run))
        return refuse(*r);

    const TipoPapel papel = m_paper->currentIndex() == 1 ? TipoPapel::PapelA4 : TipoPapel::VolanteCef;
    const int cota = m_quota->currentText().toInt();
    SlipTemplate tpl;
    std::vector<std::string> names;
    try {
        const std::string name = papel == TipoPapel::PapelA4 ? layout.templates.papelA4 : layout.templates.volanteCef;
        tpl = SlipTemplate::carregar(dataFile("Impressao\\" + name));
        // The club and month boxes follow the installed lists; without them nothing could be marked right.
        names = SlipPrintJob::nomesEspeciais(jogo);
    } catch (const std::exception& e) {
        GamePageSupport::showFailure(this, e);
        return false;
    }
    const std::vector<std::string>& teams = jogo == kTimemania ? names : std::vector<std::string> {};
    const std::vector<std::string>& months = jogo == kDiaDeSorte ? names : std::vector<std::string> {};
    std::vector<SlipCard> cards;
    int surpresinhaNumbers = 0;
    if (run.posicaoSurpresinha > 0) {
        const std::vector<int> counts = SlipPrintJob::quantidadesAceitas(jogo, tpl, layout.dzMax);
        int count = 1;
        int numbers = counts.empty() ? gameRules(jogo).minBet : counts.front();
        if (m_surpresinhaAnswer.size() == 2) {
            count = m_surpresinhaAnswer[0];
            numbers = m_surpresinhaAnswer[1];
        } else {
            QDialog dialog(this);
            dialog.setObjectName(QStringLiteral("Tform_surpresinha"));
            dialog.setWindowTitle(QStringLiteral("Surpresinha ") + m_selector->currentText());
            auto* cardsBox = named(new QSpinBox(&dialog), "qtde_cartoes");
            cardsBox->setRange(1, 999);
            auto* numbersBox = named(new QSpinBox(&dialog), "qtde_numeros");
            // Only the counts the card has a box for.
            numbersBox->setRange(std::max(1, numbers), std::max(1, counts.empty() ? numbers : counts.back()));
            auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
            connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
            connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
            auto* f = new QFormLayout(&dialog);
            f->addRow(QStringLiteral("Qtde Cartões"), cardsBox);
            f->addRow(QStringLiteral("Qtde Números Cada Cartão"), numbersBox);
            f->addRow(box);
            if (dialog.exec() != QDialog::Accepted)
                return false;
            count = cardsBox->value();
            numbers = numbersBox->value();
        }
        if (const auto r = SlipPrintJob::validarSurpresinha(jogo, tpl, layout.dzMax, numbers))
            return refuse(*r);
        cards = SlipPrintJob::cartoesSurpresinha(count);
        surpresinhaNumbers = numbers;
    } else {
        if (const auto r = SlipPrintJob::validar(run))
            return refuse(*r);
        if (ModuleImport::checkSourceAndWarn(this, m_source->text(), m_selector->currentText(),
                ModuleImport::numbersOfFirstLine(m_memo), m_memo->lineCount(), ModuleImport::mainWindowPages(this)))
            return false;
        {
            TLoadingWait wait;
            wait.show();
            refreshFromSource();
        }
        run.linhas.clear();
        for (const QString& line : m_memo->lineList())
            run.linhas.push_back(line.toStdString());
        // Every line is checked before the first card prints: a wrong line would mark a wrong slip.
        if (const auto r = SlipPrintJob::validarLinhas(run, tpl, teams, months))
            return refuse(*r);
        if (saida == Pdf && papel == TipoPapel::VolanteCef)
            messenger().simple(this, QStringLiteral("Compatibilidade"),
                QStringLiteral("O tipo de papel Volante CEF não tem a fidelidade de margens em todas as impressoras. Caso "
                               "necessite, terá que verificar se a impressora local dá suporte a edição de margens topo e "
                               "esquerda"),
                MsgKind::Notice);
        std::string footer;
        try {
            footer = SlipPrintJob::rodape(TVTXINI(dataFile("config\\config.ini")).ReadString("config", "texto_rodape", ""));
        } catch (const std::exception&) {
            footer = SlipPrintJob::rodape("");
        }
        cards = SlipPrintJob::montarCartoes(jogo, run.linhas, run.inicio, run.fim,
            SlipPrintJob::apostasPorCartao(jogo, layout.qtdeGrupo), papel, footer, teams, months);
    }

    int nTime = 0;
    if (jogo == kTimemania)
        if (const QWidget* top = window())
            if (const auto* clubs = top->findChild<QComboBox*>(QStringLiteral("time_coracao")))
                nTime = clubs->currentIndex() + 1;
    SlipVariables vars = SlipPrintJob::variaveis(jogo, layout, papel, run.posicaoSurpresinha, run.posicaoTeimosinha, cota,
        m_mirror->isChecked(), nTime, m_fill->currentIndex() == 1);
    if (surpresinhaNumbers > 0)
        vars.jogoQtde = surpresinhaNumbers;
    if (papel == TipoPapel::VolanteCef) {
        vars.topo = m_top->value();
        vars.esquerda = m_left->value();
        vars.escalaX = m_scaleX->value() / 100;
        vars.escalaY = m_scaleY->value() / 100;
    }
    SlipRenderer renderer(tpl, jogo, papel, vars);
    renderer.setTimes(teams);
    m_lastCards = int(cards.size());

    if (saida == Pdf) {
        QString file = pdfFile;
        if (file.isEmpty()) {
            QString folder = m_lastPdfFolder;
            if (folder.isEmpty()) {
                folder = exportedGamesFolder();
            }
            file = fileDialogs().saveFileName(this, QStringLiteral("Imprimir PDF"),
                folder + QLatin1Char('/') + qs(SlipPrintJob::nomeArquivoPdf(jogo)) + QStringLiteral(".pdf"),
                QStringLiteral("Arquivo PDF (*.pdf)"));
            if (file.isEmpty())
                return false;
            if (QFileInfo(file).suffix().isEmpty())
                file += QStringLiteral(".pdf");
            m_lastPdfFolder = QFileInfo(file).absolutePath();
        }
        QString error;
        if (!renderer.writePdf(pathFromUtf8(file.toStdString()), cards, qs(SlipPrintJob::nomeArquivoPdf(jogo)), &error)) {
            messenger().simple(this, QStringLiteral("Imprimir PDF"), error, MsgKind::Error);
            return false;
        }
        avisarPdfGravado(this, file);
        return true;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(qs(SlipPrintJob::nomeArquivoPdf(jogo)));
    if (saida == Visualizar) {
        QPrintPreviewDialog preview(&printer, this);
        preview.setObjectName(QStringLiteral("visualizacao_impressao"));
        preview.setWindowTitle(QStringLiteral("Visualizar impressão"));
        connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&](QPrinter* p) { renderer.paint(*p, cards); });
        preview.exec();
        return true;
    }
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Imprimir"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    renderer.paint(printer, cards);
    return true;
}

void ImpressaoCartoesPage::tipo_papelChange()
{
    // Plain paper has no printer calibration: the sheet carries its own drawing of the card.
    layout_volanteChange();
}

TLayoutImpressao ImpressaoCartoesPage::selectedLayout() const
{
    return TConfigImpressaoCartao::LerLayout(TConfigImpressaoCartao::arquivoPadrao(), game(), std::max(0, m_layout->currentIndex()));
}

bool ImpressaoCartoesPage::askToSave(const TLayoutImpressao& layout)
{
    if (layout.indice < 0 || layout.nome.empty())
        return false;
    return messenger().simple(this, QStringLiteral("Salvar Definições?"),
               QStringLiteral("Tem certeza que deseja salvar as definições do jogo da %1?").arg(qs(layout.nome)),
               MsgKind::Question)
        == MsgYes;
}

bool ImpressaoCartoesPage::impressao_btsalvarClick()
{
    const TLayoutImpressao layout = selectedLayout();
    if (!askToSave(layout))
        return false;
    try {
        const auto ini = TConfigImpressaoCartao::arquivoPadrao();
        TConfigImpressaoCartao::SalvarMedidas(ini, game(), layout.indice, m_top->value(), m_left->value());
        TConfigImpressaoCartao::SalvarEscala(ini, game(), layout.indice, m_scaleX->value() / 100, m_scaleY->value() / 100);
    } catch (const std::exception& e) {
        GamePageSupport::showFailure(this, e);
        return false;
    }
    messenger().simple(this, QStringLiteral("Definições Salvas"), QStringLiteral("As definições foram salvas com sucesso!"),
        MsgKind::Notice);
    return true;
}

bool ImpressaoCartoesPage::bt_salvar_layoutClick()
{
    const TLayoutImpressao layout = selectedLayout();
    if (!askToSave(layout))
        return false;
    try {
        TConfigImpressaoCartao::SalvarLayoutPadrao(TConfigImpressaoCartao::arquivoPadrao(), game(), layout.indice);
    } catch (const std::exception& e) {
        GamePageSupport::showFailure(this, e);
        return false;
    }
    messenger().simple(this, QStringLiteral("Definições Salvas"), QStringLiteral("As definições foram salvas com sucesso!"),
        MsgKind::Notice);
    return true;
}

bool ImpressaoCartoesPage::imprimirCalibracao(Saida saida, const QString& pdfFile)
{
    const TLayoutImpressao layout = selectedLayout();
    const TipoPapel papel = m_paper->currentIndex() == 1 ? TipoPapel::PapelA4 : TipoPapel::VolanteCef;
    SlipTemplate tpl;
    try {
        tpl = SlipTemplate::carregar(
            dataFile("Impressao\\" + (papel == TipoPapel::PapelA4 ? layout.templates.papelA4 : layout.templates.volanteCef)));
    } catch (const std::exception& e) {
        GamePageSupport::showFailure(this, e);
        return false;
    }
    SlipVariables vars;
    if (papel == TipoPapel::VolanteCef) {
        vars.topo = m_top->value();
        vars.esquerda = m_left->value();
        vars.escalaX = m_scaleX->value() / 100;
        vars.escalaY = m_scaleY->value() / 100;
    }
    const SlipRenderer renderer(tpl, game(), papel, vars);
    const QString name = qs(layout.nome);
    if (saida == Pdf) {
        QString file = pdfFile;
        if (file.isEmpty()) {
            QString folder;
            folder = exportedGamesFolder();
            file = fileDialogs().saveFileName(this, QStringLiteral("Página de Calibração"),
                folder + QStringLiteral("/calibracao_") + qs(SlipPrintJob::nomeArquivoPdf(game())).mid(15) + QStringLiteral(".pdf"),
                QStringLiteral("Arquivo PDF (*.pdf)"));
            if (file.isEmpty())
                return false;
        }
        QString error;
        if (!renderer.writeCalibracaoPdf(pathFromUtf8(file.toStdString()), name, &error)) {
            messenger().simple(this, QStringLiteral("Página de Calibração"), error, MsgKind::Error);
            return false;
        }
        avisarPdfGravado(this, file);
        return true;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Calibração ") + name);
    if (saida == Visualizar) {
        QPrintPreviewDialog preview(&printer, this);
        preview.setWindowTitle(QStringLiteral("Página de Calibração"));
        connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter* p) { renderer.paintCalibracao(*p, name); });
        preview.exec();
        return true;
    }
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    renderer.paintCalibracao(printer, name);
    return true;
}

void ImpressaoCartoesPage::saveWorkspace(vtx::IniDocument& doc) const
{
    WorkspaceWriter w(doc, "IMPRESSAO");
    w.control("arquivoimpressao", m_source);
    w.real("impressaotopo", m_top->value());
    w.real("impressaoesquerda", m_left->value());
    w.control("arquivoinicio", m_first);
    w.control("impressao_fim", m_last);
    w.control("jogoselecionado", m_selector);
    w.control("tipo_papel", m_paper);
    w.control("aposta_espelho", m_mirror);
    w.control("tipo_preenchimento", m_fill);
    w.control("surpresinha", m_surpresinha);
    w.control("teimosinha", m_teimosinha);
    w.integer("layout",
        TConfigImpressaoCartao::indiceDaPosicao(TConfigImpressaoCartao::arquivoPadrao(), game(), m_layout->currentIndex()));
    w.control("cota", m_quota);
}

void ImpressaoCartoesPage::loadWorkspace(const vtx::IniDocument& doc, int code)
{
    const WorkspaceReader r(doc, "IMPRESSAO", code);
    selectGameIndex(m_selector, r.game(), [this] { impressao_selecaoChange(); });
    m_source->setText(r.text("arquivoimpressao"));
    m_first->setValue(r.integer("arquivoinicio", 0));
    m_last->setValue(r.integer("impressao_fim", 0));
    r.control("tipo_papel", m_paper, QStringLiteral("0"));
    const int position = TConfigImpressaoCartao::posicaoDoIndice(
        TConfigImpressaoCartao::arquivoPadrao(), game(), r.integer("layout", 0));
    if (position >= 0 && position < m_layout->count())
        m_layout->setCurrentIndex(position);
    m_top->setValue(r.real("impressaotopo", 0));
    m_left->setValue(r.real("impressaoesquerda", 0));
    m_mirror->setChecked(m_mirror->isEnabled() && r.boolean("aposta_espelho", false));
    r.control("tipo_preenchimento", m_fill, QStringLiteral("0"));
    r.control("surpresinha", m_surpresinha, QStringLiteral("0"));
    r.control("teimosinha", m_teimosinha, QStringLiteral("0"));
    r.control("cota", m_quota, QStringLiteral("0"));
}

void ImpressaoCartoesPage::resetWorkspace()
{
    selectGameIndex(m_selector, 0, [this] { impressao_selecaoChange(); });
    m_source->clear();
    m_first->setValue(0);
    m_last->setValue(0);
    m_paper->setCurrentIndex(0);
    m_fill->setCurrentIndex(0);
    m_surpresinha->setCurrentIndex(0);
    m_teimosinha->setCurrentIndex(0);
    m_mirror->setChecked(false);
}

bool ImpressaoCartoesPage::differsFromStart() const
{
    return !m_source->text().isEmpty() || m_first->value() != 0 || m_last->value() != 0
        || m_selector->currentIndex() != 0 || m_paper->currentIndex() != 0 || m_fill->currentIndex() != 0
        || m_surpresinha->currentIndex() != 0 || m_teimosinha->currentIndex() != 0 || m_mirror->isChecked();
}

} // namespace vtx::gui
