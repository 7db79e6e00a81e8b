#pragma once
// Every PDF the program writes ends the same way: the user is told where the file went and may
// open it at once. The opener is a seam, so headless runs never start a viewer.

#include <QString>
#include <functional>

class QWidget;

namespace vtx::gui {

// Opens a written file with the desktop's viewer; replaceable (tests record the files instead).
std::function<void(const QString& file)>& pdfOpener();

// "PDF Gerado" (or "Arquivo Gerado" for other files): names the file and asks whether to open
// it; on yes hands it to `opener` (pdfOpener() when empty). True when opened.
bool avisarPdfGravado(QWidget* owner, const QString& file, const std::function<void(const QString&)>& opener = {});

} // namespace vtx::gui
