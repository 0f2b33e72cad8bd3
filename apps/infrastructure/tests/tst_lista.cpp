// The project list: new project, opening, deleting, colours and the printed draft.
#include "apps/infrastructure/tests/Apoyo.h"
#include "libs/common/Textos.h"
#include "platform/base/Textos.h"
#include "platform/testsupport/Bloqueo.h"
#include "platform/testsupport/PdfText.h"
#include "platform/testsupport/TextosLargos.h"
#include "platform/testsupport/AvisoImpresos.h"
#include "platform/testsupport/DatosDelUsuario.h"
#include "platform/testsupport/FicherosAveriados.h"
#include "platform/testsupport/TestMain.h"
#include "platform/testsupport/VueltaALista.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QToolButton>

using ModUtil::Carga_Texto;
using jz::Arranque;
using jz::EnDialogo;
using jz::SqlJZ;
using qxtest::EntidadPrueba;

namespace {

const char *kProyecto = "INSERT INTO DBQX70PR (QXPRNIF, QXPRDISCRIMI, QXPRSERV, QXPRTIPO, QXPRSUBTIPO, QXPRANIO,"
                        " QXPRNUMEXP, QXPRIDPRO, QXPRDESPRO, QXPRVALIDADO) VALUES ('%1', '%2', '4', '12', '70', '2004', 0,"
                        " %3, '%4', %5);";

QString Proyecto(int nro, const QString &descripcion, bool validado = false)
{
    return QString::fromLatin1(kProyecto)
        .arg(QStringLiteral("%1"), QStringLiteral("%2"), QString::number(nro), descripcion, validado ? QStringLiteral("1") : QStringLiteral("0"));
}

// A file standing where a folder should be: no program makes the folder there.
bool Fichero_En(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write("no es una carpeta") > 0;
}

bool Habilitado(Arranque &a, int boton)
{
    auto *b = a.jz->lista()->findChild<QToolButton *>(QStringLiteral("Boton(%1)").arg(boton));
    return b && b->isEnabled();
}

} // namespace

class TstLista : public QObject {
    Q_OBJECT
private slots:
    void vacia();
    void numeracion();
    void descripcionEnBlanco();
    void colores();
    void modificar();
    void borrar_data();
    void borrar();
    void borrarElUnico();
    void imprimir();
    void imprimirSinImpresora_data();
    void imprimirSinImpresora();
    void textosLargosEnteros();
    void sinPlantilla();
    void sinPoderLeer();
    void retenidaAlAbrirOImprimir_data();
    void retenidaAlAbrirOImprimir();
    void vueltaALaLista_data();
    void vueltaALaLista();
};

// Without projects only Nuevo and Pantalla Principal work; the toolbar stays disabled until
// Pantalla Principal.
void TstLista::vacia()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Arranque a(e);
    QVERIFY(a.Proyectos());
    QCOMPARE(a.grid(QStringLiteral("GridPro"))->filas(), 0);
    QVERIFY(Habilitado(a, 0));
    QVERIFY(!Habilitado(a, 1));
    QVERIFY(!Habilitado(a, 2));
    QVERIFY(Habilitado(a, 3));
    QVERIFY(!Habilitado(a, 4));
    QVERIFY(!a.jz->accion(QStringLiteral("SALIR"))->isEnabled());
    QVERIFY(!a.jz->accion(QStringLiteral("PROYECTOS"))->isEnabled());
    a.u.click(QStringLiteral("Boton(3)"));
    QVERIFY(!a.jz->lista());
    QVERIFY(a.jz->accion(QStringLiteral("SALIR"))->isEnabled());
    QVERIFY(a.jz->accion(QStringLiteral("PROYECTOS"))->isEnabled());
    QCOMPARE(e.msg().cuenta(), 0);
}

