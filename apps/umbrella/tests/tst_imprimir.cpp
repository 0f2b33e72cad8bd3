#include "apps/shared/Impresos.h"
#include "apps/umbrella/Arranque.h"
#include "apps/umbrella/tests/Escenario.h"
#include "apps/umbrella/tests/PasosEnvio.h"
#include "apps/umbrella/FrmDept.h"
#include "apps/umbrella/FrmGenDis.h"
#include "apps/umbrella/ModImp.h"
#include "apps/umbrella/ModVaCo.h"
#include "libs/common/Fechas.h"
#include "libs/common/Textos.h"
#include "platform/report/PrintJob.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportErrors.h"
#include "platform/testsupport/AvisoImpresos.h"
#include "platform/testsupport/ErrorRecorder.h"
#include "platform/testsupport/PdfText.h"
#include "platform/testsupport/SampleApplications.h"
#include "platform/testsupport/TextosLargos.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/clsMensaje.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

using namespace ModVaCo;
using report::PrintJob;
using report::PrintJobRecorder;

namespace {

const QString kNif = QStringLiteral(" 20456781");

// The sample entity's applications, chosen in an order that mixes the programmes; one entry not
// chosen and one of a code no print knows are passed over.
QList<Solicitud> seleccionCompleta()
{
    return {
        {QStringLiteral("KW"), QStringLiteral("1"), true, QStringLiteral("SOLDADURA TIG PARA DESEMPLEADOS")},
        {QStringLiteral("70"), QStringLiteral("3"), true, QStringLiteral("ALBERGUE DE PEREGRINOS")},
        {QStringLiteral("ILI"), QStringLiteral("2"), true, QStringLiteral("ITINERARIOS DE INSERCIÓN EN EL METAL")},
        {QStringLiteral("WQ"), QStringLiteral("1"), true, QStringLiteral("Wuquenaren egitaramua / Porgrama Wuquena")},
        {QStringLiteral("ILC"), QStringLiteral("7"), false, QStringLiteral("NO ELEGIDO")},
        {QStringLiteral("80"), QStringLiteral("1"), true, QStringLiteral("Fomento de la estabilidad")},
        {QStringLiteral("ES"), QStringLiteral("1"), true, QStringLiteral("COOPERATIVA DE CALDERERÍA FINA")},
        {QStringLiteral("ILC"), QStringLiteral("1"), true, QStringLiteral("TALLER DE INSERCIÓN ARRIBE 2003")},
        {QStringLiteral("XK"), QStringLiteral("1"), true, QStringLiteral("TALLER DE SOLDADURA ROBOTIZADA")},
        {QStringLiteral("70"), QStringLiteral("1"), true, QStringLiteral("AULA TALLER DEL POLÍGONO")},
        {QStringLiteral("ZZ"), QStringLiteral("1"), true, QStringLiteral("CÓDIGO DESCONOCIDO")},
        {QStringLiteral("KW"), QStringLiteral("2"), true, QStringLiteral("ACCIÓN TIPO B")},
    };
}

// The reports of a run of seleccionCompleta(), in print order.
QStringList secuenciaCompleta()
{
    const QString ili = QStringLiteral("INFORME ILI_%1_4");
    QStringList s{QStringLiteral("DATGEN"), QStringLiteral("InforINT"), QStringLiteral("WUQEN"),
                  QStringLiteral("JZINFOR"), QStringLiteral("INFORME 80"), QStringLiteral("INFORME ES"),
                  QStringLiteral("INFORME ILC")};
    for (int pasada = 0; pasada < 2; ++pasada)
        for (int p = 1; p <= 4; ++p)
            s << ili.arg(p);
    s << QStringLiteral("XEKUNA");
    const QStringList accion1{QStringLiteral("CriSel"), QStringLiteral("Datos"), QStringLiteral("CriValA")};
    const QStringList accion2{QStringLiteral("CriSel"), QStringLiteral("Datos"), QStringLiteral("CriValB")};
    s << QStringLiteral("Autoriza") << accion1 << accion2;
    s << QStringLiteral("Portada") << QStringLiteral("Autoriza") << accion1 << accion2;
    return s;
}

QList<int> formulaEntera(const QList<PrintJob> &jobs, const QString &nombre)
{
    QList<int> v;
    for (const PrintJob &j : jobs)
        v << j.formula(nombre).toInt();
    return v;
}

} // namespace

class TstImprimir : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void todasLasSolicitudesEnSuOrden();
    void soloInsercionImprimeSusCuatroPartes();
    void paginasDeInsercionNumeradasComoUnDocumento_data();
    void paginasDeInsercionNumeradasComoUnDocumento();
    void paginasDeFormacionNumeradasSinPortada_data();
    void paginasDeFormacionNumeradasSinPortada();
    void fechaEnLetra_data();
    void fechaEnLetra();
    void fechaDeLaLinea80();
    void falloNombraSusSolicitudesYSigue_data();
    void falloNombraSusSolicitudesYSigue();
    void relacionDeSolicitudesImpresas_data();
    void relacionDeSolicitudesImpresas();
    void relacionQueFallaConservaLaAnterior();
    void imprimirDesdeElDialogoTrasGenerar();
    void datosGeneralesNombranSusDocumentos_data();
    void datosGeneralesNombranSusDocumentos();
    void sinImpresoraDiceDondeEstan_data();
    void sinImpresoraDiceDondeEstan();
    void avisoLargoConSuMarco_data();
    void avisoLargoConSuMarco();
    void sinImpresoraUnAvisoPorImpresion();
    void textosLargosEnteros_data();
    void textosLargosEnteros();
    void accionSinFilasNombraEntidadYAccion_data();
    void accionSinFilasNombraEntidadYAccion();

private:
    // The rows of the printed-applications list: type, number, description.
    QList<QStringList> filasRelacion() const
    {
        return m_e->filas(QStringLiteral("SELECT TIPO, IDACPR, DESCRIP FROM RELACPR ORDER BY rowid"));
    }

    std::unique_ptr<Escenario> m_e;
};

void TstImprimir::init()
{
    m_e = std::make_unique<Escenario>(QString(), Escenario::Ventana::Ninguna);
    QVERIFY(m_e->ok);
    QVERIFY(qxtest::writeSampleApplications(m_e->carpeta()));
    gtEntidad.DG_FJURIDICA = QStringLiteral("F");
    gtEntidad.DG_NIF = kNif;
    gtEntidad.DG_DISCRIMI = QStringLiteral("00");
    gtEntidad.DG_RAZSOCIAL = QStringLiteral("TALLERES ARRIBE S.COOP.");
}

void TstImprimir::cleanup()
{
    m_e.reset();
}

