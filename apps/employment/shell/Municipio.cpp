/*
 * Creates the boxes and the search button of a municipality on the given parent and returns the
 * pointers, leaving the layout and the button's connection to the caller.
 */
#include "apps/employment/shell/Municipio.h"
#include "apps/employment/shell/CajaCodigo.h"
#include "apps/employment/shell/Cajas.h"
#include "apps/employment/shell/Controles.h"

#include <QLineEdit>
#include <QPushButton>

namespace zj04 {

Municipio Municipio::Crear(const ModVaCo &estado, QWidget *padre, const char *cp, const char *codigo,
                           bool soloVorlena, int boton, int ancho)
{
    // Starts with every pointer null, so cp stays null when no name is given for it.
    Municipio m{};
    if (cp) {
        m.cp = Controles::Caja(padre, cp);
        Cajas::Numero(m.cp, 5, false);
        m.cp->setAlignment(Qt::AlignCenter);
    }
    m.codigo = Controles::Caja(padre, codigo);
    // Only the two typed boxes take the width, and a missing postcode is skipped.
    if (ancho > 0) {
        for (QLineEdit *c : {m.cp, m.codigo})
            if (c)
                c->setFixedWidth(ancho);
    }
    m.nombre = Controles::Caja(padre, "MUNICIPIO");
    m.provincia = Controles::Caja(padre, "PROVINCIA");
    m.caja = CajaCodigo::Instalar(estado, CajaCodigo::Tabla::Municipios, m.codigo, m.nombre, m.provincia, soloVorlena);
    m.buscar = Controles::Buscar(padre, boton);
    return m;
}

} // namespace zj04
