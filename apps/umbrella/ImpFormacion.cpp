// The training application: cover, authorisation and three reports per chosen action, numbered as
// one document without the cover.
#include "apps/umbrella/ImpComun.h"
#include "apps/umbrella/ModImp.h"
#include "apps/umbrella/ModVaCo.h"
#include "platform/report/FormulaLanguage.h"
#include "platform/report/ReportControl.h"
#include "platform/sys/IniFile.h"
#include "platform/ui/clsMensaje.h"

#include <QVector>

#include <array>

using namespace ModVaCo;
using ImpComun::Base;

namespace ModImp {

namespace {

// First page (1 for the first numbered page) and page count of one numbered report.
struct Pagina {
    int inicio = 0;
    int paginas = 0;
};

enum Informe_Accion { CriteriosElegidos, DatosAccion, CriteriosValoracion };

QString entidadAX()
{
    return QStringLiteral("{DBQXKWAX.NIF}=") + report::quoted(gtEntidad.DG_NIF)
        + QStringLiteral(" AND {DBQXKWAX.DISCRIMINANTE}=") + report::quoted(gtEntidad.DG_DISCRIMI);
}

// Template and selection of one report of action n. The assessment criteria take the type-B form
// for actions of type 21 and the type-A form for any other type, also one that cannot be read.
std::pair<QString, QString> informeAccion(Informe_Accion cual, int n)
{
    switch (cual) {
    case CriteriosElegidos:
        return {QStringLiteral("CriSel.RPT"), entidadAX() + QStringLiteral(" AND {DBQXKWCFG.QXCFGIDPRO}=%1").arg(n)};
    case DatosAccion:
        return {QStringLiteral("Datos.RPT"),
                QStringLiteral("{CON_INFORME.QXACNIF}=") + report::quoted(gtEntidad.DG_NIF)
                    + QStringLiteral(" AND {CON_INFORME.QXACDISCRIMI}=") + report::quoted(gtEntidad.DG_DISCRIMI)
                    + QStringLiteral(" AND {CON_INFORME.QXACNRO}=%1").arg(n)};
    case CriteriosValoracion:
        break;
    }
    bool ok = false;
    const int tipo = Tipo_Accion(n).trimmed().toInt(&ok);
    if (ok && tipo == 21)
        return {QStringLiteral("CriValB.rpt"), entidadAX() + QStringLiteral(" AND {DBQXKWVB.QXVBNRO}=%1").arg(n)};
    return {QStringLiteral("CriValA.rpt"), entidadAX() + QStringLiteral(" AND {DBQXKWVA.QXVANRO}=%1").arg(n)};
}

class ImpresionKW {
public:
    ImpresionKW(const QList<int> &acciones, bool borrador)
        : m_acciones(acciones),
          m_borrador(QStringLiteral("BORRADOR= '%1'").arg(borrador ? QStringLiteral("B") : QString())),
          m_carpeta(ImpComun::Carpeta_Informes(ModIni::Leer_Ini(QStringLiteral("RPT"), QStringLiteral("KW"), gsRutaIni))),
          m_kw(Base(gsBaseKW)),
          m_accion(acciones.size())
    {
    }

    // False when a failure ended the print.
    bool contar()
    {
        preparar(QStringLiteral("Autoriza.RPT"), report::ToFile, m_kw);
        m_informe.SelectionFormula(entidadAX());
        int error = m_informe.Action(1);
        // The authorisation always takes at least one page.
        m_autoriza = {m_total + 1, qMax(1, m_informe.PageCount())};
        m_total += m_autoriza.paginas;
        if (error && !seguir(error, todas()))
            return false;
        for (int k = 0; k < m_acciones.size(); ++k) {
            for (Informe_Accion cual : {CriteriosElegidos, DatosAccion, CriteriosValoracion}) {
                error = ejecutarAccion(cual, k, report::ToFile);
                m_accion[k][cual] = {m_total + 1, m_informe.PageCount()};
                m_total += m_informe.PageCount();
                if (error && !seguir(error, {accion(k)}))
                    return false;
            }
        }
        return true;
    }

