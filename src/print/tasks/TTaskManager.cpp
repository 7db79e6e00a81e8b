#include "print/tasks/TTaskManager.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

namespace vtx {

namespace {

QJsonObject emptyRoot()
{
    return QJsonObject { { QStringLiteral("tarefas"), QJsonObject {} } };
}

} // namespace

TTaskManager::TTaskManager(QString path)
    : m_path(std::move(path))
    , m_root(emptyRoot())
{
    if (QFile::exists(m_path))
        Load(m_path);
}

bool TTaskManager::Load(const QString& path)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        m_root = emptyRoot();
        return false;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(in.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        m_root = emptyRoot();
        return false;
    }
    m_root = doc.object();
    return true;
}

bool TTaskManager::AddTask(const QString& gameWord, const QString& name, const QString& betsFile)
{
    if (!m_root.value(QStringLiteral("tarefas")).isObject())
        m_root = emptyRoot();
    QJsonObject tasks = m_root.value(QStringLiteral("tarefas")).toObject();
    QJsonArray list = tasks.value(gameWord).toArray();
    list.append(QJsonObject { { QStringLiteral("descricao"), name }, { QStringLiteral("arquivo"), betsFile } });
    tasks.insert(gameWord, list);
    m_root.insert(QStringLiteral("tarefas"), tasks);
    return true;
}

bool TTaskManager::Save(const QString& path) const
{
    QSaveFile out(path.isEmpty() ? m_path : path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = QJsonDocument(m_root).toJson(QJsonDocument::Compact);
    return out.write(bytes) == bytes.size() && out.commit();
}

} // namespace vtx
