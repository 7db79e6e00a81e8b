#pragma once
// Client of the results web service. The newest-contests answer is fetched once per object and
// reused for every game; a failed fetch is not kept, so the next call asks again. Every failure
// throws ResultsApiError with a text that names the request path with the token masked.

#include "net/results/HttpFetcher.h"
#include "net/results/TListaConcursos.h"
#include "net/results/TLoterias.h"

#include <QByteArray>
#include <QString>
#include <memory>

namespace vtx {

struct UltimoConcurso {
    TLoterias game = TLoterias::lMegaSena;
    int concurso = 0;
    QString data; // "yyyy-mm-dd"
};

class TLoteriasVTXAPI {
public:
    // `baseUrl` is "http://host:port" (a trailing "/" is ignored). Without a fetcher, a
    // QtHttpFetcher is made on first use, in the thread that uses the object.
    TLoteriasVTXAPI(QString token, QString baseUrl, std::unique_ptr<HttpFetcher> fetcher = {});
    ~TLoteriasVTXAPI();
    TLoteriasVTXAPI(const TLoteriasVTXAPI&) = delete;
    TLoteriasVTXAPI& operator=(const TLoteriasVTXAPI&) = delete;

    void SetGame(TLoterias game) { m_game = game; }
    TLoterias Game() const { return m_game; }

    UltimoConcurso NewestContest();
    TListaConcursos ListContests(int first, int last);

    const QByteArray& LastListText() const { return m_listText; }
    const QByteArray& NewestText() const { return m_newestText; }
    int Requests() const { return m_requests; }

private:
    QByteArray fetch(const QString& path);
    QString masked(QString text) const;

    QString m_token;
    QString m_base;
    std::unique_ptr<HttpFetcher> m_http;
    TLoterias m_game = TLoterias::lMegaSena;
    QByteArray m_listText;
    QByteArray m_newestText;
    int m_requests = 0;
};

} // namespace vtx
