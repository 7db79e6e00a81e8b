#include "gui/pages/impressao_cartoes/AvisoPdf.h"

#include "gui/services/AppContext.h"

#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QUrl>

namespace vtx::gui {

std::function<void(const QString& file)>& pdfOpener()
{
    static std::function<void(const QString&)> opener = [](const QString& file) {
        // Without a screen there is nobody to show a viewer to.
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            return;
        QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    };
    return opener;
}

bool avisarPdfGravado(QWidget* owner, const QString& file, const std::function<void(const QString&)>& opener)
{
    const bool pdf = file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
    const int answer = messenger().simple(owner, pdf ? QStringLiteral("PDF Gerado") : QStringLiteral("Arquivo Gerado"),
        (pdf ? QStringLiteral("O arquivo PDF foi gravado em:\n%1\n\nDeseja abrir o arquivo agora?")
             : QStringLiteral("O arquivo foi gravado em:\n%1\n\nDeseja abrir o arquivo agora?"))
            .arg(QDir::toNativeSeparators(file)),
        MsgKind::Question);
    const auto& open = opener ? opener : pdfOpener();
    if (answer != MsgYes || !open)
        return false;
    open(file);
    return true;
}

} // namespace vtx::gui
