#pragma once
// Store failures as sentences a user can act on. The driver's text ("UNIQUE constraint failed",
// "database is locked", "no such table") is English and technical: it goes to the log, and the
// sentence names what was being done and the likely cause.

#include <QSqlError>
#include <QString>
#include <string>

namespace vtx
{

// "Não foi possível <action>: a base de dados está em uso por outro programa." `action` is the
// infinitive phrase of the failed work ("ler os resultados da Mega Sena").
std::string storeFailure(const QString& action, const QSqlError& error);

} // namespace vtx