// Every chosen application printed from the real templates, grouped by programme in the fixed
// order; the numbered prints carry the pages their own counting runs found.
void TstImprimir::todasLasSolicitudesEnSuOrden()
{
    gcSolicitudes = seleccionCompleta();
    PrintJobRecorder impresora;
    ModImp::Imprimir_Solicitudes();

    QCOMPARE(impresora.sequence(), secuenciaCompleta());
    for (const PrintJob &j : impresora.jobs)
        QVERIFY2(j.result == 0, qPrintable(j.reportName() + QStringLiteral(": %1").arg(j.result)));
    QVERIFY2(m_e->msg().cuenta() == 0, qPrintable(m_e->msg().textos().join(u'|')));
    QCOMPARE(m_e->errores().count(), 0);

    const QList<PrintJob> &j = impresora.jobs;
    // The general data and the index: no draft mark.
    QCOMPARE(j[0].formula(QStringLiteral("BORRADOR")), QString());
    QCOMPARE(j[1].selectionFormula, QStringLiteral("{DBQXDAGE.DG_NIF}=' 20456781' AND {DBQXDAGE.DG_DISCRIMI}='00'"));
    // Two infrastructure projects in one run, in the order of the selection.
    QCOMPARE(j[3].selectionFormula,
             QStringLiteral("{DBQX70PR.QXPRNIF}=' 20456781' and {DBQX70PR.QXPRDISCRIMI}='00' and "
                            "{DBQX70PR.QXPRSUBTIPO}='70'  AND ({DBQX70PR.QXPRIDPRO}=3 OR {DBQX70PR.QXPRIDPRO}=1 )"));
    QCOMPARE(j[6].selectionFormula,
             QStringLiteral("{DBQXILPR.QXZJ_NIF}=' 20456781' and {DBQXILPR.QXZJ_DISCRIMI}='00' and "
                            "{DBQXILPR.QXZJ_SUBTIPO}='IL' AND ({DBQXILPR.QXZJ_IDPRO}=1 )"));
    for (int i = 2; i <= 6; ++i)
        QCOMPARE(j[i].formula(QStringLiteral("Borrador")), QStringLiteral("0"));
    // The templates come from the report folder of the settings, whatever the programme.
    for (const PrintJob &x : j)
        QVERIFY2(QFileInfo(x.reportFileName).path().startsWith(QDir(m_e->dir()).filePath(QStringLiteral("Informes/"))),
                 qPrintable(x.reportFileName));

    // Insertion line: counting runs 7..10 lay out without output, prints 11..14 number the pages.
    int pagina = 1;
    int total = 0;
    for (int p = 0; p < 4; ++p)
        total += j[7 + p].pageCount;
    for (int p = 0; p < 4; ++p) {
        const PrintJob &cuenta = j[7 + p], &impreso = j[11 + p];
        QCOMPARE(cuenta.destination, 2);
        QVERIFY(cuenta.outputFile.isEmpty());
        QCOMPARE(cuenta.settings.value(67), 1);
        QCOMPARE(impreso.destination, 1);
        QCOMPARE(impreso.settings.value(67), 0);
        QCOMPARE(impreso.formula(QStringLiteral("PAGINI")).toInt(), pagina);
        QCOMPARE(impreso.formula(QStringLiteral("TOTPAG")), QString::number(total));
        QCOMPARE(impreso.pageCount, cuenta.pageCount);
        // The printed pages read "Página n de total" from its first page to its last.
        const QString texto = qxtest::pdfText(impreso.outputFile);
        for (int n = pagina; n < pagina + impreso.pageCount; ++n)
            QVERIFY2(texto.contains(QStringLiteral("Página %1 de %2").arg(n).arg(total)), qPrintable(texto.right(200)));
        pagina += cuenta.pageCount;
    }
    QVERIFY(total >= 4);

    // Training: the authorisation and the six reports of two actions are counted, then printed
    // after the cover with the pages before them and the same total.
    const int cuentaKW = 16, portada = 23, impresoKW = 24;
    total = 0;
    for (int r = 0; r < 7; ++r)
        total += qMax(r == 0 ? 1 : 0, j[cuentaKW + r].pageCount);
    QCOMPARE(j[portada].formulas, (QMap<int, QString>{{0, QStringLiteral("BORRADOR= ''")}}));
    int antes = 0;
    for (int r = 0; r < 7; ++r) {
        const PrintJob &impreso = j[impresoKW + r];
        QCOMPARE(impreso.formula(QStringLiteral("PAGINI")).toInt(), antes);
        QCOMPARE(impreso.formula(QStringLiteral("TOTPAG")), QString::number(total));
        QCOMPARE(impreso.formula(QStringLiteral("BORRADOR")), QString());
        QCOMPARE(impreso.pageCount, j[cuentaKW + r].pageCount);
        const QString texto = qxtest::pdfText(impreso.outputFile);
        for (int n = antes + 1; n <= antes + impreso.pageCount; ++n)
            QVERIFY2(texto.contains(QStringLiteral("Página %1 de %2").arg(n).arg(total)), qPrintable(texto.right(200)));
        antes += qMax(r == 0 ? 1 : 0, j[cuentaKW + r].pageCount);
    }

    // The index lists every entry of the selection, in its order.
    const QList<QStringList> filas = filasRelacion();
    QCOMPARE(filas.size(), seleccionCompleta().size());
    QCOMPARE(filas[0], (QStringList{QStringLiteral("KW"), QStringLiteral("1"), QStringLiteral("SOLDADURA TIG PARA DESEMPLEADOS")}));
    QCOMPARE(filas[1][0], QStringLiteral("JZ"));
    QCOMPARE(filas[2][0], QStringLiteral("ZJ"));
}

// A selection of insertion projects alone: the general data, the index and the four parts.
void TstImprimir::soloInsercionImprimeSusCuatroPartes()
{
    gcSolicitudes = {{QStringLiteral("ILI"), QStringLiteral("2"), true, QString()},
                     {QStringLiteral("XK"), QStringLiteral("1"), false, QString()}};
    PrintJobRecorder impresora;
    ModImp::Imprimir_Solicitudes();
    const QStringList s = impresora.sequence();
    QCOMPARE(s.size(), 10);
    QCOMPARE(s.mid(0, 3), (QStringList{QStringLiteral("DATGEN"), QStringLiteral("InforINT"), QStringLiteral("INFORME ILI_1_4")}));
    QCOMPARE(s.last(), QStringLiteral("INFORME ILI_4_4"));
    QCOMPARE(m_e->msg().cuenta(), 0);
}

