/*
 * Fills database columns with long marked texts and then looks for them in a print. llenar updates
 * the rows and keeps each text in m_textos under "TABLE.COLUMN"; perdidos searches a print's text
 * for the ones kept, and faltas adds the checks on pages and headers. The print has to be made
 * after the filling, and the object that filled the columns has to do the checking, as it alone
 * holds the list.
 */
#include "platform/testsupport/TextosLargos.h"
#include "platform/db/Connection.h"
#include "platform/testsupport/PdfText.h"
#include "platform/testsupport/ProgramFolder.h"

#include <QSqlQuery>

namespace qxtest {

bool TextosLargos::llenar(const QString &base, const QString &tabla, const QString &columna, int largo,
                          const QString &donde, bool minusculas)
{
    db::Connection c;
    if (!c.open(m_pf.base(base)))
        return false;
    // The rowids are all gathered first and the query leaves its scope, so no SELECT is still
    // reading the table while its rows are updated.
    QVariantList filas;
    {
        QSqlQuery q;
        const QString filtro = donde.isEmpty() ? QString() : QStringLiteral(" WHERE ") + donde;
        if (!c.query(q, QStringLiteral("SELECT rowid FROM \"%1\"%2 ORDER BY rowid").arg(tabla, filtro)))
            return false;
        while (q.next())
            filas << q.value(0);
    }
    // operator[] creates the entry before size() is read below, so the first column filled has the
    // marks "1R1N", "1R2N" and the second "2R1N".
    QStringList &textos = m_textos[tabla + u'.' + columna];
    for (const QVariant &fila : filas) {
        // Marks that no other text starts with: the column's number, then the row's.
        QString t = Texto_Numerado(largo, QStringLiteral("%1R%2N").arg(m_textos.size()).arg(textos.size() + 1));
        if (minusculas)
            t = t.toLower();
        if (!c.exec(QStringLiteral("UPDATE \"%1\" SET \"%2\" = ? WHERE rowid = ?").arg(tabla, columna), {t, fila}))
            return false;
        textos << t;
    }
    return !filas.isEmpty();
}

bool TextosLargos::llenarEntidad(const QString &nif)
{
    const QString donde = QStringLiteral("DG_NIF = '%1'").arg(nif);
    const QString g = QStringLiteral("BASGEN"), entidad = QStringLiteral("DBQXDAGE");
    // The chain stops at the first column that cannot be filled, and those after it keep their old
    // texts.
    return llenar(g, entidad, QStringLiteral("DG_RAZSOCIAL"), 60, donde)
        && llenar(g, entidad, QStringLiteral("DG_DEPARTAMENTO"), 60, donde)
        && llenar(g, entidad, QStringLiteral("DG_DOMSOCIAL"), 50, donde)
        && llenar(g, entidad, QStringLiteral("DG_TFNO"), 15, donde) && llenar(g, entidad, QStringLiteral("DG_FAX"), 15, donde)
        && llenar(g, QStringLiteral("DBQXRELE"), QStringLiteral("DG_REPRESEN"), 50, donde);
}

QStringList TextosLargos::perdidos(const QString &impreso, const QStringList &columnas) const
{
    QStringList r;
    for (const QString &nombre : columnas) {
        bool llena = false;
        for (auto it = m_textos.cbegin(); it != m_textos.cend(); ++it) {
            // The dot keeps a table's name from also matching a table whose longer name begins
            // with it.
            if (it.key() != nombre && !it.key().startsWith(nombre + u'.'))
                continue;
            llena = true;
            for (const QString &t : it.value()) {
                const QString falta = pdfPerdido(impreso, t);
                if (!falta.isEmpty())
                    r << it.key() + QStringLiteral(": ") + falta;
            }
        }
        if (!llena)
            r << nombre + QStringLiteral(": not filled");
    }
    return r;
}

QStringList TextosLargos::faltas(const QString &pdf, const QStringList &columnas, const QString &cabecera) const
{
    QStringList r = perdidos(pdfText(pdf), columnas);
    const QStringList cabeceras = pdfCabeceras(pdf);
    const int paginas = pdfPages(pdf);
    if (paginas <= 0)
        r << QStringLiteral("no pages");
    for (int p = 0; p < paginas; ++p) {
        // value() gives an empty string for a page beyond the end of the list, so that page is
        // still checked.
        const QString c = cabeceras.value(p);
        if (!pdfEntero(c, cabecera))
            r << QStringLiteral("page %1: %2").arg(p + 1).arg(c);
    }
    return r;
}

} // namespace qxtest
