#include "libs/entity/clsDG.h"
#include "libs/entity/clsAdo.h"
#include "platform/base/Textos.h"
#include "platform/sys/ErrorReporter.h"

namespace {

const QString kProducto = QStringLiteral("ENT04LIB");
// Texts of a failed read, store and delete of the entity, among the texts of the platform parts.
constexpr int kNoRecupera = 220;
constexpr int kNoGraba = 221;
constexpr int kNoBorra = 222;

// The key of the entity's row, with the optional conditions that are given.
db::Columns clave(const QString &nifColumna, const QString &nif, const QString &discrimiColumna,
                  const QString &discrimi, const QList<QPair<QString, QString>> &opcionales = {})
{
    db::Columns c{{nifColumna, discrimiColumna}, {nif, discrimi}};
    for (const auto &[columna, valor] : opcionales) {
        if (!valor.isEmpty()) {
            c.names << columna;
            c.values << valor;
        }
    }
    return c;
}

// Reports a failure of the data layer once, in the program's language: the sentence `aviso` and the
// failure after it; nothing more when the user was told already (a locked file they chose not to
// wait for).
void informa(const db::Error &e, int aviso)
{
    clsAdo(kProducto).Informa(e, Textos::Texto_Comun(aviso, Textos::Letra_Idioma()));
}

// Opens the database for one operation; a failure is reported led by `aviso`.
bool conecta(db::Connection &c, const QString &base, int aviso)
{
    db::Error e;
    if (c.openShared(base, &e))
        return true;
    informa(e, aviso);
    return false;
}

// Reads the named columns of the first row of the key, and with `identidad` its identity in the
// same statement; a failure is reported as a failed connection is.
bool lee(const QString &base, const QString &tabla, const QStringList &columnas, const db::Columns &k,
         QVariantList &fila, bool &hallada, db::Identity *identidad = nullptr)
{
    db::Connection c;
    if (!conecta(c, base, kNoRecupera))
        return false;
    db::Error e;
    if (identidad ? db::readRowIdentity(c, tabla, columnas, k, fila, *identidad, hallada, &e)
                  : db::readRow(c, tabla, columnas, k, fila, hallada, &e))
        return true;
    informa(e, kNoRecupera);
    return false;
}

Cod_Retorno existe(const QString &base, const QString &tabla, const db::Columns &k)
{
    QVariantList fila;
    bool hallada = false;
    if (!lee(base, tabla, k.names.mid(0, 1), k, fila, hallada))
        return Cod_Retorno::Error;
    return hallada ? Cod_Retorno::Existe : Cod_Retorno::NoExiste;
}

QString texto(const QVariant &v)
{
    return v.isValid() ? v.toString() : QString();
}

// The entity's rows in other tables that its completeness asks for, in one row of answers: its own
// row, a representative, an activity, a principal one, and no activity whose code is not in
// CNAE93_DG.
const QString kFilas = QStringLiteral(
    "SELECT EXISTS (SELECT 1 FROM DBQXDAGE WHERE DG_NIF = ? AND DG_DISCRIMI = ?),"
    " EXISTS (SELECT 1 FROM DBQXRELE WHERE DG_NIF = ? AND DG_DISCRIMI = ?),"
    " EXISTS (SELECT 1 FROM DBQXCNAE WHERE DG_NIF = ? AND DG_DISCRIMI = ?),"
    " EXISTS (SELECT 1 FROM DBQXCNAE WHERE DG_NIF = ? AND DG_DISCRIMI = ? AND DG_PRINCIPAL <> 0),"
    " NOT EXISTS (SELECT 1 FROM DBQXCNAE a WHERE a.DG_NIF = ? AND a.DG_DISCRIMI = ?"
    " AND NOT EXISTS (SELECT 1 FROM CNAE93_DG c WHERE c.CNAE93 = a.DG_CODCNAE))");

QVariantList parametrosFilas(const QString &nif, const QString &discrimi)
{
    QVariantList p;
    for (int i = 0; i < 5; ++i)
        p << nif << discrimi;
    return p;
}

T_FilasDG filasDe(const QVariantList &fila)
{
    const auto si = [&](int i) { return fila.value(i).toLongLong() != 0; };
    return {si(0), si(1), si(2), si(3), si(4)};
}

// The entity's rows read on an open connection, inside the transaction that decides by them.
bool leeFilas(db::Connection &c, const QString &nif, const QString &discrimi, T_FilasDG &filas, db::Error &e)
{
    QVariantList fila;
    bool hallada = false;
    if (!c.firstRow(kFilas, parametrosFilas(nif, discrimi), fila, hallada, &e))
        return false;
    filas = filasDe(fila);
    return true;
}

} // namespace

