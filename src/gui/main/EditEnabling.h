#pragma once
// Which Edit-menu commands are available, from the shown page and its editor.

namespace vtx::gui {

struct EditEnabling {
    bool undo = false;
    bool copy = false;
    bool paste = false;
    bool cut = false;
    bool del = false;
    bool selectAll = false;
    bool autoFormat = false;

    // page: the shown page index; hasEditor: the page gives an editor to act on; readOnly and
    // hasText describe that editor.
    static EditEnabling forPage(int page, bool hasEditor, bool readOnly, bool hasText);
};

} // namespace vtx::gui
