/*
 * Makes the five boxes that identify a person and lays them out with their labels. Crear comes
 * first; the struct it returns holds only pointers to boxes, so it can be copied freely. Colocar
 * and Orden then take the birth date control from the caller, as it is not kept here.
 */
#include "apps/employment/shell/DatosPersonales.h"
#include "apps/employment/shell/Cajas.h"
#include "apps/employment/shell/Controles.h"
#include "apps/employment/shell/ParLetra.h"
#include "libs/common/Textos.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

using ModUtil::Carga_Texto;

namespace zj04 {

DatosPersonales DatosPersonales::Crear(const ModVaCo &estado, QWidget *marco)
{
    const ParLetra::Par documento = ParLetra::Crear(estado, marco);
    // The initialisers go by position, so they must follow the order in which the header declares
    // the members.
    DatosPersonales d{documento.numero, documento.letra, Controles::Caja(marco, "QXZJ_NOMBRE"),
                      Controles::Caja(marco, "QXZJ_APELLIDO1"), Controles::Caja(marco, "QXZJ_APELLIDO2")};
    for (QLineEdit *c : {d.nombre, d.apellido1, d.apellido2})
        Cajas::Texto(c, 50);
    return d;
}

void DatosPersonales::Colocar(QGridLayout *g, QWidget *fecnac) const
{
    // The labels are made on the grid's parent, so the grid must already be installed on its
    // frame.
    QWidget *marco = g->parentWidget();
    g->addWidget(Controles::Etiqueta(marco, 0, Carga_Texto(124)), 0, 0);
    g->addWidget(dni, 0, 1);
    g->addWidget(letra, 0, 2, Qt::AlignLeft);
    g->addWidget(Controles::Etiqueta(marco, 1, Carga_Texto(125)), 1, 0);
    // Names span columns 1 to 5, while the document number and letter take one column each.
    g->addWidget(nombre, 1, 1, 1, 5);
    g->addWidget(Controles::Etiqueta(marco, 2, Carga_Texto(136)), 2, 0);
    g->addWidget(apellido1, 2, 1, 1, 5);
    g->addWidget(Controles::Etiqueta(marco, 3, Carga_Texto(137)), 3, 0);
    g->addWidget(apellido2, 3, 1, 1, 5);
    g->addWidget(Controles::Etiqueta(marco, 4, Carga_Texto(144)), 4, 0);
    g->addWidget(fecnac, 4, 1, 1, 2, Qt::AlignLeft);
}

QList<QWidget *> DatosPersonales::Orden(QWidget *fecnac) const
{
    return {dni, letra, nombre, apellido1, apellido2, fecnac};
}

} // namespace zj04
