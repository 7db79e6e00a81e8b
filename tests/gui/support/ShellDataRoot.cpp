/*
 * Copies the staged data tree into a temporary folder and points the two environment variables at
 * the copy and at a docs folder beside it. The values they held before are read in the initializer
 * list and written back by the destructor.
 */
#include "ShellDataRoot.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace vtxtest {

namespace {
bool copyTree(const QString& from, const QString& to)
{
    QDir src(from);
    if (!src.exists())
        return false;
    // Only files are listed, so empty folders in the staged tree are not recreated; each file's
    // parent path is made before it is copied.
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + QLatin1Char('/') + src.relativeFilePath(path);
        QDir().mkpath(QFileInfo(target).path());
        if (!QFile::copy(path, target))
            return false;
    }
    return true;
}
} // namespace

ShellDataRoot::ShellDataRoot(const QString& stagedData)
    : m_oldRoot(qgetenv("VANTRIX_DATA_ROOT"))
    , m_oldDocs(qgetenv("VANTRIX_DOCUMENTS"))
{
    // The variables are redirected even when the copy fails, so tests must check isValid()
    // themselves.
    m_ok = m_dir.isValid() && copyTree(stagedData, root());
    QDir().mkpath(m_dir.filePath(QStringLiteral("docs")));
    qputenv("VANTRIX_DATA_ROOT", root().toUtf8());
    qputenv("VANTRIX_DOCUMENTS", m_dir.filePath(QStringLiteral("docs")).toUtf8());
}

ShellDataRoot::~ShellDataRoot()
{
    qputenv("VANTRIX_DATA_ROOT", m_oldRoot);
    qputenv("VANTRIX_DOCUMENTS", m_oldDocs);
}

QString ShellDataRoot::root() const
{
    return m_dir.filePath(QStringLiteral("data"));
}

QString ShellDataRoot::file(const QString& relative) const
{
    return root() + QLatin1Char('/') + relative;
}

} // namespace vtxtest
