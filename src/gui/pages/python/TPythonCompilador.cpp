/*
 * Finds an interpreter, reads its version, and runs a script through a temporary file while
 * watching for output and a stop request. Run checks its inputs, picks the interpreter with
 * interpretador(), writes the script, starts a process with PYTHONPATH led by the interpreter
 * folder, collects merged output until the process ends or is stopped, deletes the file, and turns
 * the output into CR LF lines with flags. Nothing is kept between calls; each Run starts a new
 * process.
 */
#include "gui/pages/python/TPythonCompilador.h"

#include "core/progress/Progress.h"
#include "core/settings/DataPaths.h"
#include "engine/python/PythonScript.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QUuid>

#include <stdexcept>

namespace vtx::gui {

QString TPythonCompilador::pastaPadrao()
{
    try {
        // dataFile can throw when no data root is set; that case gives an empty folder instead of
        // an error.
        return QString::fromStdString(vtx::pathToUtf8(vtx::dataFile("Interpretador\\Python")));
    } catch (const std::exception&) {
        return {};
    }
}

QString TPythonCompilador::interpretador() const
{
    // The folder's own interpreter wins, tried in this order, only when the folder is set and the
    // name is an executable regular file. Otherwise the search path's python3 is used, then
    // python.
    for (const char* name : { "python.exe", "python3", "python" }) {
        const QString candidate = QDir(m_folder).filePath(QString::fromLatin1(name));
        if (!m_folder.isEmpty() && QFileInfo(candidate).isExecutable() && QFileInfo(candidate).isFile())
            return candidate;
    }
    QString system = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (system.isEmpty())
        system = QStandardPaths::findExecutable(QStringLiteral("python"));
    return system;
}

QString TPythonCompilador::versao() const
{
    const QString program = interpretador();
    if (program.isEmpty())
        return {};
    QProcess p;
    // Merged channels catch the version line whichever stream it is written to. A run longer than
    // 5 s gives an empty version.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, { QStringLiteral("--version") });
    if (!p.waitForFinished(5000))
        return {};
    return QString::fromLocal8Bit(p.readAll()).trimmed().remove(QStringLiteral("Python ")).trimmed();
}

TOutputPython TPythonCompilador::Run(vtx::Progress* progress) const
{
    if (m_folder.isEmpty())
        throw std::invalid_argument("Defina um diretório do Python");
    if (m_script.isEmpty())
        throw std::invalid_argument("Defina o script Python");

    TOutputPython out;
    const QString program = interpretador();
    if (program.isEmpty()) {
        out.saida = QStringLiteral("Nenhum interpretador Python foi encontrado (pasta %1 ou python3 do sistema).")
                        .arg(QDir::toNativeSeparators(m_folder));
        return out;
    }
    // Each run gets a unique name in the temp folder, so runs never share a file. If the write
    // fails, Run returns with empty output and no success.
    const QString file = QDir::temp().filePath(
        QStringLiteral("~") + QUuid::createUuid().toString(QUuid::Id128).toUpper() + QStringLiteral(".TMP"));
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly) || f.write(m_script.toUtf8()) < 0)
            return out;
    }

    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    if (QDir(m_folder).exists())
        p.setWorkingDirectory(m_folder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString path = env.value(QStringLiteral("PYTHONPATH"));
    // The interpreter folder goes first on PYTHONPATH, so its package is found before any other of
    // the same name. The UTF-8 I/O setting matches the UTF-8 decode below.
    env.insert(QStringLiteral("PYTHONPATH"), path.isEmpty() ? m_folder : m_folder + QDir::listSeparator() + path);
    env.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    p.setProcessEnvironment(env);
    p.start(program, { file });
    QByteArray bytes;
    bool stopped = false;
    if (p.waitForStarted(10000)) {
        // Polls every 100 ms to drain output and notice a cancel. The NotRunning check ends the
        // loop once the process is gone, because waitForFinished then keeps returning false.
        while (!p.waitForFinished(100)) {
            bytes += p.readAll();
            if (progress && progress->cancelled()) {
                p.kill();
                p.waitForFinished(3000);
                stopped = true;
                break;
            }
            if (p.state() == QProcess::NotRunning)
                break;
        }
        bytes += p.readAll();
    } else {
        bytes = p.errorString().toUtf8();
    }
    // The temp file is removed on every path past the write, including a failed start and a stop.
    QFile::remove(file);

    QString text = QString::fromUtf8(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Output "a" CR LF "b" LF splits into a, b and an empty last piece. The empty piece is dropped
    // and the rest is joined as "a" CR LF "b" CR LF. No output gives an empty text.
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    out.saida = lines.isEmpty() ? QString() : lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    // Success needs a run that was not stopped, exit code 0, and no error found in the printed
    // text by PythonScript::contemErro.
    const bool normalEnd = !stopped && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    out.sucesso = normalEnd && !vtx::PythonScript::contemErro(out.saida.toStdString());
    out.interrompido = stopped;
    return out;
}

} // namespace vtx::gui
