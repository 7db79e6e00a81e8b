#include "engine/generation/GenResult.h"

namespace vtx {

GenMessage cancelledMessage()
{
    return { "Cancelado", "O processo atual foi cancelado", 1 };
}

GenResult refused(std::string titulo, std::string texto)
{
    GenResult r;
    r.status = GenStatus::Refused;
    r.messages.push_back({ std::move(titulo), std::move(texto), 1 });
    return r;
}

} // namespace vtx
