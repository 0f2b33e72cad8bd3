#pragma once
#include "libs/small/T_clsWQ.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace wq04 {

// Rules on the business-centre application record, free of screens.
namespace ModProyecto {

// The subsidised fact chosen: the first of QXPRHESUBV01..03 that is set (1, 2 or 3); 0 for none.
int Hecho(const T_clsWQ &p);

// The data fields and the document flags of fact "1", "2" or "3".
const QStringList &Campos_Hecho(int hecho);
const QStringList &Documentos_Hecho(int hecho);

// Empties the fields and document flags of fact psTipo ("1", "2" or "3"); any other text does
// nothing.
void pg_Inicializar_Gastos(T_clsWQ &p, const QString &psTipo);
// Empties the facts not chosen; with no fact chosen nothing changes.
void Limpiar_Otros_Hechos(T_clsWQ &p);

// The first field of the chosen fact that fails, with the title and text of its message.
struct Fallo {
    QString campo; // the record field, which is also the name of its box
    int titulo = 0;
    int texto = 0;
    bool operator==(const Fallo &) const = default;
};
// None when the application is complete. With no fact chosen the fact itself is missing.
std::optional<Fallo> Valida_Proyecto(const T_clsWQ &p);

// Whether a field counts as not given: an empty text, a number 0 or a flag not set (a text of
// blanks is given).
bool Sin_Dato(const T_clsWQ &p, const QString &campo);

} // namespace ModProyecto

} // namespace wq04
