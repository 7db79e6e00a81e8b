#pragma once
// "Tarefas VTX": hands the bets of a module to the outside printing program "VTX Print" as a named
// task (the task file "VTX Print/tasks.json" of the data folder and a bets file beside the system's
// temporary files).

#include <QDialog>
#include <QStringList>

class QLineEdit;

namespace vtx::gui {

class TFormTarefas : public QDialog {
    Q_OBJECT
public:
    TFormTarefas(QString dataRoot, QString gameWord, QStringList lines, QWidget* parent = nullptr);

    QString taskFile() const;
    // "Enviar". True when the task was written (the window then closes).
    bool enviar();

private:
    QString m_root;
    QString m_word;
    QStringList m_lines;
    QLineEdit* m_name;
};

} // namespace vtx::gui