    void imprimir()
    {
        m_informe.Reset();
        m_informe.Destination(report::ToPrinter);
        m_informe.ReportFileName(m_carpeta + QStringLiteral("Portada.RPT"));
        m_informe.Formulas(0, m_borrador);
        if (const int error = m_informe.Action(1); error && !seguir(error, todas()))
            return;

        preparar(QStringLiteral("Autoriza.RPT"), report::ToPrinter, Base(gsBaseGeneral));
        m_informe.SelectionFormula(entidadAX());
        paginas(m_autoriza);
        if (const int error = m_informe.Action(1); error && !seguir(error, todas()))
            return;
        for (int k = 0; k < m_acciones.size(); ++k) {
            for (Informe_Accion cual : {CriteriosElegidos, DatosAccion, CriteriosValoracion}) {
                if (const int error = ejecutarAccion(cual, k, report::ToPrinter, &m_accion[k][cual]);
                    error && !seguir(error, {accion(k)}))
                    return;
            }
        }
    }

private:
    // Reset, destination, template and the training database as data files 0 and 1 of the main
    // report; every subreport reads `subinformes` at 0.
    void preparar(const QString &plantilla, int destino, const QString &subinformes)
    {
        m_informe.Reset();
        m_informe.Destination(destino);
        m_informe.ReportFileName(m_carpeta + plantilla);
        m_informe.DataFiles(0, m_kw);
        m_informe.DataFiles(1, m_kw);
        ImpComun::Subinformes(m_informe, [subinformes](int) { return QStringList{subinformes}; });
        m_informe.SubreportToChange(QString());
    }

    // One report of action k; printed with its page formulas when `pagina` is given.
    int ejecutarAccion(Informe_Accion cual, int k, int destino, const Pagina *pagina = nullptr)
    {
        const auto [plantilla, seleccion] = informeAccion(cual, m_acciones.at(k));
        m_informe.Reset();
        m_informe.Destination(destino);
        m_informe.ReportFileName(m_carpeta + plantilla);
        m_informe.DataFiles(0, m_kw);
        m_informe.DataFiles(1, m_kw);
        if (cual == CriteriosValoracion) {
            ImpComun::Subinformes(m_informe, [this](int) { return QStringList{m_kw}; });
            m_informe.SubreportToChange(QString());
        }
        m_informe.SelectionFormula(seleccion);
        if (pagina)
            paginas(*pagina);
        return m_informe.Action(1);
    }

    // PAGINI: the numbered pages before the report; TOTPAG: all of them.
    void paginas(const Pagina &p)
    {
        m_informe.Formulas(0, QStringLiteral("PAGINI=%1").arg(p.inicio - 1));
        m_informe.Formulas(1, QStringLiteral("TOTPAG='%1'").arg(m_total));
        m_informe.Formulas(2, m_borrador);
    }

    // Reports the failure; a database that cannot be read or a cancelled print ends the print.
    static bool seguir(int error, const QStringList &solicitudes)
    {
        ImpComun::Avisar(error, solicitudes, 9022, clsMensaje::Exclamacion);
        return error != report::DatabaseUnreadable && error != report::Cancelled;
    }

    QString accion(int k) const { return ImpComun::Solicitud(QStringLiteral("KW"), m_acciones.at(k)); }
    QStringList todas() const { return ImpComun::Solicitudes(QStringLiteral("KW"), m_acciones); }

    report::ReportControl &m_informe = Informe();
    const QList<int> m_acciones;
    const QString m_borrador;
    const QString m_carpeta;
    const QString m_kw;
    int m_total = 0;
    Pagina m_autoriza;
    QVector<std::array<Pagina, 3>> m_accion;
};

} // namespace

void Imprimir_KW(const QList<int> &paAcciones, bool pbBorrador)
{
    if (paAcciones.isEmpty())
        return;
    ImpresionKW impresion(paAcciones, pbBorrador);
    if (impresion.contar())
        impresion.imprimir();
}

QString Tipo_Accion(int numero)
{
    db::Connection c;
    if (!gcAdo->ConectaADO(c, Base(gsBaseKW)))
        return {};
    db::Recordset rs;
    QString tipo;
    if (gcAdo->RsADO(rs, c,
                     QStringLiteral("SELECT QXACTIPOAC FROM DBQXKWAC WHERE QXACNIF = ? AND QXACDISCRIMI = ? AND QXACNRO = ?"),
                     {gtEntidad.DG_NIF, gtEntidad.DG_DISCRIMI, numero})
        && !rs.eof()) {
        const QVariant v = rs.field(QStringLiteral("QXACTIPOAC"));
        tipo = v.isNull() ? QString() : v.toString();
    }
    rs.close();
    gcAdo->DesConectaADO(c);
    return tipo;
}

} // namespace ModImp