// Projects 1, 2 and 5: the new one is number 6, its description as typed in capitals, and
// nothing is stored until the pages store it.
void TstLista::numeracion()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(SqlJZ(e, Proyecto(1, "UNO") + Proyecto(2, "DOS") + Proyecto(5, "CINCO")));
    Arranque a(e);
    a.Proyectos();
    EnDialogo([](QWidget *d) {
        QCOMPARE(d->objectName(), QStringLiteral("FrmNuPr"));
        qxtest::Usuario du(d);
        du.escribir(QStringLiteral("txtDescrip"), QStringLiteral("albergue juvenil"));
        du.click(QStringLiteral("Boton(0)"));
    });
    a.u.click(QStringLiteral("Boton(0)"));
    QTRY_COMPARE(a.pagina(), 1);
    QVERIFY(!a.jz->lista());
    const ModVarCon &s = a.jz->estado();
    QCOMPARE(s.gtProyecto.QXPRIDPRO, 6);
    QCOMPARE(s.gtProyecto.QXPRDESPRO, QStringLiteral("ALBERGUE JUVENIL"));
    QCOMPARE(s.gtProyectoGuardado.QXPRIDPRO, 6);
    QCOMPARE(s.gtProyectoGuardado.QXPRDESPRO, QString());
    QCOMPARE(s.gsModoProyecto, QStringLiteral("NUEVO"));
    QCOMPARE(s.gtSitioLista.clave.toInt(), 1);
    QCOMPARE(a.u.w<QLabel>(QStringLiteral("LblProyecto"))->text(), QStringLiteral("6 - ALBERGUE JUVENIL"));
    QCOMPARE(e.cuenta("BASJZ", "SELECT count(*) FROM DBQX70PR"), 3);
    QCOMPARE(e.msg().cuenta(), 0);
}

// A description of blanks is refused with 5126 and the dialog stays; Cancelar goes back.
void TstLista::descripcionEnBlanco()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Arranque a(e);
    a.Proyectos();
    bool abierto = false;
    EnDialogo([&](QWidget *d) {
        qxtest::Usuario du(d);
        du.escribir(QStringLiteral("txtDescrip"), QStringLiteral("   "));
        du.click(QStringLiteral("Boton(0)"));
        abierto = d->isVisible();
        // The box takes no more than 255 characters.
        du.escribir(QStringLiteral("txtDescrip"), QString(300, u'a'));
        QCOMPARE(du.texto(QStringLiteral("txtDescrip")).size(), 255);
        du.click(QStringLiteral("Boton(1)"));
    });
    a.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(abierto);
    QCOMPARE(e.textos(), QStringList{Carga_Texto(5126)});
    QCOMPARE(e.msg().ultimo().titulo, Carga_Texto(6004));
    QVERIFY(a.jz->lista());
    QCOMPARE(a.pagina(), 0);
}

// Validated projects in green, the others in red, on white.
void TstLista::colores()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(SqlJZ(e, Proyecto(1, "BIEN", true) + Proyecto(2, "MAL")));
    Arranque a(e);
    a.Proyectos();
    GridEX *g = a.grid(QStringLiteral("GridPro"));
    QCOMPARE(g->filas(), 2);
    QCOMPARE(g->colorTexto(1), QColor(0x00, 0x80, 0x40));
    QCOMPARE(g->colorTexto(2), QColor(0xD8, 0x05, 0x1B));
    QCOMPARE(g->colorFondo(1), QColor(Qt::white));
    QCOMPARE(g->titulo(1), Carga_Texto(102));
    QCOMPARE(g->titulo(3), Carga_Texto(104));
}

// Modificar (or a double click) opens the stored project on page 1 with both copies read.
void TstLista::modificar()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(SqlJZ(e, Proyecto(1, "UNO") + Proyecto(4, "CUATRO")));
    Arranque a(e);
    a.Proyectos();
    a.u.celda(QStringLiteral("GridPro"), 2, 1);
    a.u.click(QStringLiteral("Boton(1)"));
    QTRY_COMPARE(a.pagina(), 1);
    const ModVarCon &s = a.jz->estado();
    QCOMPARE(s.gsModoProyecto, QStringLiteral("MODIFICAR"));
    QCOMPARE(s.gtSitioLista.fila, 2);
    QCOMPARE(s.gtProyecto.QXPRDESPRO, QStringLiteral("CUATRO"));
    QCOMPARE(s.gtProyectoGuardado.QXPRDESPRO, QStringLiteral("CUATRO"));
    QCOMPARE(a.u.texto(QStringLiteral("QXPRDESPRO")), QStringLiteral("CUATRO"));
    // Left at once without a change: no question, back on the same row.
    a.u.click(QStringLiteral("Boton(0)"));
    QTRY_VERIFY(a.jz->lista());
    QCOMPARE(e.msg().cuenta(), 0);
    QCOMPARE(a.grid(QStringLiteral("GridPro"))->filaActual(), 2);
}

