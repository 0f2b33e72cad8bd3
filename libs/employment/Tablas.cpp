#include "libs/employment/Tablas.h"
#include "libs/common/Fechas.h"

#include <QDate>

namespace zj {

QVariant aBase(const QString &valor, Tipo tipo)
{
    if (tipo == Tipo::DATE) {
        if (Fechas::Vacia(valor))
            return QVariant();
        // A text that is no date stays as typed, for the save to refuse.
        return Fechas::Valida(valor) ? Fechas::A_Base(valor) : QVariant(valor);
    }
    return valor.isNull() ? QStringLiteral("") : valor;
}

QString fechaNoValida(const QVariant &guardado)
{
    if (!guardado.isValid() || QDate::fromString(guardado.toString(), Qt::ISODate).isValid())
        return {};
    return guardado.toString();
}

QVariant aBase(qint32 valor, Tipo) { return valor; }
QVariant aBase(double valor, Tipo) { return valor; }
QVariant aBase(bool valor, Tipo) { return valor ? 1 : 0; }

void deBase(QString &campo, const QVariant &valor, Tipo tipo)
{
    if (tipo == Tipo::DATE)
        campo = Fechas::De_Base(valor);
    else if (!valor.isValid() || valor.isNull())
        campo = tipo == Tipo::TEXT0 ? QStringLiteral("0") : QString();
    else
        campo = valor.toString();
}

void deBase(qint32 &campo, const QVariant &valor, Tipo)
{
    campo = valor.isValid() ? qint32(valor.toLongLong()) : 0;
}

void deBase(double &campo, const QVariant &valor, Tipo)
{
    campo = valor.isValid() ? valor.toDouble() : 0.0;
}

void deBase(bool &campo, const QVariant &valor, Tipo)
{
    campo = valor.isValid() && valor.toLongLong() != 0;
}

namespace {

#define QX_ZJ_CAMPO(kind, name)                                                                     \
    Campo<Registro>{QStringLiteral(#name), Tipo::kind,                                              \
                    [](const Registro &r) { return aBase(r.name, Tipo::kind); },                    \
                    [](Registro &r, const QVariant &v) { deBase(r.name, v, Tipo::kind); }},

QStringList clave(std::initializer_list<const char *> columnas)
{
    QStringList c;
    for (const char *n : columnas)
        c << QString::fromLatin1(n);
    return c;
}

const QStringList kEntidad = clave({"QXZJ_NIF", "QXZJ_DISCRIMI", "QXZJ_SUBTIPO"});
const QStringList kProyecto = kEntidad + clave({"QXZJ_IDPRO"});

} // namespace

#define QX_ZJ_TABLA(funcion, tipoRegistro, lista, claves)                                           \
    const Tabla<tipoRegistro> &funcion()                                                            \
    {                                                                                               \
        using Registro = tipoRegistro;                                                              \
        static const Tabla<Registro> t{QStringLiteral(#funcion), {lista(QX_ZJ_CAMPO)}, claves};     \
        return t;                                                                                   \
    }

QX_ZJ_TABLA(DBQXILPR, T_clsIL, QX_T_CLSIL_FIELDS, kProyecto)
QX_ZJ_TABLA(DBQXESPR, T_clsES, QX_T_CLSES_FIELDS, kEntidad)
QX_ZJ_TABLA(DBQXESSO, T_clsSocioES, QX_T_CLSSOCIOES_FIELDS, kEntidad + clave({"QXZJ_IDSO"}))
QX_ZJ_TABLA(DBQX80PR, T_cls80, QX_T_CLS80_FIELDS, kEntidad)
QX_ZJ_TABLA(DBQX80DC, T_clsContrato80, QX_T_CLSCONTRATO80_FIELDS, kEntidad + clave({"QXZJ_IDCON"}))
QX_ZJ_TABLA(DBQXILDC, T_clsContratoFecha, QX_T_CLSCONTRATOFECHA_FIELDS, kProyecto + clave({"QXZJ_IDCON"}))
QX_ZJ_TABLA(DBQXILCP, T_clsContratoPosterior, QX_T_CLSCONTRATOPOSTERIOR_FIELDS,
            kProyecto + clave({"QXZJ_IDCON"}))
QX_ZJ_TABLA(DBQXILGC, T_clsGasto234, QX_T_CLSGASTO234_FIELDS, kProyecto + clave({"QXZJ_IDGASTO"}))
QX_ZJ_TABLA(DBQXILGP, T_clsGasto1, QX_T_CLSGASTO1_FIELDS, kProyecto + clave({"QXZJ_IDGASTO"}))
QX_ZJ_TABLA(DBQXILIN, T_clsIngreso, QX_T_CLSINGRESO_FIELDS, kProyecto + clave({"QXZJ_IDING"}))
QX_ZJ_TABLA(DBQXILCO, T_clsEstadistica, QX_T_CLSESTADISTICA_FIELDS,
            kProyecto + clave({"QXZJ_SEXO", "QXZJ_EDAD"}))

} // namespace zj
