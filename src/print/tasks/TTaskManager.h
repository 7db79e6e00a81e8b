#pragma once
// The task file of the outside printing program "VTX Print": {"tarefas":{"<game word>":[{"descricao":
// ..., "arquivo": ...}, ...], ...}} in UTF-8 without white space. A file that cannot be read as such
// starts over with an empty "tarefas"; values of other kinds already in the file are kept.

#include <QJsonObject>
#include <QString>

namespace vtx {

class TTaskManager {
public:
    // Loads the file when it exists.
    explicit TTaskManager(QString path);

    // False (and an empty "tarefas") when the file cannot be read or parsed.
    bool Load(const QString& path);
    bool AddTask(const QString& gameWord, const QString& name, const QString& betsFile);
    // Replaces the file in one step; an empty path means the one given at creation.
    bool Save(const QString& path = {}) const;

    const QJsonObject& root() const { return m_root; }

private:
    QString m_path;
    QJsonObject m_root;
};

} // namespace vtx
