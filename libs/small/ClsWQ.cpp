/*
 * Keeps an entity's single project and numbers its detail rows. Saving a new project searches for
 * a stored one and then stores, both inside one transaction; other modes go straight to
 * ClsProyecto. The table descriptions are built on first use and shared by later calls.
 */
#include "libs/small/ClsWQ.h"
#include "libs/small/Proyectos.h"

namespace {

const TablaDetalle &documentos()
{
    static const TablaDetalle t{QStringLiteral("DBQXWQOD"), QStringLiteral("QXODNIF"), QStringLiteral("QXODDISCRIMI"),
                                QStringLiteral("QXODIDPRO")};
    return t;
}

const Programa &wq()
{
    static const Programa p{QStringLiteral("WQ04LIB"), QStringLiteral("DBQXWQPR"), {documentos()}};
    return p;
}

} // namespace

ClsWQ::ClsWQ() : ClsProyecto(wq()) {}

bool ClsWQ::fgb_Graba_Proyecto(const QString &psBase, Modo_Grabar Modo, T_clsWQ &Proyecto, bool *Ocupada)
{
    if (Ocupada)
        *Ocupada = false;
    if (Modo != Modo_Grabar::Nuevo)
        return ClsProyecto::fgb_Graba_Proyecto(psBase, Modo, Proyecto);
    // Looked for and stored under one lock, so no other program stores the entity's one meanwhile.
    SesionDatos s(wq().producto);
    bool leido = false;
    if (!s.abre(psBase) || !s.empieza())
        return false;
    // `leido` separates a failed search from a 0 that means none is stored; both would otherwise
    // let the store go on.
    const qint16 otra = Proyectos::primero(wq(), psBase, Proyecto.QXPRNIF, Proyecto.QXPRDISCRIMI, &leido);
    if (!leido)
        return false;
    if (otra != 0) {
        if (Ocupada)
            *Ocupada = true;
        return false;
    }
    return ClsProyecto::fgb_Graba_Proyecto(psBase, Modo, Proyecto) && s.confirma();
}

qint32 ClsWQ::fgl_Obten_Numero_OD(const QString &psBase, const QString &psNIF, const QString &psDISCRIMI,
                                  qint32 plNRO)
{
    const qint32 n = Proyectos::siguienteDetalle(wq(), psBase, documentos(), QStringLiteral("QXODIDDOC"), psNIF,
                                                 psDISCRIMI, plNRO);
    // A negative number marks a failure and becomes 0, so -1 gives 0 while 7 stays 7.
    return n < 0 ? 0 : n;
}