Cod_Retorno clsDG::Existe_Entidad_REA(const QString &psNif, const QString &psDiscriminante,
                                      const QString &psBase, const QString &, const QString &psFormaJuridica)
{
    return existe(psBase, QStringLiteral("DBVNREAP"),
                  clave(QStringLiteral("ReaNifDni"), psNif, QStringLiteral("ReaDiscri"), psDiscriminante,
                        {{QStringLiteral("ReaForJur"), psFormaJuridica}}));
}

Cod_Retorno clsDG::Existe_Entidad(const QString &psNif, const QString &psDiscriminante, const QString &psBase,
                                  const QString &, const QString &psFormaJuridica, const QString &psDepartamento)
{
    return existe(psBase, QStringLiteral("DBQXDAGE"),
                  clave(QStringLiteral("DG_NIF"), psNif, QStringLiteral("DG_DISCRIMI"), psDiscriminante,
                        {{QStringLiteral("DG_FJURIDICA"), psFormaJuridica},
                         {QStringLiteral("DG_DEPARTAMENTO"), psDepartamento}}));
}

bool clsDG::Recuperar_Datos_Entidad(const QString &psNif, const QString &psDiscriminante, const QString &psBase,
                                    T_clsDG &psEntidad, const QString &, const QString &psDepartamento)
{
    const db::Columns k = clave(QStringLiteral("DG_NIF"), psNif, QStringLiteral("DG_DISCRIMI"), psDiscriminante,
                                {{QStringLiteral("DG_DEPARTAMENTO"), psDepartamento}});
    QVariantList fila;
    bool hallada = false;
    T_clsDG e;
    if (!lee(psBase, QStringLiteral("DBQXDAGE"), T_clsDG::Campos(), k, fila, hallada, &e.Identidad) || !hallada)
        return false;
    registro::asignaGuardados(T_clsDG::Lista(), e, T_clsDG::Campos(), fila);
    psEntidad = e;
    return true;
}

bool clsDG::Recuperar_Datos_Entidad_REA(const QString &psNif, const QString &psDiscriminante,
                                        const QString &psBase, T_clsDG &psEntidad, const QString &)
{
    static const QStringList columnas{QStringLiteral("ReaForJur"), QStringLiteral("ReaNifDni"),
                                      QStringLiteral("ReaDiscri"), QStringLiteral("ReaRazSocNom"),
                                      QStringLiteral("DIRECCION"), QStringLiteral("\"COD-INE\""),
                                      QStringLiteral("CP"),        QStringLiteral("EMAIL"),
                                      QStringLiteral("TELEFONO"),  QStringLiteral("FAX"),
                                      QStringLiteral("CONTACTO")};
    QVariantList f;
    bool hallada = false;
    if (!lee(psBase, QStringLiteral("DBVNREAP"), columnas,
             clave(QStringLiteral("ReaNifDni"), psNif, QStringLiteral("ReaDiscri"), psDiscriminante), f, hallada)
        || !hallada)
        return false;
    T_clsDG e;
    e.DG_FJURIDICA = texto(f.value(0));
    e.DG_NIF = texto(f.value(1));
    e.DG_DISCRIMI = texto(f.value(2));
    e.DG_RAZSOCIAL = texto(f.value(3)).left(50);
    e.DG_DOMSOCIAL = texto(f.value(4));
    e.DG_MUNSOCIAL = texto(f.value(5));
    e.DG_CPOSSOCIAL = texto(f.value(6));
    e.DG_EMAIL = texto(f.value(7));
    e.DG_TFNO = texto(f.value(8)).left(15);
    e.DG_FAX = texto(f.value(9));
    e.DG_RESPONSA = texto(f.value(10)).left(50);
    psEntidad = e;
    return true;
}

void clsDG::Limpia_Datos_Entidad(T_clsDG &psEntidad)
{
    psEntidad = T_clsDG{};
}

bool clsDG::Grabar_Datos_Entidad(const QString &psNif, const QString &psDiscriminante, const QString &psBase,
                                 T_clsDG &psEntidad, const QString &, const QString &psDepartamento)
{
    db::Connection c;
    if (!conecta(c, psBase, kNoGraba))
        return false;
    // The row is looked for and written in one transaction, which takes the file's write lock
    // first: a second program storing the same new entity waits, then finds the row and changes
    // it. The row found by the key given takes every column of the record, its key included; the
    // rows the completeness asks for are read under the same lock, so the flag stored is what they
    // give now.
    db::Error e;
    db::Transaction transaccion(c, &e);
    if (!transaccion.active()) {
        informa(e, kNoGraba);
        return false;
    }
    T_clsDG guardado = psEntidad;
    bool escrito = true;
    if (guardado.DG_DATOSCOR) {
        T_FilasDG filas;
        escrito = leeFilas(c, guardado.DG_NIF, guardado.DG_DISCRIMI, filas, e);
        guardado.DG_DATOSCOR = filas.Completas();
    }
    const db::Columns k = clave(QStringLiteral("DG_NIF"), psNif, QStringLiteral("DG_DISCRIMI"), psDiscriminante,
                                {{QStringLiteral("DG_DEPARTAMENTO"), psDepartamento}});
    int cambiadas = 0;
    db::Identity identidad;
    escrito = escrito
        && registro::cambia(c, QStringLiteral("DBQXDAGE"), T_clsDG::Lista(), guardado, k, T_clsDG::Campos(), cambiadas, e)
        && (cambiadas > 0
            || registro::graba(c, QStringLiteral("DBQXDAGE"), T_clsDG::Lista(), guardado, k, Modo_Grabar::Nuevo, e))
        && registro::identidadGuardada(c, QStringLiteral("DBQXDAGE"), k, guardado, identidad, e)
        && transaccion.commit(&e);
    if (!escrito) {
        ErrorReporter::report(kProducto, e.description, ErrorReporter::Icon::None);
        return false;
    }
    psEntidad.DG_DATOSCOR = guardado.DG_DATOSCOR;
    psEntidad.Identidad = identidad;
    return true;
}

