// Small helpers the Combinações page files share: string conversion and the page's message boxes.
#pragma once

#include "engine/generation/GenResult.h"
#include "gui/services/AppContext.h"

#include <QString>
#include <string>
#include <string_view>

namespace vtx::gui::combinacoes {

inline QString qs(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

inline std::string u8(const QString& s)
{
    return s.toStdString();
}

inline void showMessage(QWidget* owner, const GenMessage& m)
{
    messenger().simple(owner, qs(m.titulo), qs(m.texto), static_cast<MsgKind>(m.kind));
}

inline bool ask(QWidget* owner, const char* title, const char* text)
{
    return messenger().simple(owner, QString::fromUtf8(title), QString::fromUtf8(text), MsgKind::Question)
        == MsgYes;
}

} // namespace vtx::gui::combinacoes
