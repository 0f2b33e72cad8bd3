// Participant statistics of a project (DBQXILCO): eight cells, sex by age band.
#include "libs/employment/ClsIL.h"
#include "libs/employment/Filas.h"

using zj::Modo_Grabar;
using zj::NUEVO;

// Adds eight cells holding only their key unless the project has rows already, so a repeated call
// succeeds and adds nothing. The count and the inserts run between empieza and confirma, and a
// failed cell returns before confirma. The project needs its number first, since zj::graba refuses
// a key whose QXZJ_IDPRO is 0.
bool ClsIL::Graba_Estadistica_Inicio(const QString &psBase, const T_clsIL &PROYECTO)
{
    m_proyecto = PROYECTO;
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    const zj::Tabla<T_clsEstadistica> &t = zj::DBQXILCO();
    // The project's key values are bound to these four columns by position, so the key of DBQXILCO
    // must begin with the same columns, in the same order, as the key of DBQXILPR.
    const QStringList clave = t.clave.mid(0, 4);
    const zj::Tabla<T_clsIL> &p = zj::DBQXILPR();
    const QVariantList valores = p.valores(m_proyecto, p.clave);
    if (!a.empieza())
        return false;
    const auto filas = a.filas(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(t.nombre, zj::condicion(clave)),
                               valores);
    if (!filas)
        return false;
    if (filas->first().first().toLongLong() > 0) // the project has its rows already
        return a.confirma();
    for (const char *sexo : {"M", "H"}) {
        for (const char *edad : {"1", "2", "3", "9"}) {
            T_clsEstadistica celda;
            celda.QXZJ_NIF = m_proyecto.QXZJ_NIF;
            celda.QXZJ_DISCRIMI = m_proyecto.QXZJ_DISCRIMI;
            celda.QXZJ_SUBTIPO = m_proyecto.QXZJ_SUBTIPO;
            celda.QXZJ_IDPRO = m_proyecto.QXZJ_IDPRO;
            celda.QXZJ_SEXO = QString::fromLatin1(sexo);
            celda.QXZJ_EDAD = QString::fromLatin1(edad);
            if (!zj::graba(a, t, celda, true))
                return false;
        }
    }
    return a.confirma();
}

// ESTADISTICA is const, so whatever zj::graba changes stays in m_estadistica. A mode other than
// NUEVO changes the cell, or adds it when missing.
bool ClsIL::Graba_Estadistica(const QString &psBase, Modo_Grabar Modo, const T_clsEstadistica &ESTADISTICA)
{
    m_estadistica = ESTADISTICA;
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    return zj::graba(a, zj::DBQXILCO(), m_estadistica, Modo == NUEVO);
}

T_clsEstadistica ClsIL::Recupera_Estadistica(const QString &psBase, const QString &psNif, const QString &psDISCRIMI,
                                             const QString &SUBTIPO, qint32 psPROY, const QString &Sexo,
                                             const QString &EDAD)
{
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    const zj::Tabla<T_clsEstadistica> &t = zj::DBQXILCO();
    return zj::recupera(a, t, t.clave, {psNif, psDISCRIMI, SUBTIPO, psPROY, Sexo, EDAD}, m_estadistica, m_lecturaFallida);
}

// Adds up QXZJ_PART over the project's cells of one sex: 3, 5, 0 and 2 in the four age bands give
// 10. No cells give 0, while nullopt means the read failed.
std::optional<double> ClsIL::Calcular_Participantes_Proyecto(const QString &psBase, const T_clsIL &PROYECTO,
                                                             const QString &Sexo)
{
    m_proyecto = PROYECTO;
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    const auto s = zj::sumasProyecto(a, QStringLiteral("DBQXILCO"), {QStringLiteral("QXZJ_PART")}, m_proyecto,
                                     QStringLiteral("QXZJ_SEXO"), Sexo);
    return s ? std::optional<double>(s->first()) : std::nullopt;
}
