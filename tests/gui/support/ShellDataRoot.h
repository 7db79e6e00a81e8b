#pragma once
// A private copy of the installed data for one test: the staged data is copied into a temporary
// folder and VANTRIX_DATA_ROOT / VANTRIX_DOCUMENTS point there, so settings written by the main
// window never touch the staged files shared by every test.

#include <QString>
#include <QTemporaryDir>

namespace vtxtest {

class ShellDataRoot {
public:
    explicit ShellDataRoot(const QString& stagedData);
    ~ShellDataRoot();
    ShellDataRoot(const ShellDataRoot&) = delete;
    ShellDataRoot& operator=(const ShellDataRoot&) = delete;

    bool isValid() const { return m_ok; }
    QString root() const;
    QString file(const QString& relative) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_oldRoot;
    QByteArray m_oldDocs;
    bool m_ok = false;
};

} // namespace vtxtest
