#pragma once
#include "apps/training/shell/ModVarCon.h"

#include <QObject>

class QGridLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace kw04 {

// The boxes of a person the entity names (an action's contact person, the training manager):
// name Dato(0), DNI Dato(1), its letter Dato(2), phone Dato(3), fax Dato(4), e-mail Dato(5),
// address Dato(6), and the search of the persons already known, Boton(3). Leaving a box for another
// control puts its text in capitals (the e-mail in small letters); its own menu or a message taking
// the focus leaves it as typed. Enter in the DNI box checks the number first.
class DatosPersona : public QObject {
    Q_OBJECT
public:
    // The boxes are made as children of `pantalla`; `aviso5100AlPulsar` adds, after a refused
    // foreigner's number on Enter, message 5100 as the final check always does.
    DatosPersona(ModVarCon &estado, QWidget *pantalla, bool aviso5100AlPulsar);

    // The boxes laid out in four lines with their captions (Etiqueta(4) name, (5) DNI, (6) letter
    // when `conLetra`, (7) phone, (8) fax, (9) e-mail, (11) address).
    QGridLayout *Disposicion(bool conLetra);

    // The heading of the person's entity: its name LblEntidad and its representatives LblRepresen
    // (green, bold) after the captions Etiqueta(1) and Etiqueta(2); the representatives keep room
    // for two lines when `dosLineas`.
    QGridLayout *Cabecera_Entidad(bool dosLineas);

    // The person shown; the DNI as stored ("0" and up to eight characters) shows its last eight.
    void Mostrar(const T_Responsable &p);
    // The person of a stored row (name, DNI, letter, phone, fax, e-mail, address); false, and the
    // boxes left, when there is no row.
    bool Mostrar(const QVariantList &fila);
    // The person as typed, the DNI with the "0" in front, the texts as they stand (a box is left,
    // and its case written, as the button that stores is pressed).
    T_Responsable Leer() const;

    // The checks in order (name, DNI, letter, the number with its letter, phone): the first that
    // fails is told and takes the focus; false then.
    bool Valida();

    QLineEdit *dato(int i) const { return m_dato[i]; }

private:
    // The number checked with its letter; on failure the letter is emptied and the DNI focused.
    bool Comprueba_DNI(bool aviso5100);
    void Buscar();
    void Aviso(int titulo, int texto);

    ModVarCon &m_estado;
    QWidget *m_pantalla;
    bool m_aviso5100AlPulsar;
    QLineEdit *m_dato[6] = {};
    QPlainTextEdit *m_direccion;
    QPushButton *m_buscar;
};

} // namespace kw04
