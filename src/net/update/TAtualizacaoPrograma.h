#pragma once
// The maker's update service: the XML at "<base>/vtx/update" names the newest version
// ("info_update" with "code_version", "url_update", "version", "date_version") and, so that a
// downloaded installer is never run unchecked, its SHA-256 ("sha256"). Only an installer whose
// checksum matches is offered to run.

#include "net/results/HttpFetcher.h"

#include <QByteArray>
#include <QString>

namespace vtx {

class TVTXINI;

struct InfoAtualizacao {
    bool lida = false; // the answer arrived and could be read
    int codigo = 0; // "code_version"; 0 when the document has no "info_update"
    QString url;
    QString versao;
    QString data;
    QString sha256; // lower-case hex; empty when the service sent none
};

class TAtualizacaoPrograma {
public:
    TAtualizacaoPrograma() = delete;

    static constexpr int kCodeVersion = 130;
    static constexpr const char* kUrlKey = "servidor_atualizacao";
    static constexpr const char* kDefaultUrl = "http://127.0.0.1:8710";

    // The service address from the [config] section ("servidor_atualizacao"), or the default.
    static QString baseUrl(const TVTXINI& ini);

    static InfoAtualizacao ler(const QByteArray& xml);
    static InfoAtualizacao buscar(HttpFetcher& http, const QString& baseUrl);
    // The newest code number; 0 on any failure (for the background check).
    static int codigoMaisNovo(HttpFetcher& http, const QString& baseUrl);

    // The installer's name: the part of the address after its last "/".
    static QString nomeArquivo(const QString& url);
    // True when the file's SHA-256 equals `sha256Hex` (case ignored); false for an empty checksum.
    static bool conferirArquivo(const QString& file, const QString& sha256Hex);
};

} // namespace vtx
