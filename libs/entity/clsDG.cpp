#include "libs/entity/clsDG.h"
#include "libs/entity/clsAdo.h"
#include "platform/sys/ErrorReporter.h"

namespace {

const QString kProducto = QStringLiteral("ENT04LIB");
const QString kNoRecupera = QStringLiteral("No se ha podido recuperar los datos de la entidad");
const QString kNoGraba = QStringLiteral("No se ha podido grabar los datos de la entidad");

// Opens the database and a record set on one table with the given conditions; reports failures
// with the library's error box followed by `aviso`.
bool abre(clsAdo &ado, db::Connection &c, db::Recordset &rs, const QString &base, const QString &tabla,
          const QStringList &condiciones, const QVariantList &valores, const QString &aviso)
{
    if (!ado.ConectaADO(c, base)) {
        ErrorReporter::report(kProducto, aviso);
        return false;
    }
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2").arg(tabla, condiciones.join(QStringLiteral(" AND ")));
    if (!ado.RsADO(rs, c, sql, valores)) {
        ErrorReporter::report(kProducto, aviso);
        c.close();
        return false;
    }
    return true;
}

QString texto(const db::Recordset &rs, const QString &campo)
{
    const QVariant v = rs.field(campo);
    return v.isValid() ? v.toString() : QString();
}

} // namespace

Cod_Retorno clsDG::Existe_Entidad_REA(const QString &psNif, const QString &psDiscriminante,
                                      const QString &psBase, const QString &, const QString &psFormaJuridica)
{
    QStringList cond{QStringLiteral("ReaNifDni = ?"), QStringLiteral("ReaDiscri = ?")};
    QVariantList val{psNif, psDiscriminante};
    if (!psFormaJuridica.isEmpty()) {
        cond << QStringLiteral("ReaForJur = ?");
        val << psFormaJuridica;
    }
    clsAdo ado(kProducto);
    db::Connection c;
    db::Recordset rs;
    if (!abre(ado, c, rs, psBase, QStringLiteral("DBVNREAP"), cond, val, kNoRecupera))
        return Cod_Retorno::Error;
    const bool vacio = rs.bof() && rs.eof();
    ado.DesConectaADO(c);
    return vacio ? Cod_Retorno::NoExiste : Cod_Retorno::Existe;
}

Cod_Retorno clsDG::Existe_Entidad(const QString &psNif, const QString &psDiscriminante, const QString &psBase,
                                  const QString &, const QString &psFormaJuridica, const QString &psDepartamento)
{
    QStringList cond{QStringLiteral("DG_NIF = ?"), QStringLiteral("DG_DISCRIMI = ?")};
    QVariantList val{psNif, psDiscriminante};
    if (!psFormaJuridica.isEmpty()) {
        cond << QStringLiteral("DG_FJURIDICA = ?");
        val << psFormaJuridica;
    }
    if (!psDepartamento.isEmpty()) {
        cond << QStringLiteral("DG_DEPARTAMENTO = ?");
        val << psDepartamento;
    }
    clsAdo ado(kProducto);
    db::Connection c;
    db::Recordset rs;
    if (!abre(ado, c, rs, psBase, QStringLiteral("DBQXDAGE"), cond, val, kNoRecupera))
        return Cod_Retorno::Error;
    const bool vacio = rs.bof() && rs.eof();
    ado.DesConectaADO(c);
    return vacio ? Cod_Retorno::NoExiste : Cod_Retorno::Existe;
}

bool clsDG::Recuperar_Datos_Entidad(const QString &psNif, const QString &psDiscriminante, const QString &psBase,
                                    T_clsDG &psEntidad, const QString &, const QString &psDepartamento)
{
    QStringList cond{QStringLiteral("DG_NIF = ?"), QStringLiteral("DG_DISCRIMI = ?")};
    QVariantList val{psNif, psDiscriminante};
    if (!psDepartamento.isEmpty()) {
        cond << QStringLiteral("DG_DEPARTAMENTO = ?");
        val << psDepartamento;
    }
    clsAdo ado(kProducto);
    db::Connection c;
    db::Recordset rs;
    if (!abre(ado, c, rs, psBase, QStringLiteral("DBQXDAGE"), cond, val, kNoRecupera))
        return false;
    if (rs.eof()) {
        ado.DesConectaADO(c);
        return false;
    }
    T_clsDG e;
#define QX_READ_TEXT(name) e.name = texto(rs, QStringLiteral(#name));
#define QX_READ_COUNT(name) e.name = qint32(rs.field(QStringLiteral(#name)).toLongLong());
#define QX_READ_FLAG(name) e.name = rs.field(QStringLiteral(#name)).toLongLong() != 0;
#define QX_READ(kind, name) QX_READ_##kind(name)
    QX_T_CLSDG_FIELDS(QX_READ)
#undef QX_READ
#undef QX_READ_TEXT
#undef QX_READ_COUNT
#undef QX_READ_FLAG
    psEntidad = e;
    ado.DesConectaADO(c);
    return true;
}