void TstImprimir::paginasDeInsercionNumeradasComoUnDocumento_data()
{
    QTest::addColumn<QList<int>>("proyectos");
    QTest::addColumn<QList<int>>("paginas");   // counted pages of each part
    QTest::addColumn<QList<int>>("iniciales"); // PAGINI of each printed part
    QTest::addColumn<int>("total");

    QTest::newRow("two projects") << QList<int>{2, 5} << QList<int>{2, 3, 0, 1, 2, 4, 1, 1}
                                  << QList<int>{1, 3, 6, 6, 7, 9, 13, 14} << 14;
    QTest::newRow("one project") << QList<int>{2} << QList<int>{1, 0, 2, 5} << QList<int>{1, 2, 2, 4} << 8;
}

// The parts of every project numbered as one document: counting runs into no file, then prints
// with the first page of each part and the total of the whole set.
void TstImprimir::paginasDeInsercionNumeradasComoUnDocumento()
{
    QFETCH(QList<int>, proyectos);
    QFETCH(QList<int>, paginas);
    QFETCH(QList<int>, iniciales);
    QFETCH(int, total);

    PrintJobRecorder impresora;
    for (int n = 0; n < paginas.size(); ++n) {
        impresora.fakePages(n, paginas[n]);
        impresora.fakePages(paginas.size() + n, 1);
    }
    ModImp::Imprimir_ILI(proyectos);

    const int partes = int(paginas.size());
    QCOMPARE(impresora.jobs.size(), 2 * partes);
    const QList<PrintJob> cuentas = impresora.jobs.mid(0, partes);
    const QList<PrintJob> impresos = impresora.jobs.mid(partes);
    for (int n = 0; n < partes; ++n) {
        const PrintJob &c = cuentas[n], &i = impresos[n];
        QCOMPARE(c.reportName(), QStringLiteral("INFORME ILI_%1_4").arg(n % 4 + 1));
        QCOMPARE(i.reportName(), c.reportName());
        QCOMPARE(c.destination, 2);
        QVERIFY(c.printFileName.isEmpty());
        QCOMPARE(i.destination, 1);
        QCOMPARE(i.selectionFormula, c.selectionFormula);
        QCOMPARE(i.selectionFormula,
                 QStringLiteral("{DBQXILPR.QXZJ_NIF}=' 20456781' and {DBQXILPR.QXZJ_DISCRIMI}='00' and "
                                "{DBQXILPR.QXZJ_IDPRO}=%1 and {DBQXILPR.QXZJ_SUBTIPO}='IL'")
                     .arg(proyectos[n / 4]));
        QCOMPARE(i.formula(QStringLiteral("Borrador")), QStringLiteral("0"));
        QCOMPARE(i.formula(QStringLiteral("TOTPAG")), QString::number(total));
        QCOMPARE(i.formulas.value(2), QStringLiteral("TOTPAG='%1'").arg(total));
        // The second part reads the employment database at index 2 as well; the third and fourth
        // leave it empty.
        QCOMPARE(i.dataFiles.value(2), n % 4 == 1 ? Base("BASZJ") : QString());
    }
    QCOMPARE(formulaEntera(impresos, QStringLiteral("PAGINI")), iniciales);
    // The first part of the first project is counted without the draft formula, the others with it.
    QVERIFY(!cuentas[0].formulas.contains(0));
    QCOMPARE(cuentas[1].formula(QStringLiteral("Borrador")), QStringLiteral("0"));
    QCOMPARE(m_e->msg().cuenta(), 0);
}

void TstImprimir::paginasDeFormacionNumeradasSinPortada_data()
{
    QTest::addColumn<QList<int>>("acciones");
    QTest::addColumn<QList<int>>("paginas");   // counted: authorisation, then three per action
    QTest::addColumn<QList<int>>("iniciales"); // PAGINI of the numbered prints
    QTest::addColumn<int>("total");
    QTest::addColumn<QStringList>("criterios"); // assessment-criteria template of each action

    const QString a = QStringLiteral("CriValA"), b = QStringLiteral("CriValB");
    QTest::newRow("two actions") << QList<int>{1, 2} << QList<int>{2, 1, 3, 2, 1, 3, 2}
                                 << QList<int>{0, 2, 3, 6, 8, 9, 12} << 14 << QStringList{a, b};
    QTest::newRow("empty authorisation") << QList<int>{1} << QList<int>{0, 2, 1, 1} << QList<int>{0, 1, 3, 4} << 5
                                         << QStringList{a};
    QTest::newRow("empty report") << QList<int>{2} << QList<int>{1, 0, 2, 1} << QList<int>{0, 1, 1, 3} << 4
                                  << QStringList{b};
    QTest::newRow("action missing") << QList<int>{9} << QList<int>{1, 1, 1, 1} << QList<int>{0, 1, 2, 3} << 4
                                    << QStringList{a};
}

// Cover, authorisation and three reports per action; the cover carries only the draft formula and
// is not numbered; an authorisation counted at 0 pages takes one.
void TstImprimir::paginasDeFormacionNumeradasSinPortada()
{
    QFETCH(QList<int>, acciones);
    QFETCH(QList<int>, paginas);
    QFETCH(QList<int>, iniciales);
    QFETCH(int, total);
    QFETCH(QStringList, criterios);

    PrintJobRecorder impresora;
    const int contados = int(paginas.size());
    for (int n = 0; n < contados; ++n)
        impresora.fakePages(n, paginas[n]);
    for (int n = contados; n <= 2 * contados; ++n)
        impresora.fakePages(n, 1);
    ModImp::Imprimir_KW(acciones, false);

    QStringList esperada{QStringLiteral("Autoriza")};
    for (const QString &c : criterios)
        esperada << QStringLiteral("CriSel") << QStringLiteral("Datos") << c;
    QCOMPARE(impresora.sequence(), esperada + QStringList{QStringLiteral("Portada")} + esperada);

    const PrintJob &portada = impresora.jobs[contados];
    QCOMPARE(portada.formulas, (QMap<int, QString>{{0, QStringLiteral("BORRADOR= ''")}}));
    const QList<PrintJob> numerados = impresora.jobs.mid(contados + 1);
    QCOMPARE(formulaEntera(numerados, QStringLiteral("PAGINI")), iniciales);
    for (int n = 0; n < numerados.size(); ++n) {
        const PrintJob &c = impresora.jobs[n], &i = numerados[n];
        QCOMPARE(c.destination, 2);
        QVERIFY(c.formulas.isEmpty());
        QCOMPARE(i.destination, 1);
        QCOMPARE(i.formulas.value(1), QStringLiteral("TOTPAG='%1'").arg(total));
        QCOMPARE(i.formulas.value(2), QStringLiteral("BORRADOR= ''"));
        QCOMPARE(i.selectionFormula, c.selectionFormula);
        QVERIFY(i.selectionFormula.startsWith(
            n % 3 == 2 ? QStringLiteral("{CON_INFORME.QXACNIF}=' 20456781' AND {CON_INFORME.QXACDISCRIMI}='00' AND")
                       : QStringLiteral("{DBQXKWAX.NIF}=' 20456781' AND {DBQXKWAX.DISCRIMINANTE}='00'")));
    }
    const QString ultima = numerados.last().selectionFormula;
    QVERIFY2(ultima.endsWith((criterios.last() == u"CriValB" ? QStringLiteral(" AND {DBQXKWVB.QXVBNRO}=")
                                                              : QStringLiteral(" AND {DBQXKWVA.QXVANRO}="))
                             + QString::number(acciones.last())),
             qPrintable(ultima));
    QCOMPARE(m_e->msg().cuenta(), 0);
}

