/*
 * Each call records its caption and takes the front of a queue filled by the test, or gives an
 * empty result when that queue is empty. openFileName and saveFileName draw from the same queue of
 * names, and only saveFileName records the proposed folder.
 */
#include "ScriptedFileDialogs.h"

namespace vtxtest {

QString ScriptedFileDialogs::openFileName(QWidget*, const QString& caption, const QString&, const QString&)
{
    m_captions.append(caption);
    return m_fileNames.isEmpty() ? QString() : m_fileNames.takeFirst();
}

QStringList ScriptedFileDialogs::openFileNames(
    QWidget*, const QString& caption, const QString&, const QString&)
{
    m_captions.append(caption);
    return m_fileLists.isEmpty() ? QStringList() : m_fileLists.takeFirst();
}

QString ScriptedFileDialogs::saveFileName(QWidget*, const QString& caption, const QString& dir, const QString&)
{
    m_captions.append(caption);
    m_proposed.append(dir);
    return m_fileNames.isEmpty() ? QString() : m_fileNames.takeFirst();
}

QString ScriptedFileDialogs::existingDirectory(QWidget*, const QString& caption, const QString&)
{
    m_captions.append(caption);
    return m_directories.isEmpty() ? QString() : m_directories.takeFirst();
}

} // namespace vtxtest
