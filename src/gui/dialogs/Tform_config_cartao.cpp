#include "gui/dialogs/Tform_config_cartao.h"

#include "core/settings/TVTXINI.h"
#include "gui/services/AppContext.h"

#include <QDialogButtonBox>
#include <QRegularExpression>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <exception>
#include <optional>
#include <string>

namespace vtx::gui {

namespace {
constexpr int kSectionRole = Qt::UserRole;
constexpr int kKeyRole = Qt::UserRole + 1;
constexpr int kValueColumn = 1;

struct PriceGroup {
    const char* caption;
    const char* section;
    int first;
    int last;
};

// Dupla Sena's two draws share one settings section, so its items are written once for both.
const PriceGroup kGroups[] = {
    { "Mega Sena", "Mega Sena", 6, 20 },
    { "Dupla Sena 1 e 2", "Dupla Sena 1", 6, 15 },
    { "Lotofácil", "Lotofácil", 15, 20 },
    { "Lotomania", "Lotomania", 50, 50 },
    { "Quina", "Quina", 5, 15 },
    { "Timemania", "TimeMania", 10, 10 },
    { "Dia de Sorte", "Dia de Sorte", 7, 15 },
    { "Super Sete", "Super Sete", 7, 21 },
    { "Milionária", "Milionária", 6, 6 },
};

const char* const kMonthPrizeKey = "PREMIACAO_MES";
const char* const kMonthPrizeDefault = "2,50";

// A price as the player types it ("5", "5,00", "R$ 1.500,00"); nullopt for anything else. Stored
// as the settings write money ("1500,00").
std::optional<QString> priceText(const QString& typed)
{
    static const QRegularExpression brl(
        QStringLiteral("^(?:R\\$)?\\s*(\\d{1,3}(?:\\.\\d{3})+|\\d+)(?:,(\\d{1,2}))?$"));
    const QRegularExpressionMatch m = brl.match(typed.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    QString number = m.captured(1).remove(QLatin1Char('.'));
    if (m.hasCaptured(2))
        number += QLatin1Char('.') + m.captured(2);
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok || value <= 0)
        return std::nullopt;
    return QString::number(value, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}
} // namespace

Tform_config_cartao::Tform_config_cartao(std::filesystem::path settingsFile, QWidget* parent)
    : QDialog(parent)
    , m_file(std::move(settingsFile))
{
    setObjectName(QStringLiteral("Tform_config_cartao"));
    setWindowTitle(QStringLiteral("Configuração Parâmetros Jogos"));
    resize(420, 560);

    auto* warning
        = new QLabel(QStringLiteral("Tenha cuidado com as modificações feitas nessas configurações.\n"
                                    "Uma modificação errada, poderá ocasionar erros no programa"),
            this);
    warning->setObjectName(QStringLiteral("aviso"));
    warning->setStyleSheet(QStringLiteral("color: #b00020;"));
    warning->setWordWrap(true);

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("lista_parametros"));
    m_tree->setColumnCount(2);
    m_tree->setHeaderLabels({ QStringLiteral("Parâmetro"), QStringLiteral("Valor") });
    m_tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_tree->setAlternatingRowColors(true);
    // Only the value column is edited: a click on any column of an item edits its value.
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto editValue = [this](QTreeWidgetItem* item) {
        if (item && item->parent())
            m_tree->editItem(item, kValueColumn);
    };
    connect(m_tree, &QTreeWidget::itemClicked, this, [editValue](QTreeWidgetItem* i, int) { editValue(i); });
    connect(
        m_tree, &QTreeWidget::itemActivated, this, [editValue](QTreeWidgetItem* i, int) { editValue(i); });

    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("botao_ok"));
    auto* cancel = buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("botao_cancelar"));
    connect(buttons, &QDialogButtonBox::accepted, this, &Tform_config_cartao::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &Tform_config_cartao::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(warning);
    layout->addWidget(m_tree, 1);
    layout->addWidget(buttons);

    load();
}

void Tform_config_cartao::load()
{
    const TVTXINI ini(m_file);
    m_tree->clear();
    for (const auto& g : kGroups) {
        auto* group = new QTreeWidgetItem(m_tree, { QString::fromUtf8(g.caption) });
        group->setFlags(Qt::ItemIsEnabled);
        QFont f = group->font(0);
        f.setBold(true);
        group->setFont(0, f);
        auto addItem = [&](const QString& caption, const std::string& key, const std::string& def) {
            auto* item = new QTreeWidgetItem(group, { caption });
            item->setText(kValueColumn, QString::fromStdString(ini.ReadString(g.section, key, def)));
            item->setData(0, kSectionRole, QString::fromUtf8(g.section));
            item->setData(0, kKeyRole, QString::fromStdString(key));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        };
        for (int n = g.first; n <= g.last; ++n)
            addItem(QStringLiteral("%1 Números R$").arg(n, 2, 10, QLatin1Char('0')), std::to_string(n), "");
        if (std::string(g.section) == "Dia de Sorte")
            addItem(QStringLiteral("Valor Mês"), kMonthPrizeKey, kMonthPrizeDefault);
    }
    m_tree->expandAll();
}

QTreeWidgetItem* Tform_config_cartao::item(const QString& group, const QString& caption) const
{
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        auto* g = m_tree->topLevelItem(i);
        if (g->text(0) != group)
            continue;
        for (int j = 0; j < g->childCount(); ++j)
            if (g->child(j)->text(0) == caption)
                return g->child(j);
    }
    return nullptr;
}

bool Tform_config_cartao::save()
{
    // An item editor still open holds the last typed value; taking the focus from it commits it.
    m_tree->setFocus();
    // A price that is no amount would make every bet of that size cost nothing: refused, nothing
    // written.
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        auto* g = m_tree->topLevelItem(i);
        for (int j = 0; j < g->childCount(); ++j) {
            auto* it = g->child(j);
            if (it->text(kValueColumn).trimmed().isEmpty())
                continue; // no price stored for that size: such bets are not offered
            const std::optional<QString> price = priceText(it->text(kValueColumn));
            if (!price) {
                m_tree->setCurrentItem(it);
                messenger().simple(this, windowTitle(),
                    QStringLiteral("O valor \"%1\" de %2, %3 não é um preço válido. Digite um valor em reais maior "
                                   "que zero, por exemplo 5,00.")
                        .arg(it->text(kValueColumn), g->text(0), it->text(0)),
                    MsgKind::Notice);
                return false;
            }
            it->setText(kValueColumn, *price);
        }
    }
    try {
        TVTXINI ini(m_file);
        for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
            auto* g = m_tree->topLevelItem(i);
            for (int j = 0; j < g->childCount(); ++j) {
                auto* it = g->child(j);
                ini.WriteString(it->data(0, kSectionRole).toString().toStdString(),
                    it->data(0, kKeyRole).toString().toStdString(), it->text(kValueColumn).toStdString());
            }
        }
    } catch (const std::exception& e) {
        messenger().simple(this, windowTitle(), QString::fromStdString(e.what()), MsgKind::Error);
        return false;
    }
    return true;
}

void Tform_config_cartao::accept()
{
    if (save())
        QDialog::accept();
}

} // namespace vtx::gui