void TstImprimir::fechaEnLetra_data()
{
    QTest::addColumn<QDate>("fecha");
    QTest::addColumn<QString>("letra");
    QTest::addColumn<QString>("texto");

    QTest::newRow("es 5-8-2004") << QDate(2004, 8, 5) << "C" << "5 de AGOSTO de 2004";
    QTest::newRow("eu 5-8-2004") << QDate(2004, 8, 5) << "E" << "2004 eko ABUZTUA ren 5 (e)an";
    QTest::newRow("es 1-1-2005") << QDate(2005, 1, 1) << "C" << "1 de ENERO de 2005";
    QTest::newRow("eu 1-1-2005") << QDate(2005, 1, 1) << "E" << "2005 eko URTARRILA ren 1 (e)an";
    QTest::newRow("es 30-9-2004") << QDate(2004, 9, 30) << "C" << "30 de SEPTIEMBRE de 2004";
    QTest::newRow("eu 31-12-1999") << QDate(1999, 12, 31) << "E" << "1999 eko ABENDUA ren 31 (e)an";
    QTest::newRow("eu 5-5-2004") << QDate(2004, 5, 5) << "E" << "2004 eko MAIATZA ren 5 (e)an";
    QTest::newRow("other letter") << QDate(2004, 8, 5) << "X" << "";
}

void TstImprimir::fechaEnLetra()
{
    QFETCH(QDate, fecha);
    QFETCH(QString, letra);
    QFETCH(QString, texto);
    QCOMPARE(Fechas::En_Letra(fecha, letra), texto);
}

// The stability line hands today's date in words, in the user's language, to its signature
// subreport only.
void TstImprimir::fechaDeLaLinea80()
{
    Arranque::Fijar_Idioma(2);
    PrintJobRecorder impresora;
    ModImp::Imprimir_80({1});
    QCOMPARE(impresora.jobs.size(), 1);
    const PrintJob &j = impresora.jobs.first();
    QCOMPARE(j.result, 0);
    QCOMPARE(j.subreportFormulas.value(QStringLiteral("Firma")).value(0),
             QStringLiteral("Fecha = '%1'").arg(Fechas::En_Letra(QDate::currentDate(), QStringLiteral("E"))));
    QCOMPARE(j.formulas, (QMap<int, QString>{{0, QStringLiteral("Borrador = '0'")}}));
    QCOMPARE(j.selectionFormula, QStringLiteral("{DBQX80PR.QXZJ_NIF}=' 20456781' and {DBQX80PR.QXZJ_DISCRIMI}='00' "
                                                "and {DBQX80PR.QXZJ_SUBTIPO}='80'"));
    // No chosen application of the line: nothing at all.
    ModImp::Imprimir_80({});
    ModImp::Imprimir_WQ({});
    ModImp::Imprimir_ILI({});
    ModImp::Imprimir_KW({}, true);
    QCOMPARE(impresora.jobs.size(), 1);
}

void TstImprimir::falloNombraSusSolicitudesYSigue_data()
{
    QTest::addColumn<QString>("informe"); // the run that fails: report name and its occurrence
    QTest::addColumn<int>("vez");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("sinImprimir"); // runs of the full sequence left out after the failure
    QTest::addColumn<int>("idioma");

    QTest::newRow("infrastructure, database")
        << "JZINFOR" << 1 << int(report::DatabaseUnreadable) << "IMPRESION"
        << "ERROR DE ACCESO A LA BASE DE DATOS\rSolicitud: 70 3 - ALBERGUE DE PEREGRINOS\r"
           "Solicitud: 70 1 - AULA TALLER DEL POLÍGONO"
        << 0 << 1;
    QTest::newRow("insertion part 2 printed, cancelled")
        << "INFORME ILI_2_4" << 2 << int(report::Cancelled) << "IMPRESION"
        << "OPERACION CANCELADA POR EL USUARIO\rSolicitud: ILI 2 - ITINERARIOS DE INSERCIÓN EN EL METAL" << 0 << 1;
    QTest::newRow("insertion part 3 counted, template")
        << "INFORME ILI_3_4" << 1 << int(report::TemplateMissing) << "IMPRESION"
        << "Se ha producido un error al intentar imprimir. Verifique que la impresora está encendida y en linea y "
           "vuelva a intentarlo.\rSolicitud: ILI 2 - ITINERARIOS DE INSERCIÓN EN EL METAL"
        << 0 << 1;
    QTest::newRow("equipment, other failure")
        << "XEKUNA" << 1 << int(report::OutputFailed) << "IMPRESION"
        << "Se ha producido un error al intentar imprimir. Verifique que la impresora está encendida y en linea y "
           "vuelva a intentarlo.\rSolicitud: XK 1 - TALLER DE SOLDADURA ROBOTIZADA"
        << 0 << 1;
    // Training: a database that cannot be read or a cancelled print ends the training print.
    QTest::newRow("training data of action 2 printed, cancelled")
        << "Datos" << 4 << int(report::Cancelled) << "Imprimir"
        << "OPERACION CANCELADA POR EL USUARIO\rSolicitud: KW 2 - ACCIÓN TIPO B" << 1 << 1;
    QTest::newRow("training authorisation counted, database")
        << "Autoriza" << 1 << int(report::DatabaseUnreadable) << "Imprimir"
        << "ERROR DE ACCESO A LA BASE DE DATOS\rSolicitud: KW 1 - SOLDADURA TIG PARA DESEMPLEADOS\r"
           "Solicitud: KW 2 - ACCIÓN TIPO B"
        << 14 << 1;
    QTest::newRow("training criteria of action 1 counted, template")
        << "CriSel" << 1 << int(report::TemplateMissing) << "Imprimir"
        << "Se ha producido un error al intentar imprimir. Verifique que la impresora está encendida y en linea y "
           "vuelva a intentarlo.\rSolicitud: KW 1 - SOLDADURA TIG PARA DESEMPLEADOS"
        << 0 << 1;
    QTest::newRow("training criteria in Basque")
        << "CriValB" << 1 << int(report::DatabaseUnreadable) << "Inprimatu"
        << "DATU BASERA SARTZEKO ERROREA\rEskabidea: KW 2 - ACCIÓN TIPO B" << 8 << 2;
    QTest::newRow("index") << "InforINT" << 1 << int(report::OutputFailed) << "Operación cancelada."
                           << "Se ha producido un error al intentar imprimir. Verifique que la impresora está "
                              "encendida y en linea y vuelva a intentarlo."
                           << 0 << 1;
    QTest::newRow("general data") << "DATGEN" << 1 << int(report::Cancelled) << "Operación cancelada."
                                  << "Se ha producido un error al intentar imprimir. Verifique que la impresora está "
                                     "encendida y en linea y vuelva a intentarlo."
                                  << 0 << 1;
}

