#pragma once

class QLineEdit;
class QPushButton;
class QWidget;

namespace zj04 {
class CajaCodigo;
struct ModVaCo;

// The place of an address on a capture screen: its postcode box (five digits, centred), the
// municipality code box with the locked boxes of its name (MUNICIPIO) and province (PROVINCIA),
// checked as a CajaCodigo of the municipalities (of Vorlena only when `soloVorlena`), and the
// search button beside it, which the screen connects.
struct Municipio {
    QLineEdit *cp; // null when the screen has no postcode
    QLineEdit *codigo, *nombre, *provincia;
    CajaCodigo *caja;
    QPushButton *buscar;

    // `cp` and `codigo` name the boxes (`cp` null: none), `boton` is the index of the search button
    // Boton(i); `ancho` the fixed width of both boxes in pixels (0: left to the screen).
    static Municipio Crear(const ModVaCo &estado, QWidget *padre, const char *cp, const char *codigo,
                           bool soloVorlena, int boton, int ancho);
};

} // namespace zj04