void TstLista::borrar_data()
{
    QTest::addColumn<QList<int>>("respuestas");
    QTest::addColumn<bool>("borrado");
    QTest::newRow("yes and yes") << QList<int>{3, 3} << true;
    QTest::newRow("yes and no") << QList<int>{3, 4} << false;
    QTest::newRow("no") << QList<int>{4} << false;
}

// Two yes answers delete the project with its items and other aid; the list is read again with
// its last row current.
void TstLista::borrar()
{
    QFETCH(QList<int>, respuestas);
    QFETCH(bool, borrado);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(SqlJZ(e, Proyecto(1, "UNO") + Proyecto(2, "DOS") + Proyecto(3, "TRES") + Proyecto(4, "CUATRO")
                         + "INSERT INTO DBQX70HS VALUES ('%1', '%2', '70', 2, '1101', 10, 0, 10);"
                           "INSERT INTO DBQX70OA VALUES ('%1', '%2', '70', 2, 1, '2003', 'PLAN', 5, 5);"));
    Arranque a(e);
    a.Proyectos();
    a.u.celda(QStringLiteral("GridPro"), 2, 1);
    for (int r : respuestas)
        e.msg().responder(r);
    a.u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(e.msg().cuenta(), int(respuestas.size()));
    QCOMPARE(e.msg().mostrados().first().titulo, Carga_Texto(1));
    QCOMPARE(e.msg().mostrados().first().texto, Carga_Texto(5002));
    const int quedan = borrado ? 0 : 1;
    QCOMPARE(e.cuenta("BASJZ", "SELECT count(*) FROM DBQX70PR WHERE QXPRIDPRO = 2"), quedan);
    QCOMPARE(e.cuenta("BASJZ", "SELECT count(*) FROM DBQX70HS"), quedan);
    QCOMPARE(e.cuenta("BASJZ", "SELECT count(*) FROM DBQX70OA"), quedan);
    GridEX *g = a.grid(QStringLiteral("GridPro"));
    QCOMPARE(g->filas(), borrado ? 3 : 4);
    if (borrado) {
        QCOMPARE(g->filaActual(), 3);
        QCOMPARE(g->valor(1).toInt(), 4);
    }
}

void TstLista::borrarElUnico()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(SqlJZ(e, Proyecto(1, "UNO")));
    Arranque a(e);
    a.Proyectos();
    e.msg().responder({3, 3});
    a.u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(a.grid(QStringLiteral("GridPro"))->filas(), 0);
    QCOMPARE(a.grid(QStringLiteral("GridPro"))->filaActual(), 0);
    QVERIFY(!Habilitado(a, 1));
    QVERIFY(!Habilitado(a, 2));
    QVERIFY(!Habilitado(a, 4));
}

// The draft of the current row's project: template, data files, draft mark and selection, and
// the printed text read back.
void TstLista::imprimir()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(SqlJZ(e, Proyecto(1, "UNO") + Proyecto(3, "MIRADOR DE ZUBIETXE")));
    Arranque a(e);
    a.Proyectos();
    a.u.celda(QStringLiteral("GridPro"), 2, 1);
    a.u.click(QStringLiteral("Boton(4)"));
    QCOMPARE(e.impresiones().jobs.size(), 1);
    const report::PrintJob &t = e.impresiones().jobs.first();
    // Without a printer the user is told where the draft went.
    QCOMPARE(qxtest::Avisos_De_Impresion(e.msg()), QList<QStringList>{{t.outputFile}});
    QCOMPARE(e.msg().cuenta(), 1);
    QCOMPARE(t.reportName(), QStringLiteral("JZINFOR"));
    QCOMPARE(t.selectionFormula, QStringLiteral("{DBQXDAGE.DG_NIF}=' 12345674' and {DBQXDAGE.DG_DISCRIMI}='ZZ'"
                                                " and {DBQX70PR.QXPRIDPRO}=3"));
    QCOMPARE(t.formulas.value(0), QStringLiteral("Borrador = '1'"));
    const QString g = e.carpeta().general(), jz = e.carpeta().base(QStringLiteral("BASJZ")),
                  ax = e.carpeta().base(QStringLiteral("BASAX"));
    QCOMPARE(t.dataFiles.values(), (QStringList{g, jz, ax, ax, jz, jz}));
    QCOMPARE(t.destination, 1);
    QCOMPARE(t.result, 0);
    const QString texto = qxtest::pdfText(t.outputFile);
    QVERIFY2(texto.contains(QStringLiteral("MIRADOR DE ZUBIETXE")), qPrintable(texto));
    QVERIFY(texto.contains(QStringLiteral("BORRADOR")));
    QVERIFY(!texto.contains(QStringLiteral("UNO")));
}