// A failed print is reported naming its applications; the run goes on with what follows and
// ends with a notice.
void TstImprimir::falloNombraSusSolicitudesYSigue()
{
    QFETCH(QString, informe);
    QFETCH(int, vez);
    QFETCH(int, error);
    QFETCH(QString, titulo);
    QFETCH(QString, texto);
    QFETCH(int, sinImprimir);
    QFETCH(int, idioma);

    Arranque::Fijar_Idioma(idioma);
    const QStringList completa = secuenciaCompleta();
    int run = -1;
    for (int i = 0, visto = 0; i < completa.size() && run < 0; ++i) {
        if (completa[i] == informe && ++visto == vez)
            run = i;
    }
    QVERIFY(run >= 0);

    gcSolicitudes = seleccionCompleta();
    PrintJobRecorder impresora;
    for (int n = 0; n < completa.size(); ++n)
        impresora.fakePages(n, 1);
    impresora.failRun(run, error);
    ModImp::Imprimir_Solicitudes();

    QCOMPARE(impresora.sequence(), completa.mid(0, completa.size() - sinImprimir));
    QCOMPARE(m_e->msg().cuenta(), 2);
    QCOMPARE(m_e->msg().mostrados()[0].titulo, titulo);
    QCOMPARE(m_e->msg().mostrados()[0].texto, texto);
    QCOMPARE(m_e->msg().mostrados()[1].titulo, ModUtil::Carga_Texto(5077));
    QVERIFY(m_e->msg().mostrados()[1].texto.startsWith(idioma == 1 ? QStringLiteral("No se han podido imprimir todos")
                                                                : QStringLiteral("Ezin izan dira agiri guztiak")));
}

void TstImprimir::relacionDeSolicitudesImpresas_data()
{
    QTest::addColumn<QString>("descripcion");
    QTest::addColumn<QString>("guardada");

    const QString x150(150, u'x');
    QTest::newRow("150 characters") << x150 << x150;
    QTest::newRow("151 characters") << x150 + u'y' << QString(147, u'x') + QStringLiteral("...");
    QTest::newRow("short") << QStringLiteral("Añorga") << QStringLiteral("Añorga");
    QTest::newRow("empty") << QString() << QString();
}

// RELACPR: one row per entry, the employment lines under ZJ and infrastructure under JZ, long
// descriptions cut; a later run with fewer applications leaves nothing of the earlier one.
void TstImprimir::relacionDeSolicitudesImpresas()
{
    QFETCH(QString, descripcion);
    QFETCH(QString, guardada);

    gcSolicitudes = {{QStringLiteral("ILI"), QStringLiteral("2"), true, descripcion},
                     {QStringLiteral("70"), QStringLiteral("3"), true, QStringLiteral("ALBERGUE")},
                     {QStringLiteral("KW"), QStringLiteral("1"), true, QStringLiteral("SOLDADURA")},
                     {QStringLiteral("ES"), QStringLiteral("1"), true, QString()},
                     {QStringLiteral("80"), QStringLiteral("1"), true, QString()},
                     {QStringLiteral("ILC"), QStringLiteral("1"), true, QString()},
                     {QStringLiteral("WQ"), QStringLiteral("1"), true, QString()},
                     {QStringLiteral("XK"), QStringLiteral("4"), true, QString()}};
    ModImp::Graba_Relacion();
    QList<QStringList> filas = filasRelacion();
    QCOMPARE(filas.size(), 8);
    QCOMPARE(filas[0], (QStringList{QStringLiteral("ZJ"), QStringLiteral("2"), guardada}));
    QCOMPARE(filas[1], (QStringList{QStringLiteral("JZ"), QStringLiteral("3"), QStringLiteral("ALBERGUE")}));
    QStringList tipos;
    for (const QStringList &f : filas)
        tipos << f[0];
    QCOMPARE(tipos, (QStringList{"ZJ", "JZ", "KW", "ZJ", "ZJ", "ZJ", "WQ", "XK"}));

    gcSolicitudes = {{QStringLiteral("XK"), QStringLiteral("1"), true, QStringLiteral("EQUIPOS")}};
    ModImp::Graba_Relacion();
    filas = filasRelacion();
    QCOMPARE(filas, (QList<QStringList>{{QStringLiteral("XK"), QStringLiteral("1"), QStringLiteral("EQUIPOS")}}));
    QCOMPARE(m_e->errores().count(), 0);
}

// A row that cannot be written leaves the list of the previous run whole; the failure is
// reported and the index is still printed.
void TstImprimir::relacionQueFallaConservaLaAnterior()
{
    gcSolicitudes = {{QStringLiteral("XK"), QStringLiteral("1"), true, QStringLiteral("EQUIPOS")},
                     {QStringLiteral("WQ"), QStringLiteral("1"), true, QStringLiteral("CENTRO")}};
    ModImp::Graba_Relacion();
    QVERIFY(m_e->ejecutar(QStringLiteral("BASGEN"),
                          QStringLiteral("CREATE TRIGGER rechazo BEFORE INSERT ON RELACPR WHEN NEW.DESCRIP = 'FALLA' "
                                         "BEGIN SELECT RAISE(ABORT, 'fila rechazada'); END"),
                          {}));
    const QList<QStringList> antes = filasRelacion();
    gcSolicitudes = {{QStringLiteral("KW"), QStringLiteral("1"), true, QStringLiteral("BIEN")},
                     {QStringLiteral("KW"), QStringLiteral("2"), true, QStringLiteral("FALLA")}};
    PrintJobRecorder impresora;
    ModImp::Imprimir_Indice();
    QCOMPARE(filasRelacion(), antes);
    QCOMPARE(m_e->errores().count(), 1);
    QVERIFY2(m_e->errores().entries.first().text.contains(QStringLiteral("fila rechazada")),
             qPrintable(m_e->errores().entries.first().text));
    QCOMPARE(impresora.sequence(), QStringList{QStringLiteral("InforINT")});
    QCOMPARE(impresora.jobs.first().result, 0);
}

