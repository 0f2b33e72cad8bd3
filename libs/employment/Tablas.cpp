/*
 * Builds the table descriptions that the record operations work from, one for each employment
 * record type. The registration lines supply the field lists, the key constants are put together
 * from shorter keys, and each table function joins the two with its numbering scope on its first
 * call. Later calls return the same object, so references to it stay valid.
 */
#include "libs/employment/Tablas.h"

// Each list is the same field macro that declares the record's members, so members and descriptors
// cannot drift apart.
QX_REGISTRO_LISTA(T_clsIL, zj::Tipo, QX_T_CLSIL_FIELDS)
QX_REGISTRO_LISTA(T_clsES, zj::Tipo, QX_T_CLSES_FIELDS)
QX_REGISTRO_LISTA(T_clsSocioES, zj::Tipo, QX_T_CLSSOCIOES_FIELDS)
QX_REGISTRO_LISTA(T_cls80, zj::Tipo, QX_T_CLS80_FIELDS)
QX_REGISTRO_LISTA(T_clsContrato80, zj::Tipo, QX_T_CLSCONTRATO80_FIELDS)
QX_REGISTRO_LISTA(T_clsContratoFecha, zj::Tipo, QX_T_CLSCONTRATOFECHA_FIELDS)
QX_REGISTRO_LISTA(T_clsContratoPosterior, zj::Tipo, QX_T_CLSCONTRATOPOSTERIOR_FIELDS)
QX_REGISTRO_LISTA(T_clsGasto234, zj::Tipo, QX_T_CLSGASTO234_FIELDS)
QX_REGISTRO_LISTA(T_clsGasto1, zj::Tipo, QX_T_CLSGASTO1_FIELDS)
QX_REGISTRO_LISTA(T_clsIngreso, zj::Tipo, QX_T_CLSINGRESO_FIELDS)
QX_REGISTRO_LISTA(T_clsEstadistica, zj::Tipo, QX_T_CLSESTADISTICA_FIELDS)

namespace zj {

namespace {

QStringList clave(std::initializer_list<const char *> columnas)
{
    QStringList c;
    for (const char *n : columnas)
        c << QString::fromLatin1(n);
    return c;
}

// The longer keys extend this one, so its column order carries into them, and the scopes below
// count columns from the left. It must stay above kProyecto, which is initialised from it.
const QStringList kEntidad = clave({"QXZJ_NIF", "QXZJ_DISCRIMI", "QXZJ_SUBTIPO"});
const QStringList kProyecto = kEntidad + clave({"QXZJ_IDPRO"});

// The tables whose rows belong to a project, by the columns that name it within the entity.
db::Dependents delProyecto(std::initializer_list<const char *> tablas)
{
    db::Dependents d;
    // The subtype is left out because project numbers run over every subtype of an entity: a row
    // holding number 7 under another subtype still keeps 7 in use.
    for (const char *t : tablas)
        d << db::Dependent{QString::fromLatin1(t), clave({"QXZJ_NIF", "QXZJ_DISCRIMI", "QXZJ_IDPRO"})};
    return d;
}

} // namespace

// The function's name, turned into text, is also the table's name, so renaming one renames the
// other. A scope of 4 on a five-column key numbers the fifth column within the first four.
#define QX_ZJ_TABLA(funcion, tipoRegistro, claves, ambito, ...)                                              \
    const Tabla<tipoRegistro> &funcion()                                                                    \
    {                                                                                                       \
        static const Tabla<tipoRegistro> t{QStringLiteral(#funcion), tipoRegistro::Lista(), claves, ambito,  \
                                           __VA_ARGS__};                                                    \
        return t;                                                                                           \
    }

// Projects count within the entity, over every subtype, past the numbers their rows' tables still
// use; the other numbers within the key before them.
QX_ZJ_TABLA(DBQXILPR, T_clsIL, kProyecto, 2,
            delProyecto({"DBQXILDC", "DBQXILCP", "DBQXILGP", "DBQXILGC", "DBQXILIN", "DBQXILCO"}))
QX_ZJ_TABLA(DBQXESPR, T_clsES, kEntidad, -1, {})
QX_ZJ_TABLA(DBQXESSO, T_clsSocioES, kEntidad + clave({"QXZJ_IDSO"}), 3, {})
QX_ZJ_TABLA(DBQX80PR, T_cls80, kEntidad, -1, {})
QX_ZJ_TABLA(DBQX80DC, T_clsContrato80, kEntidad + clave({"QXZJ_IDCON"}), 3, {})
QX_ZJ_TABLA(DBQXILDC, T_clsContratoFecha, kProyecto + clave({"QXZJ_IDCON"}), 4, {})
QX_ZJ_TABLA(DBQXILCP, T_clsContratoPosterior, kProyecto + clave({"QXZJ_IDCON"}), 4, {})
QX_ZJ_TABLA(DBQXILGC, T_clsGasto234, kProyecto + clave({"QXZJ_IDGASTO"}), 4, {})
QX_ZJ_TABLA(DBQXILGP, T_clsGasto1, kProyecto + clave({"QXZJ_IDGASTO"}), 4, {})
QX_ZJ_TABLA(DBQXILIN, T_clsIngreso, kProyecto + clave({"QXZJ_IDING"}), 4, {})
QX_ZJ_TABLA(DBQXILCO, T_clsEstadistica, kProyecto + clave({"QXZJ_SEXO", "QXZJ_EDAD"}), -1, {})

} // namespace zj
