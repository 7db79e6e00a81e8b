#pragma once
// The browser extension "VTX Apostas": its folder "Extensao" under the data root, the installed
// version (its "manifest.json"), the version the update service offers ("/extensao/update.json"
// with "url", "version" and "sha256") and the installation: the package is downloaded, refused
// unless its SHA-256 matches, and unpacked over the folder with no path leaving it.

#include <QString>

namespace vtx {

class TVTXINI;

struct TStatusDownload {
    bool sucesso = false;
    QString erro;
};

class TVTXExtensao {
public:
    // `baseUrl`: the update service ("servidor_extensao", else the plugin repository's address).
    TVTXExtensao(QString folder, QString baseUrl);

    static QString baseUrl(const TVTXINI& ini);
    // The data root's "Extensao" folder, with a trailing "/".
    static QString pastaPadrao();

    QString Folder() const { return m_folder; }
    TStatusDownload Install() const;
    QString InstalledVersion() const;
    QString ServerVersion() const;
    // 0 not installed, 1 another version on the server, 2 the same version.
    int State() const;

private:
    QString lerServidor(const char* key) const;

    QString m_folder;
    QString m_base;
};

} // namespace vtx