// The user's way: the applications chosen in the submission dialog, the package built into the
// send folder, then the print button.
void TstImprimir::imprimirDesdeElDialogoTrasGenerar()
{
    QVERIFY(QDir().mkpath(gtDisco.DISQUETERA));
    FrmGenDis dialogo;
    dialogo.show();
    QVERIFY(seleccionarSolicitudes(&dialogo, {{QStringLiteral("XK"), QStringLiteral("1")},
                                              {QStringLiteral("ILI"), QStringLiteral("2")}}));
    responderMedio(1);
    m_e->msg().responder(clsMensaje::Aceptar);
    const qxtest::Usuario u(&dialogo);
    u.click(QStringLiteral("Boton(1)"));
    auto *imprimir = dialogo.findChild<QPushButton *>(QStringLiteral("Boton(2)"));
    QVERIFY2(imprimir->isEnabled(), qPrintable(m_e->msg().textos().join(u'|')));
    m_e->msg().limpiar();

    PrintJobRecorder impresora;
    u.click(imprimir);
    QStringList esperada{QStringLiteral("DATGEN"), QStringLiteral("InforINT")};
    for (int pasada = 0; pasada < 2; ++pasada)
        for (int p = 1; p <= 4; ++p)
            esperada << QStringLiteral("INFORME ILI_%1_4").arg(p);
    esperada << QStringLiteral("XEKUNA");
    QCOMPARE(impresora.sequence(), esperada);
    for (const PrintJob &j : impresora.jobs)
        QCOMPARE(j.result, 0);
    QCOMPARE(m_e->msg().cuenta(), 0);
    const QList<QStringList> filas = filasRelacion();
    QCOMPARE(filas.size(), 2);
    QStringList tipos{filas[0][0], filas[1][0]};
    tipos.sort();
    QCOMPARE(tipos, (QStringList{QStringLiteral("XK"), QStringLiteral("ZJ")}));
}

// The general-data print names the specific documents the entity's class is asked for, in words,
// and the notification person's DNI with its letter.
void TstImprimir::datosGeneralesNombranSusDocumentos_data()
{
    QTest::addColumn<QString>("fje");
    QTest::addColumn<QString>("dni");
    QTest::addColumn<QStringList>("estan");
    QTest::addColumn<QStringList>("faltan");
    QTest::addColumn<bool>("conAno"); // the year of the first specific document (1999) is printed
    QTest::newRow("company") << "F" << "12345678"
        << QStringList{"12345678-Z", "1.- Fotocopia de las Escrituras de Constitución", "2.- En el supuesto de existir",
                       "3.- Asimismo, deberán presentar", "PROGRAMA UNO"}
        << QStringList{"Registro de Fundaciones"} << true;
    QTest::newRow("foundation") << "GF" << "X1234567"
        << QStringList{"X1234567-L", "del Registro de Fundaciones del Dadavaro Zezur donde conste:",
                       "1.- La inscripción de la Fundación"}
        << QStringList{"2.- ", "3.- Asimismo"} << true;
    QTest::newRow("local corporation") << "P" << ""
        << QStringList{"secretario de la entidad que acredite", "PROGRAMA UNO"}
        << QStringList{"2.- En el supuesto", "D.N.I. del responsable -"} << false;
    QTest::newRow("self-employed") << "" << "K1234567"
        << QStringList{"K1234567-L", "1.- Presentar la declaración de Alta en el Impuesto de Actividades Económicas.",
                       "2.- Presentar la declaración de Alta en el Régimen de Autónomos."}
        << QStringList{"3.- "} << true;
}

void TstImprimir::datosGeneralesNombranSusDocumentos()
{
    QFETCH(QString, fje);
    QFETCH(QString, dni);
    QFETCH(QStringList, estan);
    QFETCH(QStringList, faltan);
    QFETCH(bool, conAno);
    QVERIFY(m_e->sql(QStringLiteral("UPDATE DBQXDAGE SET DG_FJE = '%1', DG_DNIRESPON = '%2', DG_DEA1 = '1999',"
                                     " DG_DEP1 = 'PROGRAMA UNO' WHERE DG_NIF = ' 20456781' AND DG_DISCRIMI = '00'")
                          .arg(fje, dni)));
    PrintJobRecorder impresora;
    QVERIFY(FrmDept::Imprimir_Datos_Generales(true));
    QCOMPARE(impresora.jobs.size(), 1);
    const QString texto = qxtest::pdfText(impresora.jobs.first().outputFile);
    // The specific documents: the end of the print, after the general ones.
    const QString seccion = texto.mid(texto.indexOf(QStringLiteral("6. DOCUMENTACIÓN")));
    const QString documentos = seccion.mid(seccion.indexOf(QStringLiteral("Espec")));
    for (const QString &e : estan)
        QVERIFY2(texto.contains(e), qPrintable(QStringLiteral("missing '%1' in: %2").arg(e, documentos)));
    for (const QString &e : faltan)
        QVERIFY2(!documentos.contains(e), qPrintable(QStringLiteral("'%1' in: %2").arg(e, documentos)));
    QCOMPARE(texto.contains(QStringLiteral("1999")), conAno);
    QVERIFY(texto.contains(QStringLiteral("ORGANISMO QUE LA OTORGÓ")));
    QVERIFY(!texto.contains(QStringLiteral("Documento específico")));
}

// Without a printer the user learns where the prints are: one file by its path; several by folder,
// each folder named once and the names of its files under it in print order; in the user's
// language; nothing when everything went to a printer.
void TstImprimir::sinImpresoraDiceDondeEstan_data()
{
    QTest::addColumn<QString>("letra");
    QTest::addColumn<QStringList>("ficheros");
    QTest::addColumn<QString>("texto");
    QTest::newRow("one") << "C" << QStringList{"/home/ane/Impresos/DATGEN.pdf"}
                         << "No hay ninguna impresora instalada. El documento se ha guardado en este fichero:\r"
                            "/home/ane/Impresos/DATGEN.pdf";
    QTest::newRow("several, Basque") << "E" << QStringList{"/tmp/Impresos/A.pdf", "/tmp/Impresos/B.pdf"}
                                     << "Ez dago inprimagailurik instalatuta. Agiriak fitxategi hauetan gorde dira:\r"
                                        "/tmp/Impresos/\r    A.pdf\r    B.pdf";
    QTest::newRow("two folders") << "C" << QStringList{"/a/Impresos/Portada.pdf", "/b/Otra/Datos.pdf", "/a/Impresos/Locales.pdf"}
                                 << "No hay ninguna impresora instalada. Los documentos se han guardado en estos ficheros:\r"
                                    "/a/Impresos/\r    Portada.pdf\r    Locales.pdf\r/b/Otra/\r    Datos.pdf";
    QTest::newRow("none") << "C" << QStringList{} << QString();
}

