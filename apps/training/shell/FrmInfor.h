#pragma once
#include <QDialog>
#include <QUrl>
#include <functional>

class BarraQK2;
class QPushButton;

namespace kw04 {

struct ModVarCon;

// The regulation documents of the call: five PDF files of the program folder's Files folder,
// each opened by its button with the desktop's viewer. The dialog stays open, so several can be
// read in turn.
class FrmInfor : public QDialog {
    Q_OBJECT
public:
    // How a document is handed to the viewer; true when a viewer took it.
    using Abridor = std::function<bool(const QUrl &)>;

    FrmInfor(const ModVarCon &estado, QWidget *parent = nullptr, Abridor abrir = {});

    // File name of document `indice` (0 to 4) for a language letter: "C" Spanish, any other Basque.
    static QString Fichero(int indice, const QString &letra);
    // Full path of a document in the program folder.
    QString Ruta(int indice) const;

    // Opens document `indice`: a missing file and a file no viewer takes are each told.
    void Abrir_Documento(int indice);

private:
    const ModVarCon &m_estado;
    Abridor m_abrir;
    BarraQK2 *m_titulo;
};

} // namespace kw04
