#pragma once
// The receipts of a pool: written into the pool table and drawn to PDF, one receipt per quota with
// optional cut lines above and below. Receipts follow one another down the A4 page; a page breaks
// only between receipts, so each one can be cut out whole.

#include "engine/pools/TBolao.h"

#include <QSqlDatabase>
#include <QString>

#include <vector>

namespace vtx {

class PoolReceipts {
public:
    PoolReceipts() = delete;

    // Replaces the rows of the table "bolao" in one transaction (values bound).
    static bool gravarTabela(QSqlDatabase db, const std::vector<CotaBolao>& cotas, QString* error = nullptr);

    // The receipts as HTML and as a PDF file written whole (A4, 10-point text).
    static QString html(const std::vector<CotaBolao>& cotas, bool linhasCorte, bool negrito);
    static bool writePdf(const std::vector<CotaBolao>& cotas, bool linhasCorte, bool negrito, const QString& file,
        QString* error = nullptr);
};

} // namespace vtx
