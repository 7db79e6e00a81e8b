/*
 * Turns cards into painted pages. marcas maps each card's bet texts and the run's options
 * (Surpresinha, Teimosinha, quota, mirror bet, club, month, trevos) to template boxes, and colocar
 * moves them by the page origin and stretch. paintCard fills those boxes and, on A4, paintBoxes
 * first outlines every box with its caption. paint and paintCalibracao size the page in
 * millimetres and convert with a dots-per-millimetre scale. writePdf and writeCalibracaoPdf count
 * success only when every expected page was painted.
 */
#include "print/slips/SlipRenderer.h"
#include "print/common/PdfFile.h"

#include "core/betline/BetLine.h"
#include "core/catalog/Games.h"
#include "core/settings/DataPaths.h"

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <charconv>
#include <cmath>

namespace vtx {

namespace {

// A4 page width, height and margin, in millimetres.
constexpr double kA4Largura = 210;
constexpr double kA4Altura = 297;
constexpr double kA4Margem = 15;

// Splits on blanks and keeps only tokens that parse entirely as integers, so "04 17 x 3a 25" gives
// {4, 17, 25]. A malformed token is dropped silently and marks no box.
std::vector<int> numbersOf(std::string_view text)
{
    std::vector<int> values;
    std::vector<std::string> tokens;
    splitText(trimBlanks(text), " ", tokens);
    for (const auto& t : tokens) {
        int v = 0;
        const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        if (!t.empty() && ec == std::errc() && end == t.data() + t.size())
            values.push_back(v);
    }
    return values;
}

// Converts millimetres to device units. scale is dots per millimetre, e.g. 300 dpi / 25.4 ≈ 11.81,
// so a 5 mm box is about 59 units.
QRectF toDevice(const SlipRect& r, double scale)
{
    return QRectF(r.x * scale, r.y * scale, r.w * scale, r.h * scale);
}

// Sets the font size through a pixel size in millimetres, rounded to the nearest pixel and never
// below 1: 2.2 mm at scale 11.81 gives 26 pixels.
QFont fontMm(double mm, double scale, bool bold = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(std::max(1, int(mm * scale + 0.5)));
    f.setBold(bold);
    return f;
}

} // namespace

SlipRenderer::SlipRenderer(SlipTemplate tpl, int jogo, TipoPapel papel, SlipVariables vars)
    : m_tpl(std::move(tpl))
    , m_jogo(jogo)
    , m_papel(papel)
    , m_vars(std::move(vars))
{
}

// On A4 the card is centred but kept at least 15 mm from the edge: a 190 mm card gives max(15, 10)
// = 15. On slips the calibration's left offset is kept in centimetres, hence ×10.
double SlipRenderer::origemX() const
{
    if (m_papel == TipoPapel::PapelA4)
        return std::max(kA4Margem, (kA4Largura - m_tpl.largura) / 2);
    return m_vars.esquerda * 10;
}

// Uses the fixed margin on A4 and the calibration's top value (centimetres ×10) on slips.
double SlipRenderer::origemY() const
{
    return m_papel == TipoPapel::PapelA4 ? kA4Margem : m_vars.topo * 10;
}

// A4 uses the fixed sheet size, while slips use the card template's own size.
double SlipRenderer::paginaLargura() const
{
    return m_papel == TipoPapel::PapelA4 ? kA4Largura : m_tpl.largura;
}

double SlipRenderer::paginaAltura() const
{
    return m_papel == TipoPapel::PapelA4 ? kA4Altura : m_tpl.altura;
}

// The calibration stretch applies only to slips; A4 drawing is never stretched.
double SlipRenderer::escalaX() const
{
    return m_papel == TipoPapel::PapelA4 ? 1.0 : m_vars.escalaX;
}

double SlipRenderer::escalaY() const
{
    return m_papel == TipoPapel::PapelA4 ? 1.0 : m_vars.escalaY;
}

// With origemX 5 and escalaX 1.02, a box at x = 100 lands at 5 + 102 = 107 mm and keeps its width.
SlipRect SlipRenderer::colocar(const SlipRect& r) const
{
    // The stretch moves boxes, it does not resize them: the printer only misplaces them.
    return SlipRect { origemX() + r.x * escalaX(), origemY() + r.y * escalaY(), r.w, r.h };
}

std::vector<SlipMark> SlipRenderer::marcas(const SlipCard& card) const
{
    std::vector<SlipMark> out;
    // add drops any index or slot for which the block's caixa yields no box, so a value the card
    // cannot take leaves no mark instead of failing.
    auto add = [&](const char* parte, const SlipBlock& block, int indice, int slot) {
        if (const auto r = block.caixa(indice, slot))
            out.push_back(SlipMark { parte, slot, indice, colocar(*r) });
    };

    // nSp 0 means a bet print. Each slot up to the smaller of the template's slot count and the
    // card's dz entries is marked from its text. Any other value means a Surpresinha card, which
    // carries no numbers.
    if (m_vars.nSp == 0) {
        const int slots = std::min<int>(m_tpl.jogos, int(card.dz.size()));
        for (int s = 0; s < slots; ++s) {
            const std::size_t slot = std::size_t(s);
            // A blank slot marks nothing, not even a count box.
            if (trimBlanks(card.dz[slot]).empty())
                continue;
            const std::vector<int> numbers = numbersOf(card.dz[slot]);
            for (int v : numbers)
                add("numero", m_tpl.numeros, m_tpl.numeros.indiceDoValor(v), s);
            // The count box is chosen by how many numbers parsed, so "01 02 03 04 05 06" marks the
            // value 6 in the quantity block.
            add("quantidade", m_tpl.quantidade, m_tpl.quantidade.indiceDoValor(int(numbers.size())), s);
            // A negative month means none was chosen for that slot.
            if (m_jogo == kDiaDeSorte && slot < card.mes.size() && card.mes[slot] >= 0)
                add("mes", m_tpl.meses, card.mes[slot], s);
            if (m_jogo == kMilionaria)
                for (int v : numbersOf(card.trevo[slot]))
                    add("trevo", m_tpl.trevos, m_tpl.trevos.indiceDoValor(v), s);
        }
        if (m_jogo == kTimemania) {
            // nTime counts the selector's "Aleatório" entry as 1; club boxes start at the list's first name.
            const int team = card.timeCoracao >= 0 ? card.timeCoracao : m_vars.nTime - 2;
            add("time", m_tpl.times, team, 0);
        }
    } else {
        // Surpresinha marks its count from jogoQtde and its box nSp − 1 (nSp counts from 1), all
        // in slot 0.
        add("quantidade", m_tpl.quantidade, m_tpl.quantidade.indiceDoValor(m_vars.jogoQtde), 0);
        add("surpresinha", m_tpl.surpresinha, m_vars.nSp - 1, 0);
        if (m_jogo == kTimemania)
            add("time", m_tpl.times, m_vars.nTime - 2, 0);
    }
    // The Teimosinha count starts at 1, so nTm 4 marks box index 3.
    if (m_vars.nTm > 0)
        add("teimosinha", m_tpl.teimosinha, m_vars.nTm - 1, 0);
    // "maximo" marks its single box. Otherwise the unit digit "0".."9" is its own index, and the
    // tens digit "1".."9" becomes index 0..8. "-1" or "" yields no valid number and marks nothing.
    if (m_vars.cota > 0) {
        if (m_vars.cotaDezenas == "maximo") {
            add("cota_maximo", m_tpl.cotaMaximo, 0, 0);
        } else {
            if (const auto u = numbersOf(m_vars.cotaUnidade); u.size() == 1 && u[0] >= 0)
                add("cota_unidade", m_tpl.cotaUnidade, u[0], 0);
            if (const auto d = numbersOf(m_vars.cotaDezenas); d.size() == 1 && d[0] >= 1)
                add("cota_dezenas", m_tpl.cotaDezenas, d[0] - 1, 0);
        }
    }
    if (m_vars.apostaEspelho)
        add("espelho", m_tpl.espelho, 0, 0);
    return out;
}

void SlipRenderer::paintBoxes(QPainter& p, double scale) const
{
    // Outlines are thin red lines; save/restore keeps this pen and brush away from the black marks
    // painted afterwards.
    p.save();
    p.setPen(QPen(QColor(200, 40, 60), 0.2 * scale));
    p.setBrush(Qt::NoBrush);
    // Placing the origin gives the card's top-left corner. Unlike the boxes, the card's outline
    // size is stretched.
    const SlipRect card = colocar(SlipRect { 0, 0, 0, 0 });
    p.drawRect(toDevice(SlipRect { card.x, card.y, m_tpl.largura * escalaX(), m_tpl.altura * escalaY() }, scale));

    // Each present block is drawn once per slot, shifted by deslocX/deslocY per slot. Its legend
    // sits 3.2 mm above the slot's first corner.
    auto drawBlock = [&](const SlipBlock& b, int slots, auto caption) {
        if (!b.presente)
            return;
        for (int s = 0; s < slots; ++s) {
            if (!b.legenda.empty()) {
                p.setFont(fontMm(2.2, scale, true));
                const SlipRect corner = colocar(SlipRect { b.x + s * b.deslocX, b.y + s * b.deslocY, 60, 3 });
                const QRectF at = toDevice(SlipRect { corner.x, corner.y - 3.2, 60, 3 }, scale);
                p.drawText(at, Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(b.legenda));
            }
            for (int i = 0; i < b.quantidade; ++i) {
                const auto r = b.caixa(i, s);
                if (!r)
                    continue;
                const SlipRect placed = colocar(*r);
                const QRectF box = toDevice(placed, scale);
                p.drawRect(box);
                const QString text = caption(b, i);
                if (!text.isEmpty()) {
                    // The caption font is 80% of the box height, capped at 2.2 mm.
                    p.setFont(fontMm(std::min(r->h * 0.8, 2.2), scale));
                    p.drawText(box, Qt::AlignCenter, text);
                }
            }
        }
    };
    // Explicit rotulos come first. Digit-column blocks show i / colunas (box 23 with 10 columns
    // shows 2). zeroUltimo writes "00" in the last box. Any other box shows primeiro + i.
    auto valueCaption = [](const SlipBlock& b, int i) -> QString {
        if (i < int(b.rotulos.size()))
            return QString::fromStdString(b.rotulos[std::size_t(i)]);
        if (b.colunaDigito)
            return QString::number(i / std::max(1, b.colunas));
        if (b.zeroUltimo && i == b.quantidade - 1)
            return QStringLiteral("00");
        return QString::fromStdString(numberToken(b.primeiro + i));
    };
    // Label blocks show only the labels given and leave the other boxes empty.
    auto labelCaption = [](const SlipBlock& b, int i) -> QString {
        return i < int(b.rotulos.size()) ? QString::fromStdString(b.rotulos[std::size_t(i)]) : QString();
    };
    // Per-bet blocks repeat for every slot of the template; option blocks appear once.
    const int slots = m_tpl.jogos;
    drawBlock(m_tpl.numeros, slots, valueCaption);
    drawBlock(m_tpl.quantidade, slots, valueCaption);
    drawBlock(m_tpl.meses, slots, labelCaption);
    drawBlock(m_tpl.trevos, slots, valueCaption);
    drawBlock(m_tpl.surpresinha, 1, labelCaption);
    drawBlock(m_tpl.teimosinha, 1, labelCaption);
    drawBlock(m_tpl.cotaDezenas, 1, valueCaption);
    drawBlock(m_tpl.cotaUnidade, 1, valueCaption);
    drawBlock(m_tpl.cotaMaximo, 1, labelCaption);
    drawBlock(m_tpl.espelho, 1, labelCaption);
    // Club boxes get no inner caption. Instead, each name is written 0.5 mm to the right of its
    // box, for as many boxes as there are names, with simplified() collapsing padded blanks.
    if (m_tpl.times.presente) {
        const auto teams = m_times;
        drawBlock(m_tpl.times, 1, [&teams](const SlipBlock&, int) { return QString(); });
        p.setFont(fontMm(1.6, scale));
        for (int i = 0; i < m_tpl.times.quantidade && i < int(teams.size()); ++i)
            if (const auto r = m_tpl.times.caixa(i, 0))
                p.drawText(toDevice(SlipRect { colocar(*r).x + r->w + 0.5, colocar(*r).y - 0.3, 20, r->h + 0.6 }, scale),
                    Qt::AlignLeft | Qt::AlignVCenter,
                    QString::fromStdString(teams[std::size_t(i)]).simplified());
    }
    p.restore();
}

void SlipRenderer::paintCard(QPainter& p, double scale, const SlipCard& card) const
{
    // On A4 the card is drawn beneath the marks; on slips only marks and title print, since the
    // official card is already in the printer.
    if (m_papel == TipoPapel::PapelA4)
        paintBoxes(p, scale);

    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (const SlipMark& m : marcas(card)) {
        QRectF r = toDevice(m.caixa, scale);
        // In economy mode a 4 mm tall box gets a 1.8 mm bar, 80% as wide as the box.
        if (m_vars.economica) {
            // Less ink: a bar across the middle of the box instead of a full fill.
            const double h = r.height() * 0.45;
            r = QRectF(r.left() + r.width() * 0.1, r.center().y() - h / 2, r.width() * 0.8, h);
        }
        p.drawRect(r);
    }
    p.restore();

    // The title prints only on bet cards and only when the template defines a title area.
    if (mostraTitulo() && m_tpl.titulo.w > 0 && m_tpl.titulo.h > 0) {
        p.save();
        p.setPen(Qt::black);
        p.setFont(fontMm(2.4, scale));
        const SlipRect t = colocar(m_tpl.titulo);
        p.drawText(toDevice(t, scale), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
            QString::fromStdString(card.titulo));
        p.restore();
    }
}

int SlipRenderer::paint(QPagedPaintDevice& device, const std::vector<SlipCard>& cards) const
{
    // An empty list returns before the device is touched. The page is set to the card or A4 size
    // with zero margins so that millimetre coordinates start at the paper edge.
    if (cards.empty())
        return 0;
    device.setPageLayout(
        QPageLayout(QPageSize(QSizeF(paginaLargura(), paginaAltura()), QPageSize::Millimeter),
            QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    QPainter p;
    if (!p.begin(&device))
        return 0;
    p.setRenderHint(QPainter::Antialiasing);
    const double scale = device.logicalDpiX() / 25.4;
    int pages = 0;
    for (const SlipCard& card : cards) {
        // A new page starts before every card but the first. If one fails, painting stops and the
        // shorter count makes writePdf report failure.
        if (pages > 0 && !device.newPage())
            break;
        paintCard(p, scale, card);
        ++pages;
    }
    p.end();
    return pages;
}

bool SlipRenderer::writePdf(const std::filesystem::path& file, const std::vector<SlipCard>& cards,
    const QString& title, QString* error) const
{
    // An empty list is refused before any file is written.
    if (cards.empty()) {
        if (error)
            *error = QStringLiteral("Nenhum cartão para imprimir");
        return false;
    }
    PdfFileOptions options;
    options.title = title;
    options.failure = QStringLiteral("Não foi possível desenhar os cartões");
    return writePdfFile(
        file, options, [&](QPdfWriter& writer) { return paint(writer, cards) == int(cards.size()); }, error);
}

// The crosses sit at the centres of the first and last number boxes of slot 0, as placed. Without
// those boxes they fall on the card's unstretched corners.
std::pair<std::pair<double, double>, std::pair<double, double>> SlipRenderer::crucesCalibracao() const
{
    const SlipBlock& b = m_tpl.numeros;
    const auto first = b.caixa(0, 0);
    const auto last = b.caixa(std::max(0, b.quantidade - 1), 0);
    if (!first || !last)
        return { { origemX(), origemY() }, { origemX() + m_tpl.largura, origemY() + m_tpl.altura } };
    const SlipRect a = colocar(*first);
    const SlipRect z = colocar(*last);
    return { { a.x + a.w / 2, a.y + a.h / 2 }, { z.x + z.w / 2, z.y + z.h / 2 } };
}

// Paints a single page and returns 1, or 0 when the painter cannot begin.
int SlipRenderer::paintCalibracao(QPagedPaintDevice& device, const QString& layout) const
{
    device.setPageLayout(
        QPageLayout(QPageSize(QSizeF(paginaLargura(), paginaAltura()), QPageSize::Millimeter),
            QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    QPainter p;
    if (!p.begin(&device))
        return 0;
    p.setRenderHint(QPainter::Antialiasing);
    const double scale = device.logicalDpiX() / 25.4;

    // Rulers on the paper's own edges: what the printer does to the calibration shows against them.
    p.setPen(QPen(Qt::black, 0.15 * scale));
    p.setFont(fontMm(1.8, scale));
    for (int mm = 0; mm <= int(paginaLargura()); ++mm) {
        // There is a tick every millimetre: 4 mm long at each centimetre, 2.5 mm at each half, 1.2
        // mm otherwise. Centimetre numbers are drawn from 1 cm on.
        const double len = mm % 10 == 0 ? 4 : mm % 5 == 0 ? 2.5 : 1.2;
        p.drawLine(QPointF(mm * scale, 0), QPointF(mm * scale, len * scale));
        if (mm % 10 == 0 && mm > 0)
            p.drawText(QRectF((mm - 3) * scale, 4.2 * scale, 6 * scale, 2.4 * scale), Qt::AlignCenter,
                QString::number(mm / 10));
    }
    for (int mm = 0; mm <= int(paginaAltura()); ++mm) {
        const double len = mm % 10 == 0 ? 4 : mm % 5 == 0 ? 2.5 : 1.2;
        p.drawLine(QPointF(0, mm * scale), QPointF(len * scale, mm * scale));
        if (mm % 10 == 0 && mm > 0)
            p.drawText(QRectF(4.4 * scale, (mm - 1.2) * scale, 6 * scale, 2.4 * scale), Qt::AlignLeft | Qt::AlignVCenter,
                QString::number(mm / 10));
    }

    paintBoxes(p, scale);

    const auto [a, b] = crucesCalibracao();
    p.setPen(QPen(Qt::black, 0.25 * scale));
    p.setFont(fontMm(2.6, scale, true));
    // Each cross spans 10 mm on both axes, with a 1.2 mm circle at the centre and its letter to
    // the upper right.
    for (const auto& [point, name] : { std::pair { a, QStringLiteral("A") }, std::pair { b, QStringLiteral("B") } }) {
        const QPointF c(point.first * scale, point.second * scale);
        p.drawLine(c - QPointF(5 * scale, 0), c + QPointF(5 * scale, 0));
        p.drawLine(c - QPointF(0, 5 * scale), c + QPointF(0, 5 * scale));
        p.drawEllipse(c, 1.2 * scale, 1.2 * scale);
        p.drawText(QRectF(c.x() + 1.5 * scale, c.y() - 4.5 * scale, 5 * scale, 3 * scale), Qt::AlignLeft, name);
    }

    // How to read the page, in the card's title area (or below the card on plain paper).
    SlipRect area = m_tpl.titulo.w > 0 && m_papel == TipoPapel::VolanteCef
        ? colocar(m_tpl.titulo)
        : SlipRect { origemX(), origemY() + m_tpl.altura + 4, std::min(180.0, paginaLargura() - origemX() - 5), 40 };
    // The text box is stretched down to 1 mm above the page's bottom edge.
    area.h = std::max(area.h, paginaAltura() - area.y - 1);
    // The A–B distance is shown in centimetres with a decimal comma: points 30 mm and 40 mm apart
    // on each axis give 50 mm, shown as "5,00".
    const double distAB = std::hypot(b.first - a.first, b.second - a.second) / 10;
    const QString text = QStringLiteral(
        "Calibração: %1\n"
        "Imprima num volante em branco e meça, em cm, a distância do centro de cada cruz ao centro da caixa "
        "que ela deveria cobrir (A: primeira dezena, B: última).\n"
        "Topo/Esquerda: some o quanto a cruz A ficou acima/à esquerda da caixa (subtraia se ficou abaixo/à direita).\n"
        "Escala: distância de A a B no volante ÷ distância impressa (%2 cm pedidos), por eixo.")
                             .arg(layout, QString::number(distAB, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')));
    p.setPen(Qt::black);
    p.setFont(fontMm(2.0, scale));
    p.drawText(toDevice(area, scale), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    p.end();
    return 1;
}

bool SlipRenderer::writeCalibracaoPdf(const std::filesystem::path& file, const QString& layout, QString* error) const
{
    PdfFileOptions options;
    options.title = QStringLiteral("Calibração ") + layout;
    options.failure = QStringLiteral("Não foi possível desenhar a página de calibração");
    // The PDF counts as written only when the single calibration page was painted.
    return writePdfFile(
        file, options, [&](QPdfWriter& writer) { return paintCalibracao(writer, layout) == 1; }, error);
}

} // namespace vtx
