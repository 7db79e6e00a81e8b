#pragma once

class QWidget;

namespace vtx::gui {

class ModulePage;

// Creates the page of the module at `index` (0..18, page-list order); null for other indexes.
ModulePage* createModulePage(int index, QWidget* parent);

} // namespace vtx::gui
