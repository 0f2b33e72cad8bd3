#pragma once
#include "apps/shared/AccionUsuario.h"
#include "apps/training/criteria/ReglasCriterios.h"
#include "platform/db/KeyedRows.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariantList>
#include <optional>

class QWidget;

namespace kw04 {

struct ModVarCon;

// The work centres of the action on the screens (`gtAccion`): its rows of DBQXKWCT.
namespace CentrosAccion {

// The condition that selects them, and its three values.
QString Donde();
QVariantList Clave(const ModVarCon &estado);

// Whether the action has one; no answer when they could not be read (told once).
std::optional<bool> Existen(const ModVarCon &estado);

// The centre of number `numero` as a list read it, with the identity it was read with: the row a
// change or delete from that list must still find.
db::Parent Fila(const ModVarCon &estado, int numero, const db::Identity &identidad);

// The centres as a screen read them: each one's number and the identity of its row, by number.
using Leidos = QList<QPair<int, qint64>>;
// Reads them; no answer when they could not be read (told once).
std::optional<Leidos> Leer(const ModVarCon &estado);

// Deletes the one `centro` (Fila) as a change of the action's rows: with it the action loses its
// validated mark (Escribir_Detalle). It goes only while it is still the row its list read: one
// another copy deleted, or stored again under its number, is told by the common notice of a
// delete. False when nothing was deleted (told).
bool Borrar(QWidget *propietario, ModVarCon &estado, const db::Parent &centro);
// Deletes them all the same way, only while they are still the centres `leidos` read, compared
// inside the user action that deletes them: where another copy added one, deleted one or stored
// one again under its number since, nothing is deleted and the user is told that the centres
// changed (text 5098, under the common notice's title; `resultado` Sin_Padre, the action still
// stored). With none read nothing is written, and the same is told where one is stored now. True
// when the action has none left.
bool Borrar_Todos(QWidget *propietario, ModVarCon &estado, const Leidos &leidos,
                  AccionUsuario::Resultado *resultado = nullptr);

// The type-A criteria's rule of the work centres judged on the action as stored: the tick of its
// stored criteria and its stored centres, read inside the user action open on the file. Nothing
// while it holds; otherwise the failure of the check, or the failure `prueba` 0 when a read failed
// (told once).
std::optional<ReglasCriterios::FalloA> Valida_Guardados(const ModVarCon &estado);

} // namespace CentrosAccion

} // namespace kw04
