#pragma once
// Runs a script with the Python interpreter as a separate process: the script goes to a temporary
// file, standard output and error are read together, and the run can be stopped. The interpreter is
// the one installed in the data folder ("Interpretador/Python") when there is one, else the
// system's python3; the program's "vtx" package is found through PYTHONPATH.

#include <QString>

namespace vtx {
class Progress;
}

namespace vtx::gui {

struct TOutputPython {
    QString saida; // what the script printed, lines ended by CR LF
    bool sucesso = false;
    bool interrompido = false; // stopped with "Parar": neither a success nor an error of the script
};

class TPythonCompilador {
public:
    void setPastaInterpretador(const QString& folder) { m_folder = folder; }
    void setScript(const QString& script) { m_script = script; }

    // The interpreter that runs scripts; empty when none is found.
    QString interpretador() const;
    // "3.11.2" from "python --version"; empty when there is no interpreter.
    QString versao() const;

    // Throws std::invalid_argument with "Defina um diretório do Python" / "Defina o script Python".
    // A stop ends the interpreter and counts as a failure.
    TOutputPython Run(vtx::Progress* progress = nullptr) const;

    // The installed interpreter folder under the data folder.
    static QString pastaPadrao();

private:
    QString m_folder;
    QString m_script;
};

} // namespace vtx::gui