void TstImprimir::sinImpresoraDiceDondeEstan()
{
    QFETCH(QString, letra);
    QFETCH(QStringList, ficheros);
    QFETCH(QString, texto);
    clsMensaje mensaje;
    Impresos::Avisar_Sin_Impresora(mensaje, ficheros, letra);
    if (texto.isEmpty()) {
        QCOMPARE(m_e->msg().cuenta(), 0);
        return;
    }
    QCOMPARE(m_e->msg().cuenta(), 1);
    QCOMPARE(m_e->msg().ultimo().titulo, letra == u"C" ? QStringLiteral("IMPRESION") : QStringLiteral("INPRIMAKETA"));
    QCOMPARE(m_e->msg().ultimo().texto, texto);
    QCOMPARE(m_e->msg().ultimo().tipo, int(clsMensaje::Informacion));
    QCOMPARE(m_e->msg().ultimo().letra, letra);
    // What the tests read back from the notice: the files' whole paths, by folder.
    QStringList leidos = qxtest::Avisos_De_Impresion(m_e->msg()).value(0);
    leidos.sort();
    ficheros.sort();
    QCOMPARE(leidos, ficheros);
}

void TstImprimir::avisoLargoConSuMarco_data()
{
    QTest::addColumn<QString>("letra");
    QTest::newRow("castellano") << "C";
    QTest::newRow("euskera") << "E";
}

// A notice of more prints than the screen's height shows, as a person sees it over the main
// window: its frame inside what is seen of the main window and centred on it, its text scrolling
// and its button within it.
void TstImprimir::avisoLargoConSuMarco()
{
    QFETCH(QString, letra);
    Escenario &e = *m_e;
    e.abrirVentana();
    QVERIFY(e.ok);
    QStringList ficheros;
    for (int i = 1; i <= 80; ++i)
        ficheros << QStringLiteral("/home/ane/Impresos/Solicitud%1.pdf").arg(i);
    QRect boton;
    QTimer::singleShot(0, [&] {
        if (auto *m = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            if (QAbstractButton *b = m->buttons().value(0))
                boton = QRect(b->mapToGlobal(QPoint()), b->size());
    });
    {
        MensajesPrueba::Reales reales;
        clsMensaje mensaje(e.mdi());
        Impresos::Avisar_Sin_Impresora(mensaje, ficheros, letra);
    }
    QCOMPARE(e.msg().cuenta(), 1);
    const MensajesPrueba::Lugar lugar = e.msg().ultimo().lugar;
    QVERIFY2(lugar.fallo().isEmpty(), qPrintable(lugar.fallo()));
    QVERIFY(e.mdi()->screen()->availableGeometry().contains(lugar.caja));
    QVERIFY2(lugar.caja.contains(boton), qPrintable(QStringLiteral("button at %1,%2").arg(boton.x()).arg(boton.y())));
}

// The chosen applications printed from the dialog opened on the main window's toolbar, without a
// printer: once every document is printed, one notice lists the files of them all.
void TstImprimir::sinImpresoraUnAvisoPorImpresion()
{
    QVERIFY(QDir().mkpath(gtDisco.DISQUETERA));
    m_e->abrirVentana();
    QVERIFY(m_e->elegirEntidad(kNif, QStringLiteral("00")));
    PrintJobRecorder impresora;
    qxtest::EnDialogo([this](QWidget *dialogo) {
        QVERIFY(seleccionarSolicitudes(dialogo, {{QStringLiteral("XK"), QStringLiteral("1")},
                                                 {QStringLiteral("ILI"), QStringLiteral("2")},
                                                 {QStringLiteral("70"), QStringLiteral("1")}}));
        responderMedio(1);
        m_e->msg().responder(clsMensaje::Aceptar);
        const qxtest::Usuario u(dialogo);
        u.click(QStringLiteral("Boton(1)"));
        m_e->msg().limpiar();
        u.click(QStringLiteral("Boton(2)"));
    });
    Escenario &e = *m_e;
    e.click(QStringLiteral("Barra(9)"));
    const QStringList ficheros = qxtest::Impresos_Sin_Impresora(impresora);
    // General data (with its settings), index, infrastructure, four insertion parts and equipment.
    QCOMPARE(impresora.jobs.first().settings, (QMap<int, int>{{67, 2}, {16, 1}}));
    QCOMPARE(ficheros.size(), 8);
    QCOMPARE(qxtest::Avisos_De_Impresion(m_e->msg()), QList<QStringList>{ficheros});
    QCOMPARE(m_e->msg().cuenta(), 1);
    QCOMPARE(m_e->msg().ultimo().tipo, int(clsMensaje::Informacion));
}

// Every text of the entity's general data at its longest, as its boxes store it (the name and
// department 60 characters, addresses, responsible person and e-mails 50, telephones 15, the
// representatives' names 50, the activities' descriptions 255, the de minimis aids' kinds 75 and
// bodies 50, the documents' programmes 50), and of its training action 1 (the name 100, the other
// target group of the wizard 255): the general-data print, the index and the action's selection
// criteria, which only this program prints, show each whole, every word in order, and the running
// header of every page the entity's whole name.
void TstImprimir::textosLargosEnteros_data()
{
    QTest::addColumn<QString>("informe");
    QTest::addColumn<QStringList>("textos");
    QTest::newRow("general data") << "DATGEN" << QStringList{"DBQXDAGE", "DBQXRELE", "DBQXCNAE", "DBQXMINI"};
    QTest::newRow("index") << "InforINT" << QStringList{"DBQXDAGE.DG_RAZSOCIAL", "DBQXDAGE.DG_DEPARTAMENTO"};
    QTest::newRow("selection criteria") << "CriSel" << QStringList{"DBQXKWAX", "DBQXKWAC", "DBQXKWCFG"};
}

void TstImprimir::textosLargosEnteros()
{
    QFETCH(QString, informe);
    QFETCH(QStringList, textos);
    const QString entidad = QStringLiteral("DG_NIF = ' 20456781' AND DG_DISCRIMI = '00'");
    // A company, with a second representative, two activities (the first the principal one) and
    // two de minimis aids.
    QVERIFY(m_e->sql(QStringLiteral("UPDATE DBQXDAGE SET DG_FJE = 'F' WHERE ") + entidad));
    QVERIFY(m_e->sql(QStringLiteral(
        "INSERT INTO DBQXRELE VALUES (' 20456781', '00', '', '30111222', 'K');"
        "INSERT INTO DBQXCNAE VALUES (' 20456781', '00', '151', '', 1), (' 20456781', '00', '221', '', 0);"
        "INSERT INTO DBQXMINI VALUES ('', '2003', '', 1000, 'F', ' 20456781', '00'),"
        " ('', '2004', '', 2500.5, 'F', ' 20456781', '00');")));
    qxtest::TextosLargos t(m_e->carpeta());
    const QString g = QStringLiteral("BASGEN");
    bool ok = true;
    const auto llenar = [&](const QString &tabla, const QList<std::pair<QString, int>> &columnas) {
        const QString donde = tabla == u"DBQXMINI" ? QStringLiteral("MI_NIFE = ' 20456781' AND MI_DISCRIMI = '00'") : entidad;
        for (const auto &[columna, largo] : columnas)
            ok = ok && t.llenar(g, tabla, columna, largo, donde, columna.startsWith(QLatin1String("DG_EMAIL")));
    };
    llenar("DBQXDAGE", {{"DG_RAZSOCIAL", 60}, {"DG_DEPARTAMENTO", 60}, {"DG_DOMSOCIAL", 50}, {"DG_WEB", 50},
                        {"DG_EMAIL", 50}, {"DG_TFNO", 15}, {"DG_FAX", 15}, {"DG_RESPONSA", 50}, {"DG_DOMNOTIF", 50},
                        {"DG_EMAILNOTIF", 50}, {"DG_TFNONOTIF", 15}, {"DG_TFNONOTIF2", 15}, {"DG_FAXNOTIF", 15},
                        {"DG_DGP1", 50}, {"DG_DGP2", 50}, {"DG_DEP1", 50}, {"DG_DEP2", 50}, {"DG_DEP3", 50}});
    llenar("DBQXRELE", {{"DG_REPRESEN", 50}});
    llenar("DBQXCNAE", {{"DG_DESCNAE", 255}});
    llenar("DBQXMINI", {{"MI_AYUDA", 75}, {"MI_ORGAN", 50}});
    // The training action 1 and its entity as the training reports read it.
    const QString kw = QStringLiteral("BASKW");
    ok = ok && t.llenar(kw, "DBQXKWAX", "RAZSOCIAL", 60, "NIF = ' 20456781'")
        && t.llenar(kw, "DBQXKWAC", "QXACDENOM", 100, "QXACNIF = ' 20456781' AND QXACNRO = 1")
        && t.llenar(kw, "DBQXKWCFG", "Colectivo23", 255, "QXCFGNIF = ' 20456781' AND QXCFGIDPRO = 1");
    QVERIFY(ok);
    const QString nombre = informe == u"CriSel"
        ? m_e->qxtest::Escenario::valor(kw, QStringLiteral("SELECT RAZSOCIAL FROM DBQXKWAX WHERE NIF = ' 20456781'"))
        : m_e->qxtest::Escenario::valor(g, QStringLiteral("SELECT DG_RAZSOCIAL FROM DBQXDAGE WHERE ") + entidad);
    QCOMPARE(nombre.size(), 60);
    PrintJobRecorder impresora;
    if (informe == u"DATGEN")
        QVERIFY(FrmDept::Imprimir_Datos_Generales(true));
    else if (informe == u"InforINT")
        ModImp::Imprimir_Indice();
    else
        ModImp::Imprimir_KW({1}, true);
    QList<PrintJob> impresos;
    for (const PrintJob &j : impresora.jobs)
        if (j.reportName() == informe && j.destination == report::ToPrinter)
            impresos << j;
    QCOMPARE(impresos.size(), 1);
    const QStringList faltas = t.faltas(impresos.first().outputFile, textos, QStringLiteral("20456781 00 · ") + nombre);
    QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(u'\n')));
}

