#pragma once
// The service's own results store: an SQLite file with the program's results tables, created on
// first use from the schema compiled into the service.

#include <QSqlDatabase>
#include <QString>
#include <filesystem>

namespace vtx {

class ServiceStore {
public:
    // Creates the file with every results table when it does not exist yet. The file appears
    // complete or not at all. An existing file must hold the results tables. Throws StoreError.
    static void ensure(const std::filesystem::path& file);

    // ensure(), then a connection to the file under the given Qt connection name. Throws StoreError.
    static QSqlDatabase open(const QString& qtConnectionName, const std::filesystem::path& file);
    // Closes and removes a connection made by open() (its queries must be gone).
    static void close(const QString& qtConnectionName);
};

} // namespace vtx