// "Imprimir Borrador" on a machine without a printer: the draft goes into "Impresos" in the
// program folder; where the program folder cannot take it (read-only, as on a shared
// installation, or a file in the place of "Impresos"), into the user's own folder, and the
// notice names the file. Where neither can, the user is told why, naming both folders, before
// the program's message of the failed print.
void TstLista::imprimirSinImpresora_data()
{
    QTest::addColumn<QString>("carpeta");
    QTest::addColumn<QString>("letra");
    QTest::newRow("program folder writable") << "escribible" << "C";
    QTest::newRow("program folder read-only") << "soloLectura" << "C";
    QTest::newRow("a file where Impresos goes, Basque") << "fichero" << "E";
    QTest::newRow("neither") << "ninguna" << "C";
    QTest::newRow("neither, Basque") << "ninguna" << "E";
}

void TstLista::imprimirSinImpresora()
{
    QFETCH(QString, carpeta);
    QFETCH(QString, letra);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(e.idioma(letra));
    QVERIFY(SqlJZ(e, Proyecto(3, "MIRADOR DE ZUBIETXE")));
    qxtest::DatosDelUsuario usuario;
    QVERIFY(usuario.ok());
    const QString impresos = e.dir() + QStringLiteral("/Impresos");
    const QString quexora = usuario.dir() + QStringLiteral("/Quexora");
    Arranque a(e);
    a.Proyectos();
    a.u.celda(QStringLiteral("GridPro"), 1, 1);
    std::unique_ptr<qxtest::SoloLectura> soloLectura;
    if (carpeta == u"soloLectura") {
        soloLectura = std::make_unique<qxtest::SoloLectura>(e.dir());
        if (!soloLectura->ok())
            QSKIP("no folder can be made read-only for this process here");
    }
    if (carpeta == u"fichero" || carpeta == u"ninguna")
        QVERIFY(Fichero_En(impresos));
    if (carpeta == u"ninguna")
        QVERIFY(Fichero_En(quexora));
    e.impresiones().standInForNoPrinter(e.dir());
    a.u.click(QStringLiteral("Boton(4)"));
    soloLectura.reset();

    QCOMPARE(e.impresiones().jobs.size(), 1);
    const report::PrintJob &t = e.impresiones().jobs.first();
    if (carpeta == u"ninguna") {
        const QString porQue = QStringList{Textos::Texto_Comun(80, letra), Textos::Texto_Comun(74, letra).arg(impresos),
                                           Textos::Texto_Comun(74, letra).arg(quexora)}
                                   .join(u'\r');
        QCOMPARE(qxtest::Avisos_Sin_Guardar(e.msg()), QStringList{porQue});
        QCOMPARE(e.msg().cuenta(), 2);
        QCOMPARE(e.msg().ultimo().texto, Carga_Texto(5228) + u'\r' + Carga_Texto(5229));
        QVERIFY(qxtest::Avisos_De_Impresion(e.msg()).isEmpty());
        QVERIFY(t.outputFile.isEmpty());
        return;
    }
    const QString esperada = carpeta == u"escribible" ? impresos : quexora + QStringLiteral("/Impresos");
    QVERIFY2(t.outputFile.startsWith(esperada + QStringLiteral("/JZINFOR ")), qPrintable(t.outputFile));
    QCOMPARE(qxtest::Avisos_De_Impresion(e.msg()), QList<QStringList>{{t.outputFile}});
    QCOMPARE(e.msg().cuenta(), 1);
    QCOMPARE(e.msg().ultimo().texto.section(u'\r', 0, 0), Textos::Texto_Comun(4, letra));
    QVERIFY(qxtest::pdfText(t.outputFile).contains(QStringLiteral("MIRADOR DE ZUBIETXE")));
    if (carpeta == u"escribible")
        QVERIFY(QDir(usuario.dir()).isEmpty());
}

