#pragma once
// The receipts of a pool: written into the pool table and drawn to PDF, one receipt per quota with
// optional cut lines above and below.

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

    // The receipts as HTML (one page each) and as a PDF file written whole.
    static QString html(const std::vector<CotaBolao>& cotas, bool linhasCorte, bool negrito);
    static bool writePdf(const std::vector<CotaBolao>& cotas, bool linhasCorte, bool negrito, const QString& file,
        QString* error = nullptr);
};

} // namespace vtx