bool clsDG::Recuperar_Datos_Entidad_REA(const QString &psNif, const QString &psDiscriminante,
                                        const QString &psBase, T_clsDG &psEntidad, const QString &)
{
    clsAdo ado(kProducto);
    db::Connection c;
    db::Recordset rs;
    if (!abre(ado, c, rs, psBase, QStringLiteral("DBVNREAP"),
              {QStringLiteral("ReaNifDni = ?"), QStringLiteral("ReaDiscri = ?")}, {psNif, psDiscriminante},
              kNoRecupera))
        return false;
    if (rs.eof()) {
        ado.DesConectaADO(c);
        return false;
    }
    T_clsDG e;
    e.DG_FJURIDICA = texto(rs, QStringLiteral("ReaForJur"));
    e.DG_NIF = texto(rs, QStringLiteral("ReaNifDni"));
    e.DG_DISCRIMI = texto(rs, QStringLiteral("ReaDiscri"));
    e.DG_RAZSOCIAL = texto(rs, QStringLiteral("ReaRazSocNom")).left(50);
    e.DG_DOMSOCIAL = texto(rs, QStringLiteral("DIRECCION"));
    e.DG_MUNSOCIAL = texto(rs, QStringLiteral("COD-INE"));
    e.DG_CPOSSOCIAL = texto(rs, QStringLiteral("CP"));
    e.DG_EMAIL = texto(rs, QStringLiteral("EMAIL"));
    e.DG_TFNO = texto(rs, QStringLiteral("TELEFONO")).left(15);
    e.DG_FAX = texto(rs, QStringLiteral("FAX"));
    e.DG_RESPONSA = texto(rs, QStringLiteral("CONTACTO")).left(50);
    psEntidad = e;
    ado.DesConectaADO(c);
    return true;
}

void clsDG::Limpia_Datos_Entidad(T_clsDG &psEntidad)
{
    psEntidad = T_clsDG{};
}

bool clsDG::Grabar_Datos_Entidad(const QString &psNif, const QString &psDiscriminante, const QString &psBase,
                                 const T_clsDG &psEntidad, const QString &, const QString &psDepartamento)
{
    QStringList cond{QStringLiteral("DG_NIF = ?"), QStringLiteral("DG_DISCRIMI = ?")};
    QVariantList val{psNif, psDiscriminante};
    if (!psDepartamento.isEmpty()) {
        cond << QStringLiteral("DG_DEPARTAMENTO = ?");
        val << psDepartamento;
    }
    clsAdo ado(kProducto);
    db::Connection c;
    if (!ado.ConectaADO(c, psBase)) {
        ErrorReporter::report(kProducto, kNoGraba);
        return false;
    }
    // The row is looked for and written in one transaction, which takes the file's write lock
    // first: a second program storing the same new entity waits, then finds the row and changes it.
    db::Error e;
    db::Transaction transaccion(c, &e);
    if (!transaccion.active()) {
        ado.Informa(e);
        ErrorReporter::report(kProducto, kNoGraba);
        return false;
    }
    db::Recordset rs;
    const QString sql = QStringLiteral("SELECT * FROM DBQXDAGE WHERE %1").arg(cond.join(QStringLiteral(" AND ")));
    if (!ado.RsADO(rs, c, sql, val)) {
        ErrorReporter::report(kProducto, kNoGraba);
        return false;
    }
    if (rs.bof() && rs.eof())
        rs.addNew();
#define QX_WRITE_TEXT(name) rs.setField(QStringLiteral(#name), psEntidad.name.isNull() ? QStringLiteral("") : psEntidad.name);
#define QX_WRITE_COUNT(name) rs.setField(QStringLiteral(#name), psEntidad.name);
#define QX_WRITE_FLAG(name) rs.setField(QStringLiteral(#name), psEntidad.name ? 1 : 0);
#define QX_WRITE(kind, name) QX_WRITE_##kind(name)
    QX_T_CLSDG_FIELDS(QX_WRITE)
#undef QX_WRITE
#undef QX_WRITE_TEXT
#undef QX_WRITE_COUNT
#undef QX_WRITE_FLAG
    const bool escrito = rs.update(&e) && transaccion.commit(&e);
    if (!escrito)
        ErrorReporter::report(kProducto, e.description, ErrorReporter::Icon::None);
    return escrito;
}