// The training application printed from here for an action with no rows (no wizard answers,
// staff, premises, equipment, costs, contact person or criteria): its selection criteria, its data
// and its assessment criteria each head their pages with the entity and the action, in the
// running header and in the entity's and the action's blocks.
void TstImprimir::accionSinFilasNombraEntidadYAccion_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QStringList>("informes");
    QTest::newRow("type-A criteria") << 8 << QStringList{"CriSel", "Datos", "CriValA"};
    QTest::newRow("type-B criteria") << 21 << QStringList{"CriSel", "Datos", "CriValB"};
}

void TstImprimir::accionSinFilasNombraEntidadYAccion()
{
    QFETCH(int, tipo);
    QFETCH(QStringList, informes);
    QVERIFY(m_e->qxtest::Escenario::sql(
        QStringLiteral("BASKW"), QStringLiteral("INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO, QXACTIPOAC, QXACDENOM,"
                                                " QXACVAL) VALUES (' 20456781', '00', 5, %1, 'ACCIÓN SIN FILAS', '0');")
                                     .arg(tipo)));
    PrintJobRecorder impresora;
    ModImp::Imprimir_KW({5}, true);
    QCOMPARE(m_e->msg().cuenta(), 0);
    QStringList nombres;
    for (const PrintJob &j : impresora.jobs) {
        // The action's reports as printed; the cover and the authorisation are the entity's.
        if (j.destination != report::ToPrinter || j.reportName() == u"Portada" || j.reportName() == u"Autoriza")
            continue;
        nombres << j.reportName();
        QVERIFY2(j.pageCount > 0, qPrintable(j.reportName()));
        const QString texto = qxtest::pdfText(j.outputFile);
        QVERIFY2(texto.contains(QStringLiteral("ENTIDAD SOLICITANTE Razón social N.I.F. Discriminante TALLERES ARRIBE S.COOP.")),
                 qPrintable(j.reportName() + u' ' + texto));
        QVERIFY2(texto.contains(QStringLiteral("ACCIÓN FORMATIVA Nº de acción Denominación de la acción 5 ACCIÓN SIN FILAS")),
                 qPrintable(j.reportName() + u' ' + texto));
        const QStringList cabeceras = qxtest::pdfCabeceras(j.outputFile);
        QCOMPARE(cabeceras.size(), j.pageCount);
        for (const QString &c : cabeceras)
            QVERIFY2(c.contains(QStringLiteral("20456781 00 · TALLERES ARRIBE S.COOP. · Acción 5")), qPrintable(c));
    }
    QCOMPARE(nombres, informes);
}

QX_TEST(TstImprimir)
#include "tst_imprimir.moc"