// Every text of a project at its longest, as its boxes store it (the description 150 characters,
// the action's name 255 and its description with no limit, here 4.000, names and addresses 50,
// telephones 15, the heading 7, the other aids' programmes 100), and the entity's name and
// representative at theirs: the draft shows each whole, every word in order, and the running
// header of every page the entity's whole name and the project.
void TstLista::textosLargosEnteros()
{
    qxtest::Escenario e(true, QStringLiteral("INSERT INTO DBQXRELE VALUES (' 12345674', 'ZZ', '', '12345678', 'Z');"));
    QVERIFY(e.ok);
    QVERIFY(SqlJZ(e, QString::fromLatin1(jz::kCompleto)
                         + QStringLiteral("INSERT INTO DBQX70OA (QXOANIF, QXOADISCRIMI, QXOASUBTIPO, QXOAIDPRO, QXOAIDOAY,"
                                          " QXOAANIO, QXOAIMP_SOL, QXOAIMP_CON) VALUES ('%1', '%2', '70', 1, 1, '2003',"
                                          " 1000, 500), ('%1', '%2', '70', 1, 2, '2004', 2000, 0);")));
    qxtest::TextosLargos t(e.carpeta());
    bool ok = t.llenarEntidad(QStringLiteral(" 12345674"));
    for (const auto &[columna, largo] : QList<std::pair<QString, int>>{
             {"QXPRDESPRO", 150}, {"QXPRRESP", 50}, {"QXPRDOMRES", 50}, {"QXPRTFNORES", 15}, {"QXPRFAXRES", 15},
             {"QXPRMAILRES", 50}, {"QXPRACTUA_TXT", 255}, {"QXPRACTUA_DESC", 4000}, {"QXPRACTUA_DOMI", 50},
             {"QXPREPIGRAFE", 7}})
        ok = ok && t.llenar("BASJZ", "DBQX70PR", columna, largo);
    QVERIFY(ok && t.llenar("BASJZ", "DBQX70OA", "QXOAPROG", 100));
    Arranque a(e);
    a.Proyectos();
    a.u.celda(QStringLiteral("GridPro"), 1, 1);
    a.u.click(QStringLiteral("Boton(4)"));
    QCOMPARE(e.impresiones().sequence(), QStringList{QStringLiteral("JZINFOR")});
    const report::PrintJob &j = e.impresiones().jobs.first();
    QCOMPARE(j.result, 0);
    const QString nombre = t.texto(QStringLiteral("DBQXDAGE.DG_RAZSOCIAL"));
    const QStringList faltas = t.faltas(j.outputFile, {"DBQXDAGE", "DBQXRELE", "DBQX70PR", "DBQX70OA"},
                                        QStringLiteral("12345674 ZZ · ") + nombre + QStringLiteral(" · Proyecto 1"));
    QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(u'\n')));
}

