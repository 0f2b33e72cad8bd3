#pragma once
#include "apps/umbrella/ModVaCo.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The validated applications of the current entity in the five programme databases: one query
// run on the employment database with the other four attached. Columns, in order: DESCAYUDA
// (programme), AYUDA (programme or line code), TITULO (programme and code), DESCRIPCION, CODIGO.
namespace ListaSolicitudes {

// Database the query runs on, and the other four (alias, path) it reads.
QString Base_Principal();
QList<QPair<QString, QString>> Adjuntas();

// The query; `paraImprimir` gives the business-centre rows the description of the printed list.
QString Consulta(bool paraImprimir = false);
// Its parameters: the entity's key for each of its SELECTs.
QVariantList Parametros();

// The applications the query gives, in its row order, none chosen. A database that cannot be
// read is reported as the program's data access reports it, and gives an empty list.
QList<Solicitud> Leer(bool paraImprimir = false);

// Numbers of the chosen applications of gcSolicitudes whose code is one of `ayudas` (exact text),
// in the order of the selection; a number that is not a whole number is passed over.
QList<int> Numeros_Elegidos(const QStringList &ayudas);

} // namespace ListaSolicitudes
