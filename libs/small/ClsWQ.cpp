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

qint32 ClsWQ::fgl_Obten_Numero_OD(const QString &psBase, const QString &psNIF, const QString &psDISCRIMI,
                                  qint32 plNRO)
{
    const qint32 n = Proyectos::siguienteDetalle(wq(), psBase, documentos(), QStringLiteral("QXODIDDOC"), psNIF,
                                                 psDISCRIMI, plNRO);
    return n < 0 ? 0 : n;
}

db::Parent ClsWQ::Padre_OD(const QString &psNIF, const QString &psDISCRIMI, qint32 plNRO, qint64 plDOC)
{
    Filas::Condicion donde = Programa::detalle(documentos(), psNIF, psDISCRIMI, plNRO);
    donde.names << QStringLiteral("QXODIDDOC");
    donde.values << plDOC;
    return {documentos().tabla, donde};
}
