#pragma once
#include "libs/entity/Cod_Retorno.h"

#include <QList>
#include <QVariantList>
#include <QObject>

class QLineEdit;
class QWidget;

namespace zj04 {
struct ModVaCo;

// A code box of the capture screens and the locked boxes that show what the code stands for: a
// contract type, target group, occupation, contribution group, academic title or municipality.
// Only digits are typed and the whole code is selected on entry. Leaving the box checks the code:
// an empty one empties the description; a code found in its table shows its description in the
// user's language; otherwise a notice under title 131 (132 not found, 184 a municipality not of 5
// digits, 185 a two-digit code of another length, 331 a municipality outside the province) empties
// the description and the box keeps the code and the focus. A table that could not be read (told
// once by the read: the lock question or the error box) is no "not found": the description is
// emptied and the focus goes on, so that a table locked or damaged for good keeps no one on the
// screen; the code stays unjudged until the record's validation, which an unread table stops, and
// a later leave of the box reads its table again.
// The stored code a screen shows is checked as it shows; while it stays as shown, leaving the box
// checks nothing, so a code the user never typed stops no button.
class CajaCodigo : public QObject {
    Q_OBJECT
public:
    enum class Tabla {
        TiposContrato, // Tabla_Tipo_Contrato, up to 4 digits
        Colectivos,    // Tabla_Colectivos_Contratos_IL and the group "9" (others), 1 digit
        Ocupaciones,   // DBQXCNO of the auxiliary database, up to 3 digits
        Categorias,    // Tabla_Categorias_Profesionales, exactly 2 digits
        Titulaciones,  // T01_Titulaciones_Academicas, exactly 2 digits
        Municipios,    // DBQXMUNI of the auxiliary database, 5 digits: name and province
    };

    // Gives `codigo` its behaviour. A municipality with `soloVorlena` must begin with "48" (checked
    // before its length) and its search keeps the province locked; without it any province goes.
    // With `pegar` the box takes a paste that fits, whatever it holds (checked on leaving, as a
    // typed code: a character that is no code is told 132), and refuses a longer one whole with a
    // beep; without it every paste is refused with a beep.
    static CajaCodigo *Instalar(const ModVaCo &estado, Tabla tabla, QLineEdit *codigo, QLineEdit *descripcion,
                                QLineEdit *provincia = nullptr, bool soloVorlena = false, bool pegar = false);

    // The check of leaving the box. False: refused (told, description emptied). A table that
    // could not be read refuses nothing: the description is emptied.
    bool Comprobar();
    // The same check untold: 0 for a code taken (or none), else the notice that refuses it (132,
    // 184, 185, 331), or -1 for a table that could not be read (told once by the read). A refused
    // code empties the description.
    int Rechazo();
    // The check of a code the box would hold (a stored one), boxes untouched; `fila` gets the
    // code's row of its table.
    int Rechazo(const QString &codigo, QVariantList *fila = nullptr) const;
    // The same check by a box's kind, with no box: a stored code judged while its screen is closed.
    static int Rechazo(const ModVaCo &estado, Tabla tabla, const QString &codigo, bool soloVorlena = false,
                       QVariantList *fila = nullptr);
    // The code box of `codigo`; null when the control is none.
    static CajaCodigo *De(QWidget *codigo);
    // The stored codes a screen being shown puts into its boxes, checked once it shows: the
    // showing moves the focus about, and each move out of a refused box would tell it again. Each
    // refused code is told, once, and the first of them gets the focus; a code whose table could
    // not be read takes none. Until its code changes, a box checked so is left without a check.
    static void Comprobar_Al_Mostrar(const QList<CajaCodigo *> &cajas);
    // The search button beside the box: a chosen code is written with the name its lookup gives
    // (an occupation's first title, whichever of its titles was picked), told nothing, and the
    // focus moves to `siguiente`; a cancelled search gives the focus back to the box.
    void Buscar(QWidget *siguiente);

private:
    CajaCodigo(const ModVaCo &estado, Tabla tabla, QLineEdit *codigo, QLineEdit *descripcion,
               QLineEdit *provincia, bool soloVorlena);
    void Vaciar();
    // The description (and province) of a code taken, from its row of its table.
    void Nombrar(const QString &codigo, const QVariantList &fila);

    const ModVaCo &m_estado;
    Tabla m_tabla;
    QLineEdit *m_codigo;
    QLineEdit *m_descripcion;
    QLineEdit *m_provincia;
    bool m_soloVorlena;
    bool m_pendiente = false; // a check of the stored code waits for the screen to show
    bool m_mostrado = false;  // the code is the stored one, checked as the screen showed
};

} // namespace zj04
