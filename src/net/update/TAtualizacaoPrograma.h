#pragma once
// The maker's update service: the XML at "<base>/vtx/update" names the newest version
// ("info_update" with "code_version", "url_update", "version", "date_version") and, so that a
// downloaded installer is never run unchecked, its SHA-256 ("sha256") and the maker's Ed25519
// signature ("assinatura", base64) over those five values (see mensagemAssinada). The signature is
// checked with the maker's public key kept in the program, so a checksum is believed only when the
// maker signed it: an answer forged or altered on the way (plain HTTP, a redirect, a hostile
// network) cannot make the program offer a foreign installer. Without a valid signature the
// checksum is dropped and the installer is refused, however its bytes look.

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
    QString sha256; // lower-case hex; empty when the service sent none or its signature failed
    bool assinada = false; // the maker's signature over the values checked out
};

class TAtualizacaoPrograma {
public:
    TAtualizacaoPrograma() = delete;

    static constexpr int kCodeVersion = 130;
    static constexpr const char* kUrlKey = "servidor_atualizacao";
    static constexpr const char* kDefaultUrl = "http://127.0.0.1:8710";

    // The service address from the [config] section ("servidor_atualizacao"), or the default. A
    // plain "http://" address of a host other than this computer becomes "https://".
    static QString baseUrl(const TVTXINI& ini);

    // The maker's Ed25519 public key (32 bytes).
    static const unsigned char kChavePublica[32];

    // Reads an answer and checks its signature with `publicKey` (the maker's by default).
    static InfoAtualizacao ler(const QByteArray& xml, const unsigned char* publicKey = kChavePublica);
    // The text the maker signs: "vantrix-update-v1" and the five values, one per line, each line
    // ending in "\n".
    static QByteArray mensagemAssinada(const InfoAtualizacao& info);
    static InfoAtualizacao buscar(HttpFetcher& http, const QString& baseUrl);
    // The newest code number; 0 on any failure (for the background check).
    static int codigoMaisNovo(HttpFetcher& http, const QString& baseUrl);

    // The installer's name: the part of the address after its last "/".
    static QString nomeArquivo(const QString& url);
    // True when the file's SHA-256 equals `sha256Hex` (case ignored); false for an empty checksum.
    static bool conferirArquivo(const QString& file, const QString& sha256Hex);
};

} // namespace vtx
