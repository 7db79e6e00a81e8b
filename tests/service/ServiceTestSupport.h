#pragma once
// Helpers of the service tests: a fresh service store registered for the calling thread, and the
// operator's recorded answers of one game as raw lines.

#include "service/ServiceStore.h"
#include "store/db/Database.h"
#include "support/TestEnv.h"

#include <QSqlDatabase>
#include <QString>
#include <string>
#include <vector>
#include <zlib.h>

namespace vtxtest {

// A new store file in dir, registered with Database under the given name.
inline QSqlDatabase freshServiceStore(const TempDir& dir, const QString& name)
{
    const auto file = dir / (name.toStdString() + ".db");
    vtx::ServiceStore::ensure(file);
    vtx::Database::registerFile(name, file);
    return vtx::Database::connection(name);
}

// The recorded answers of a game file ("supersete.jsonl.gz"), one JSON text per contest.
inline std::vector<std::string> caixaLines(const std::string& fileName)
{
    std::vector<std::string> lines;
    gzFile gz = gzopen((caixaDir() / fileName).string().c_str(), "rb");
    if (!gz)
        return lines;
    std::string text;
    char buf[1 << 16];
    int n = 0;
    while ((n = gzread(gz, buf, sizeof buf)) > 0)
        text.append(buf, static_cast<std::size_t>(n));
    gzclose(gz);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

} // namespace vtxtest
