// The task file of "VTX Print": tasks grouped by game, names escaped and read back, a damaged file
// started over.

#include "print/tasks/TTaskManager.h"

#include "support/TestEnv.h"

#include <QFile>
#include <QJsonArray>

#include <gtest/gtest.h>

using namespace vtx;

TEST(TaskManager, TasksGroupedByGameAndReadBack)
{
    vtxtest::TempDir dir;
    const QString file = QString::fromStdString((dir / "VTX Print" / "tasks.json").string());
    std::filesystem::create_directories(dir / "VTX Print");
    {
        TTaskManager m(file);
        EXPECT_TRUE(m.AddTask(QStringLiteral("megasena"), QStringLiteral("bolão \"do\" escritório\\1"), QStringLiteral("/tmp/a.txt")));
        EXPECT_TRUE(m.AddTask(QStringLiteral("megasena"), QStringLiteral("segunda"), QStringLiteral("/tmp/b.txt")));
        EXPECT_TRUE(m.AddTask(QStringLiteral("quina"), QStringLiteral("q"), QStringLiteral("/tmp/c.txt")));
        ASSERT_TRUE(m.Save());
    }
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_FALSE(bytes.contains(' ') && bytes.contains(": ")); // no white space between tokens
    EXPECT_TRUE(bytes.startsWith("{\"tarefas\":{"));
    TTaskManager back(file);
    const QJsonObject tasks = back.root().value(QStringLiteral("tarefas")).toObject();
    ASSERT_EQ(tasks.value(QStringLiteral("megasena")).toArray().size(), 2);
    EXPECT_EQ(tasks.value(QStringLiteral("quina")).toArray().size(), 1);
    EXPECT_EQ(tasks.value(QStringLiteral("megasena")).toArray().at(0).toObject().value(QStringLiteral("descricao")).toString(),
        QStringLiteral("bolão \"do\" escritório\\1"));
}

TEST(TaskManager, DamagedFileStartsOver)
{
    vtxtest::TempDir dir;
    const QString file = QString::fromStdString((dir / "tasks.json").string());
    vtxtest::writeFile(dir / "tasks.json", "{\"tarefas\":[broken");
    TTaskManager m(file);
    EXPECT_TRUE(m.root().value(QStringLiteral("tarefas")).toObject().isEmpty());
    m.AddTask(QStringLiteral("lotofacil"), QStringLiteral("x"), QStringLiteral("/tmp/x.txt"));
    ASSERT_TRUE(m.Save());
    TTaskManager back(file);
    EXPECT_EQ(back.root().value(QStringLiteral("tarefas")).toObject().value(QStringLiteral("lotofacil")).toArray().size(), 1);
}
