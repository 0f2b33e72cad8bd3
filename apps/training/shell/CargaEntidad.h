#pragma once
#include "apps/shared/Ajustes.h"
#include "libs/common/ModUtil.h"
#include "libs/common/Textos.h"
#include "libs/entity/T_clsDG.h"

#include <QList>
#include <QString>

namespace kw04 {

struct ModVarCon;

// The outside public bodies whose applications some screens treat apart. Their tax numbers are
// settings: section [ESPECIALESKW], one key per code.
namespace EntidadEspecial {

// Section of the settings file holding the tax numbers.
inline constexpr const char *kSeccion = "ESPECIALESKW";

// The codes in the order they are tried: QIR, TOLM, MURDEKO, SORRIN, KRENA, ZQ.
const QList<QString> &Codigos();
// The settings keys a program reads for the table.
QList<Ajustes::Clave> Claves();

struct Entrada {
    QString nif;    // legal-form letter followed by the tax number, nine characters
    QString codigo;
};
// The table as the settings give it, in code order; a code without a tax number is left out.
QList<Entrada> Tabla(const Ajustes &ajustes);

// Code of the entity: the first entry whose tax number equals the entity's legal-form letter
// followed by its tax number without blanks, upper case ignored; empty when none does.
QString Codigo(const T_clsDG &entidad, const QList<Entrada> &tabla);

} // namespace EntidadEspecial

// The program's own procedure beside the shared ones, which keep their names here.
namespace ModUtil {

using namespace ::ModUtil;

// The entity as the screens use it: its special code and its name. Answers the code; an entity
// that could not be read changes nothing and answers the empty text.
QString Carga_Entidad(ModVarCon &estado);

} // namespace ModUtil

} // namespace kw04