// No template: the notice 5228 / 5229 titled "Quexora", and the list goes on.
void TstLista::sinPlantilla()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(SqlJZ(e, Proyecto(1, "UNO")));
    {
        QFile f(e.carpeta().ini());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QString ini = QString::fromUtf8(f.readAll());
        f.close();
        ini.replace(QStringLiteral("UBICA=\\Informes\\"), QStringLiteral("UBICA=\\NoHay\\"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(ini.toUtf8());
    }
    Arranque a(e);
    a.Proyectos();
    a.u.click(QStringLiteral("Boton(4)"));
    QCOMPARE(e.msg().cuenta(), 1);
    QCOMPARE(e.msg().ultimo().titulo, QStringLiteral("Quexora"));
    QCOMPARE(e.msg().ultimo().texto, Carga_Texto(5228) + u'\r' + Carga_Texto(5229));
    QVERIFY(a.jz->lista());
    QCOMPARE(a.grid(QStringLiteral("GridPro"))->filas(), 1);
}

// The list opened with the infrastructure database locked and Cancelar answered: it says it could
// not be read and offers no new project, change, delete or print; once the file is free a click on
// it reads the projects and everything is offered again.
void TstLista::sinPoderLeer()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(SqlJZ(e, Proyecto(1, "BIEN", true)));
    Arranque a(e);
    e.msg().limpiar();
    auto bloqueo = std::make_unique<qxtest::Bloqueo>(e.carpeta().base(QStringLiteral("BASJZ")));
    QVERIFY(bloqueo->ok);
    e.msg().responder(clsMensaje::Cancelar);
    QVERIFY(a.Proyectos());
    QCOMPARE(e.msg().cuenta(), 1);
    QCOMPARE(e.msg().ultimo().titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
    GridEX *g = a.grid(QStringLiteral("GridPro"));
    QVERIFY(g->avisoSinLeer().startsWith(Textos::Texto_Comun(200, QStringLiteral("C"))));
    for (int b : {0, 1, 2, 4})
        QVERIFY2(!Habilitado(a, b), qPrintable(QString::number(b)));
    QVERIFY(Habilitado(a, 3));
    bloqueo.reset();
    a.u.click(QStringLiteral("GridPro"));
    QCOMPARE(e.msg().cuenta(), 1);
    QCOMPARE(g->filas(), 1);
    QCOMPARE(g->titulo(1), Carga_Texto(102));
    for (int b : {0, 1, 2, 3, 4})
        QVERIFY2(Habilitado(a, b), qPrintable(QString::number(b)));
}

void TstLista::retenidaAlAbrirOImprimir_data()
{
    QTest::addColumn<QString>("accion"); // on the list's second project: "Modificar", "double click" or "Imprimir"
    QTest::addColumn<bool>("soltada");   // the other program lets go of the file as it is asked about
    for (const char *accion : {"Modificar", "double click", "Imprimir"}) {
        QTest::addRow("%s, the file held", accion) << accion << false;
        QTest::addRow("%s, the file let go of before Cancelar", accion) << accion << true;
    }
}

// The list read, standing on its second project; another program holds the database as the user
// opens it (Modificar or a double click) or prints its draft, and the wait is answered Cancelar,
// also where the file was let go of as it was asked: nothing opens, nothing is printed, nothing is
// told but the lock, and the list stays as it was. With the file free Modificar or Imprimir opens
// or prints that project.
void TstLista::retenidaAlAbrirOImprimir()
{
    QFETCH(QString, accion);
    QFETCH(bool, soltada);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(SqlJZ(e, Proyecto(1, "UNO") + Proyecto(4, "CUATRO")));
    Arranque a(e);
    a.Proyectos();
    GridEX *g = a.grid(QStringLiteral("GridPro"));
    a.u.celda(QStringLiteral("GridPro"), 2, 1);
    const auto pulsar = [&] {
        if (accion == u"double click")
            a.u.dobleClickCelda(QStringLiteral("GridPro"), 2, 1);
        else
            a.u.click(accion == u"Imprimir" ? QStringLiteral("Boton(4)") : QStringLiteral("Boton(1)"));
    };
    const QString bloqueado = Textos::Texto_Comun(6, QStringLiteral("C"));
    e.msg().limpiar();
    {
        qxtest::Bloqueo bloqueo(e.carpeta().base(QStringLiteral("BASJZ")));
        QVERIFY(bloqueo.ok);
        MensajesPrueba::alMostrarse([&](const MensajesPrueba::Mostrado &m) {
            if (soltada && m.titulo == bloqueado)
                bloqueo.soltar();
        });
        e.msg().responder({clsMensaje::Cancelar, clsMensaje::Cancelar});
        pulsar();
        MensajesPrueba::alMostrarse({});
    }
    QCOMPARE(e.msg().cuenta(), 1);
    QCOMPARE(e.msg().ultimo().titulo, bloqueado);
    QCOMPARE(e.errores().count(), 0);
    QCOMPARE(e.impresiones().jobs.size(), 0);
    QVERIFY(a.jz->lista());
    QCOMPARE(a.pagina(), 0);
    QVERIFY(g->leida());
    QCOMPARE(g->filas(), 2);
    QCOMPARE(g->filaActual(), 2);

    e.msg().limpiar();
    a.u.click(accion == u"Imprimir" ? QStringLiteral("Boton(4)") : QStringLiteral("Boton(1)"));
    if (accion == u"Imprimir") {
        QCOMPARE(e.impresiones().jobs.size(), 1);
        const report::PrintJob &t = e.impresiones().jobs.first();
        QCOMPARE(t.result, 0);
        QVERIFY(t.selectionFormula.endsWith(QStringLiteral("{DBQX70PR.QXPRIDPRO}=4")));
        // Told only where the draft went, without a printer.
        QCOMPARE(qxtest::Avisos_De_Impresion(e.msg()), QList<QStringList>{{t.outputFile}});
        QCOMPARE(e.msg().cuenta(), 1);
    } else {
        QTRY_COMPARE(a.pagina(), 1);
        QCOMPARE(a.u.texto(QStringLiteral("QXPRDESPRO")), QStringLiteral("CUATRO"));
        QCOMPARE(e.msg().cuenta(), 0);
    }
}

void TstLista::vueltaALaLista_data()
{
    using V = qxtest::VueltaALista;
    V::Columnas();
    V::Caso("changed, stored by Validar, Grabar y Salir", 2, "grabar", 2, 2);
    V::Caso("changed, left without storing", 2, "salir", 2, 2);
    V::Caso("new, stored by Validar, Grabar y Salir", 2, "nuevo grabar", 5, 5);
    V::Caso("new, left without storing", 2, "nuevo salir", 2, 2);
    V::Caso("deleted", 2, "borrar", 3, 4);
    V::Caso("the last one deleted", 4, "borrar", 3, 3);
}

// Back on the list from a project the user left it for, it stands on that project (the new one
// once stored), or where the user left it (a new one never stored); a deletion leaves it on its
// last row.
void TstLista::vueltaALaLista()
{
    const qxtest::VueltaALista v = qxtest::VueltaALista::Actual();
    const QString &camino = v.camino;
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QString completos;
    for (int n = 1; n <= 4; ++n)
        completos += QString::fromLatin1(jz::kCompleto)
                         .replace(QStringLiteral("0, 1, 'REFUGIO',"), QStringLiteral("0, %1, 'REFUGIO %1',").arg(n));
    QVERIFY(SqlJZ(e, completos));
    Arranque a(e);
    a.Proyectos();
    QCOMPARE(a.grid(QStringLiteral("GridPro"))->filas(), 4);
    a.u.celda(QStringLiteral("GridPro"), v.desde, 1);
    if (camino == u"borrar") {
        e.msg().responder({clsMensaje::Si, clsMensaje::Si});
        a.u.click(QStringLiteral("Boton(2)"));
    } else {
        if (camino.startsWith(u"nuevo")) {
            a.Nuevo(QStringLiteral("ALBERGUE"));
            QTRY_COMPARE(a.pagina(), 1);
            a.u.elegir(QStringLiteral("TIPO"), QStringLiteral("Infraestructuras turísticas"));
            a.u.elegir(QStringLiteral("CATEGORIA"), QStringLiteral("Alojamientos y albergues"));
        } else {
            a.Abrir(v.desde);
        }
        if (camino.endsWith(u"grabar")) {
            jz::Hasta(a, 5);
            if (QTest::currentTestFailed())
                return;
            // The first rule it fails is told; not corrected now, it is stored unvalidated.
            e.msg().responder({clsMensaje::Aceptar, clsMensaje::No});
        } else if (camino == u"nuevo salir") {
            // What was typed is dropped only once the user says so.
            e.msg().responder(clsMensaje::Si);
        }
        a.u.click(QStringLiteral("Boton(0)"));
    }
    QTRY_VERIFY(a.jz->lista());
    QCOMPARE(e.msg().pendientes(), 0);
    GridEX *g = a.grid(QStringLiteral("GridPro"));
    QCOMPARE(g->filas(), camino == u"borrar" ? 3 : camino == u"nuevo grabar" ? 5 : 4);
    QCOMPARE(v.Fallo(*g, 1), QString());
    // What Modificar opens is the project the list stands on.
    a.u.click(QStringLiteral("Boton(1)"));
    QTRY_COMPARE(a.pagina(), 1);
    QCOMPARE(a.jz->estado().gtProyecto.QXPRIDPRO, v.registro);
}

QX_TEST(TstLista)
#include "tst_lista.moc"
