#pragma once
// The addresses of the update, plugin and extension servers as they are fetched.

#include <QString>

namespace vtx {

// An address made safe to fetch: "http://" to another computer becomes "https://" (the loopback
// stays as it is, for local servers and tests); no "/" at the end, as paths are appended.
QString enderecoSeguro(const QString& address);

} // namespace vtx