bool clsDG::Recuperar_Filas_Entidad(const QString &psNif, const QString &psDiscriminante, const QString &psBase,
                                    T_FilasDG &psFilas)
{
    QVariantList fila;
    if (clsAdo(kProducto).Busca(psBase, kFilas, parametrosFilas(psNif, psDiscriminante), &fila) == Cod_Retorno::Error)
        return false;
    psFilas = filasDe(fila);
    return true;
}

bool clsDG::Revisar_Datos_Correctos(const QString &psNif, const QString &psDiscriminante, const QString &psBase,
                                    bool &psCorrectos)
{
    db::Connection c;
    if (!conecta(c, psBase, kNoGraba))
        return false;
    db::Error e;
    db::Transaction transaccion(c, &e);
    const db::Columns k = clave(QStringLiteral("DG_NIF"), psNif, QStringLiteral("DG_DISCRIMI"), psDiscriminante);
    QVariantList fila;
    bool hallada = false;
    bool bien = transaccion.active()
        && db::readRow(c, QStringLiteral("DBQXDAGE"), {QStringLiteral("DG_DATOSCOR")}, k, fila, hallada, &e);
    bool correctos = bien && hallada && fila.value(0).toLongLong() != 0;
    if (correctos) {
        T_FilasDG filas;
        bien = leeFilas(c, psNif, psDiscriminante, filas, e);
        if (bien && !filas.Completas()) {
            bien = db::writeRow(c, QStringLiteral("DBQXDAGE"), {{QStringLiteral("DG_DATOSCOR")}, {0}}, k,
                                db::WriteMode::Update, nullptr, &e);
            correctos = false;
        }
    }
    if (!bien || !transaccion.commit(&e)) {
        informa(e, kNoGraba);
        return false;
    }
    psCorrectos = correctos;
    return true;
}

bool clsDG::Borrar_Entidad(const QString &psNif, const QString &psDiscriminante, const QString &psBase,
                           const db::Identity &Identidad)
{
    db::Connection c;
    if (!conecta(c, psBase, kNoBorra))
        return false;
    // The entity's row goes first, and only while it is the row read; then its rows of the other
    // tables, all in one transaction: with all of them or none.
    struct Filas {
        const char *tabla, *nif, *discrimi;
    };
    static constexpr Filas kTablas[] = {{"DBQXDAGE", "DG_NIF", "DG_DISCRIMI"},
                                        {"DBQXMINI", "MI_NIFE", "MI_DISCRIMI"},
                                        {"DBQXRELE", "DG_NIF", "DG_DISCRIMI"},
                                        {"DBQXCNAE", "DG_NIF", "DG_DISCRIMI"}};
    db::Error e;
    bool borrada = false;
    {
        db::Transaction transaccion(c, &e);
        borrada = transaccion.active()
            && registro::mismaFila(c, QStringLiteral("DBQXDAGE"), Padre_Entidad(psNif, psDiscriminante).key,
                                   Identidad, e);
        for (const Filas &f : kTablas) {
            borrada = borrada
                && db::deleteRows(c, QLatin1String(f.tabla),
                                  clave(QLatin1String(f.nif), psNif, QLatin1String(f.discrimi), psDiscriminante),
                                  nullptr, &e);
        }
        borrada = borrada && transaccion.commit(&e);
    }
    if (!borrada)
        informa(e, kNoBorra);
    return borrada;
}

db::Parent clsDG::Padre_Entidad(const QString &psNif, const QString &psDiscriminante)
{
    return {QStringLiteral("DBQXDAGE"), clave(QStringLiteral("DG_NIF"), psNif, QStringLiteral("DG_DISCRIMI"), psDiscriminante)};
}

db::Parent clsDG::Padre_Entidad(const T_clsDG &psEntidad)
{
    db::Parent p = Padre_Entidad(psEntidad.DG_NIF, psEntidad.DG_DISCRIMI);
    p.identity = psEntidad.Identidad;
    return p;
}
