#include "gui/pages/filtros/TSeletorConjunto.h"

#include "core/catalog/Games.h"
#include "core/settings/TVTXINI.h"
#include "gui/widgets/NumberBoard.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vtx::gui {

namespace {

QString duasCasas(int n)
{
    return QStringLiteral("%1").arg(n % 100, 2, 10, QLatin1Char('0'));
}

} // namespace

TSeletorConjunto::TSeletorConjunto(int jogo, int inicio, int fim, const QString& nomeJogo, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TSeletorConjunto"));
    setWindowTitle(QStringLiteral("Seletor de Jogos ") + nomeJogo);
    auto* layout = new QVBoxLayout(this);
    auto* grade = new QGridLayout;
    grade->setSpacing(3);
    auto novaCelula = [this](int numero, const QString& texto) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QStringLiteral("BtnDezena") + duasCasas(numero));
        b->setCheckable(true);
        NumberBoard::makeCell(b);
        // The number board's colours: white free, black chosen.
        b->setStyleSheet(QStringLiteral("QPushButton { background: white; color: black; border: 1px solid #999; "
                                        "padding: 0px; } QPushButton:checked { background: black; color: white; }"));
        connect(b, &QPushButton::toggled, this, &TSeletorConjunto::atualizarTotal);
        m_celulas[numero] = b;
        return b;
    };
    if (jogo == kSuperSete) {
        // A column of the card per column of the board, digits 0 to 9 downwards.
        for (int coluna = 1; coluna <= 7; ++coluna) {
            auto* titulo = new QLabel(QStringLiteral("Col. %1").arg(coluna), this);
            titulo->setAlignment(Qt::AlignCenter);
            grade->addWidget(titulo, 0, coluna - 1);
            for (int digito = 0; digito <= 9; ++digito)
                grade->addWidget(novaCelula(coluna * 10 + digito, QString::number(digito)), digito + 1, coluna - 1);
        }
    } else {
        for (int n = std::max(inicio, 1); n <= std::min(fim, 99); ++n)
            grade->addWidget(novaCelula(n, duasCasas(n)), (n - std::max(inicio, 1)) / 10, (n - std::max(inicio, 1)) % 10);
    }
    layout->addLayout(grade);

    auto* rodape = new QHBoxLayout;
    rodape->addWidget(new QLabel(QStringLiteral("Dezenas escolhidas:"), this));
    m_total = new QLabel(this);
    m_total->setObjectName(QStringLiteral("LblTotal"));
    rodape->addWidget(m_total);
    rodape->addStretch(1);
    auto* limpar = new QPushButton(QStringLiteral("Limpar"), this);
    limpar->setObjectName(QStringLiteral("BtnLimpar"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BtnOK"));
    ok->setDefault(true);
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("BtnCancelar"));
    rodape->addWidget(limpar);
    rodape->addWidget(ok);
    rodape->addWidget(cancelar);
    layout->addLayout(rodape);
    connect(limpar, &QPushButton::clicked, this, [this] {
        for (auto& [numero, b] : m_celulas)
            b->setChecked(false);
    });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    atualizarTotal();
}

void TSeletorConjunto::marcar(const QString& texto)
{
    for (const QString& token : texto.section(QLatin1Char('|'), 0, 0).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = token.toInt(&ok);
        if (QPushButton* b = ok ? celula(n) : nullptr)
            b->setChecked(true);
    }
}

QString TSeletorConjunto::texto() const
{
    QStringList escolhidos;
    for (const auto& [numero, b] : m_celulas)
        if (b->isChecked())
            escolhidos << duasCasas(numero);
    return escolhidos.join(QLatin1Char(' '));
}

int TSeletorConjunto::escolhidas() const
{
    int n = 0;
    for (const auto& [numero, b] : m_celulas)
        n += b->isChecked() ? 1 : 0;
    return n;
}

QPushButton* TSeletorConjunto::celula(int numero) const
{
    const auto it = m_celulas.find(numero);
    return it == m_celulas.end() ? nullptr : it->second;
}

void TSeletorConjunto::atualizarTotal()
{
    m_total->setText(QString::number(escolhidas()));
}

std::optional<QString> TSeletorConjunto::Escolher(
    QWidget* owner, const std::filesystem::path& settings, const QString& nomeJogo, const QString& atual)
{
    const QByteArray nome = nomeJogo.toUtf8();
    const std::string section(nome.constData(), std::size_t(nome.size()));
    const auto jogo = gameNumberOfText(section);
    int inicio = 1;
    int fim = 50;
    try {
        const TVTXINI ini(settings);
        inicio = ini.ReadInteger(section, "inicio", inicio);
        fim = ini.ReadInteger(section, "fim", fim);
    } catch (const std::exception&) {
        // no settings file: the +Milionária range of the catalogue
    }
    TSeletorConjunto dialog(jogo.value_or(kMilionaria), inicio, fim, nomeJogo, owner);
    dialog.marcar(atual);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.texto();
}

} // namespace vtx::gui
