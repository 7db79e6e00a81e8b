#pragma once

#include "gui/pages/filtros/TLyFiltro.h"

#include <QString>
#include <functional>

namespace vtx::gui {

// A filter edited by a text: a set of numbers or a line or column pattern.
class TLyFiltroSeletor : public TLyFiltro {
    Q_OBJECT
public:
    explicit TLyFiltroSeletor(QWidget* parent = nullptr)
        : TLyFiltro(1, parent)
    {
    }

    // The text of the page's game box; the value editors open for that game.
    using GameText = std::function<QString()>;
    void setGameText(GameText source) { m_gameText = std::move(source); }

    // BtnSeletor: the pattern dialog for kinds 12, 13, 15 and 16, the number picker otherwise.
    void BtnSeletorClick() override;

private:
    GameText m_gameText;
};

} // namespace vtx::gui
