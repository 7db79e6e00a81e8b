#pragma once
// Reads a PDF back as a reader sees it: the words of every page with their boxes, through
// poppler's `pdftotext -bbox`. Tests check text sizes and what each page holds with it.

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <vector>

namespace vtxtest {

struct PdfWord {
    QString text;
    double x = 0;
    double y = 0;
    double height = 0; // points
};

struct PdfPage {
    double width = 0; // points
    double height = 0;
    std::vector<PdfWord> words;

    QString text() const
    {
        QStringList out;
        for (const PdfWord& w : words)
            out << w.text;
        return out.join(QLatin1Char(' '));
    }
    int count(const QString& word) const
    {
        int n = 0;
        for (const PdfWord& w : words)
            n += w.text == word ? 1 : 0;
        return n;
    }
    const PdfWord* find(const QString& word) const
    {
        for (const PdfWord& w : words)
            if (w.text == word)
                return &w;
        return nullptr;
    }
};

// With VTX_KEEP_PDF naming a folder, a copy of the file is left there to be looked at.
inline void keepForLooking(const std::filesystem::path& file)
{
    const QByteArray folder = qgetenv("VTX_KEEP_PDF");
    if (folder.isEmpty())
        return;
    std::error_code ec;
    std::filesystem::create_directories(folder.toStdString(), ec);
    std::filesystem::copy_file(file, std::filesystem::path(folder.toStdString()) / file.filename(),
        std::filesystem::copy_options::overwrite_existing, ec);
}

// The pages of the file; `ok` false when pdftotext is missing or fails.
inline std::vector<PdfPage> readPdf(const std::filesystem::path& file, bool* ok = nullptr)
{
    keepForLooking(file);
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
        { QStringLiteral("-bbox"), QString::fromStdString(file.string()), QStringLiteral("-") });
    const bool done = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (ok)
        *ok = done;
    std::vector<PdfPage> pages;
    if (!done)
        return pages;
    const QString xml = QString::fromUtf8(p.readAllStandardOutput());
    static const char* const pattern
        = R"re(<page [^>]*>|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>)re";
    static const QRegularExpression tag(QString::fromLatin1(pattern));
    for (auto it = tag.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            static const QRegularExpression size(QStringLiteral("width=\"([\\d.]+)\" height=\"([\\d.]+)\""));
            const auto sm = size.match(m.captured(0));
            pages.emplace_back();
            pages.back().width = sm.captured(1).toDouble();
            pages.back().height = sm.captured(2).toDouble();
            continue;
        }
        if (pages.empty())
            continue;
        PdfWord w;
        w.x = m.captured(1).toDouble();
        w.y = m.captured(2).toDouble();
        w.height = m.captured(3).toDouble() - w.y;
        w.text = m.captured(4)
                     .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                     .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                     .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                     .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
                     .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        pages.back().words.push_back(w);
    }
    return pages;
}

} // namespace vtxtest
